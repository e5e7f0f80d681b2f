#include "engine/text/TextLayout.h"

#include <limits>

namespace wk {
namespace {

// Fractions of the font size. Lines are placed by these rather than by their ink, so that accents and other
// scripts never move a baseline.
constexpr float kBaselineToMiddle = 0.35f;
constexpr float kLineGap = 0.24f;
constexpr float kSpriteSide = 1.2f;

constexpr float kSmallestScale = 0.1f;
constexpr int kShrinkSteps = 8;
constexpr char32_t kEllipsis = U'\u2026';

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float height = 0;
};

bool IsBlank(const Letter& letter) { return !letter.sprite && letter.character <= U' '; }

/// Sets one text at its full size; a smaller scale is the same as a larger box.
class Typesetter {
public:
    Typesetter(const std::vector<Letter>& letters, const TextBox& box, FontMetrics& fonts)
        : letters_(letters), box_(box) {
        for (std::size_t i = 0; i < letters.size(); ++i) starts_.push_back(starts_.back() + AdvanceOf(i, fonts));
    }

    bool Fits(float scale) const {
        const auto isWithin = [scale](float length, float bound) { return bound <= 0 || length * scale <= bound; };
        const std::vector<Line> lines = BreakLines(scale);
        return isWithin(HeightOf(lines), box_.size.y) &&
               std::ranges::all_of(lines, [&](const Line& line) { return isWithin(line.width, box_.size.x); });
    }

    float LargestScaleThatFits() const {
        if (Fits(1)) return 1;
        float fitting = kSmallestScale;
        float tooLarge = 1;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (Fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    TextLayout Place(float scale) const {
        TextLayout layout{.scale = scale};
        const std::vector<Line> lines = BreakLines(scale);
        const float side = box_.align == Align::Left ? 0 : box_.align == Align::Right ? 1 : 0.5f;
        float top = HeightOf(lines) / 2;
        for (const Line& line : lines) {
            const float left = (side - 0.5f) * box_.size.x / scale - side * line.width;
            const float baseline = top - line.height * (0.5f + kBaselineToMiddle);
            for (std::size_t i = line.begin; i < line.end; ++i) {
                if (IsBlank(letters_[i])) continue;
                layout.letters.push_back({letters_[i], Vec2{left + Width(line.begin, i), baseline} * scale});
                layout.letters.back().letter.size *= scale;
            }
            top -= line.height * (1 + kLineGap);
        }
        return layout;
    }

private:
    float AdvanceOf(std::size_t index, FontMetrics& fonts) const {
        const Letter& letter = letters_[index];
        if (letter.sprite) return letter.size * kSpriteSide;
        if (letter.character < U' ') return 0;
        const char32_t next = index + 1 < letters_.size() ? letters_[index + 1].character : 0;
        const float kerning = next > U' ' ? fonts.Kerning(box_.font, letter.character, next) : 0;
        return letter.size * (fonts.Advance(box_.font, letter.character) + kerning);
    }

    float Width(std::size_t begin, std::size_t end) const { return starts_[end] - starts_[begin]; }

    /// A sprite is the unit of the number beside it, so the two stay on one line.
    bool CanBreakAt(std::size_t index) const {
        const bool isBesideSprite =
            (index > 0 && letters_[index - 1].sprite) || (index + 1 < letters_.size() && letters_[index + 1].sprite);
        return letters_[index].character == U' ' && !isBesideSprite;
    }

    /// The blank or line break that ends the line starting at `begin`, or the end of the text.
    std::size_t EndOfLine(std::size_t begin, float room) const {
        std::optional<std::size_t> lastBreak;
        for (std::size_t i = begin; i < letters_.size(); ++i) {
            if (letters_[i].character == U'\n') return i;
            if (i > begin && CanBreakAt(i)) lastBreak = i;
            if (lastBreak && !IsBlank(letters_[i]) && Width(begin, i + 1) > room) return *lastBreak;
        }
        return letters_.size();
    }

    std::vector<Line> BreakLines(float scale) const {
        const float room = box_.wraps && box_.size.x > 0 ? box_.size.x / scale : std::numeric_limits<float>::max();
        std::vector<Line> lines;
        for (std::size_t begin = 0; begin < letters_.size(); begin = lines.back().end + 1) {
            const std::size_t end = EndOfLine(begin, room);
            Line line{begin, end, Width(begin, end), letters_[begin].size};
            for (std::size_t i = begin; i < end; ++i) line.height = std::max(line.height, letters_[i].size);
            lines.push_back(line);
        }
        return lines;
    }

    static float HeightOf(const std::vector<Line>& lines) {
        float height = 0;
        for (const Line& line : lines) height += line.height * (&line == &lines.back() ? 1 : 1 + kLineGap);
        return height;
    }

    const std::vector<Letter>& letters_;
    const TextBox& box_;
    /// Where each letter would start, and the last one end, if all stood on one line.
    std::vector<float> starts_{0};
};

/// The first `kept` letters, without the blanks at their end, and an ellipsis in the style of the last of them; or,
/// keeping the end, the ellipsis in the style of the first of the last `kept` letters, and those.
std::vector<Letter> CutShort(const std::vector<Letter>& letters, std::size_t kept, const Letter& ellipsis,
                             bool keepsEnd) {
    const auto count = static_cast<std::ptrdiff_t>(kept);
    std::vector<Letter> cut;
    if (keepsEnd) {
        auto from = letters.end() - count;
        while (from != letters.end() && IsBlank(*from)) ++from;
        cut.assign(from, letters.end());
    } else {
        auto to = letters.begin() + count;
        while (to != letters.begin() && IsBlank(*(to - 1))) --to;
        cut.assign(letters.begin(), to);
    }
    Letter mark = cut.empty() ? ellipsis : keepsEnd ? cut.front() : cut.back();
    mark.sprite.reset();
    mark.character = ellipsis.character;
    const std::size_t marks = ellipsis.character == kEllipsis ? 1 : 3;
    cut.insert(keepsEnd ? cut.begin() : cut.end(), marks, mark);
    return cut;
}

/// The most letters that fit with the ellipsis at the smallest scale allowed; a fitting text has been ruled out.
TextLayout Ellipsized(const std::vector<Letter>& letters, const TextBox& box, FontMetrics& fonts) {
    const Letter ellipsis{fonts.CanDraw(box.font, kEllipsis) ? kEllipsis : U'.', letters.front().size};
    const auto cutShort = [&](std::size_t kept) { return CutShort(letters, kept, ellipsis, box.keepsEnd); };
    const auto fits = [&](std::size_t kept) {
        return Typesetter(cutShort(kept), box, fonts).Fits(kSmallestEllipsizedScale);
    };
    std::size_t fitting = 0;
    std::size_t tooMany = letters.size();
    while (tooMany - fitting > 1) {
        const std::size_t middle = (fitting + tooMany) / 2;
        (fits(middle) ? fitting : tooMany) = middle;
    }
    const std::vector<Letter> cut = cutShort(fitting);
    const Typesetter typesetter(cut, box, fonts);
    return typesetter.Place(typesetter.LargestScaleThatFits());
}

}  // namespace

Rect PlacedLetter::SpriteRect() const {
    const float side = letter.size * kSpriteSide;
    return Rect::Around(pen + Vec2{side / 2, letter.size * kBaselineToMiddle}, {side, side});
}

TextLayout LayOutText(const std::vector<Letter>& letters, const TextBox& box, FontMetrics& fonts) {
    const Typesetter typesetter(letters, box, fonts);
    const float scale = typesetter.LargestScaleThatFits();
    if (!box.ellipsizes || letters.empty() || scale >= kSmallestEllipsizedScale) return typesetter.Place(scale);
    return Ellipsized(letters, box, fonts);
}

}  // namespace wk
