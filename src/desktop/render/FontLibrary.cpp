/*
 * Picks a face for each character of a font, answers for its metrics and turns it into white
 * pixels. Metrics and drawing both go through Choose, which settles the face once and caches it,
 * so they agree. Render then pads the glyph, thickens it if asked and works out which part of the
 * em it covers.
 */
#include "desktop/render/FontLibrary.h"

namespace wk {
namespace {

constexpr char32_t kNoBreakSpace = 0xa0;
constexpr char32_t kUnknown = U'?';
/// The Korean face is drawn small for its size, and its dense syllables need the room.
constexpr float kKoreanMagnification = 1.12f;
constexpr std::uint8_t kFull = 255;

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

Coverage Padded(const Coverage& glyph, int margin) {
    Coverage padded{glyph.width + 2 * margin, glyph.height + 2 * margin, glyph.left - margin, glyph.top + margin};
    padded.values.resize(static_cast<std::size_t>(padded.width) * padded.height);
    for (int y = 0; y < glyph.height; ++y) {
        std::copy_n(glyph.values.begin() + y * glyph.width, glyph.width,
                    padded.values.begin() + (y + margin) * padded.width + margin);
    }
    return padded;
}

/// Runs a round pen along the edge. Unlike a stroked outline, this leaves no holes where the strokes are tight.
/// The glyph must have a margin wider than `spread`.
Coverage Grown(const Coverage& glyph, float spread) {
    struct PenPixel {
        int offset;
        int coverage;
    };
    std::vector<PenPixel> pen;
    const int reach = static_cast<int>(std::ceil(spread));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Coverage falls by one full pixel for each pixel of distance. With a spread of 1.5, a
            // pen pixel 2 away has -127, which a full glyph pixel lifts to 128. At -255 or below
            // nothing could show, so those are left out.
            const int coverage = static_cast<int>((spread - Length({x, y})) * kFull);
            if (coverage > -kFull) pen.push_back({y * glyph.width + x, coverage});
        }
    }

    Coverage grown = glyph;
    const std::uint8_t* in = glyph.values.data();
    std::uint8_t* out = grown.values.data();
    for (int i = 0; i < glyph.width * glyph.height; ++i) {
        if (in[i] == 0) continue;
        // A full pixel among full neighbours lies inside, and the pens along the edge do the
        // growing. Looking at the neighbours needs the margin.
        if (std::min({in[i], in[i - 1], in[i + 1], in[i - glyph.width], in[i + glyph.width]}) == kFull) continue;
        for (const auto& [offset, coverage] : pen) {
            // The present value is the lower bound, so a pen never lightens what another has
            // drawn.
            out[i + offset] = static_cast<std::uint8_t>(std::clamp<int>(coverage + in[i], out[i + offset], kFull));
        }
    }
    return grown;
}

}  // namespace

FontLibrary::FontLibrary(const std::filesystem::path& assets)
    : title_(assets / "fonts/title.font"),
      body_(assets / "fonts/body.font"),
      korean_(assets / "fonts/korean.font"),
      fallback_(assets / "fonts/fallback.font") {}

float FontLibrary::Kerning(Font font, char32_t first, char32_t second) {
    const auto [kerning, isNew] = kernings_.try_emplace({font, first, second}, 0.0f);
    if (isNew) {
        const Choice& left = Choose(font, first);
        const Choice& right = Choose(font, second);
        // A face has no kerning for another face's glyphs, so mixed pairs stay at 0.
        if (left.face == right.face) kerning->second = left.face->Kerning(left.character, right.character);
    }
    return kerning->second;
}

Raster FontLibrary::Render(Font font, char32_t character, int pixelSize, float spread) {
    const Choice& choice = Choose(font, character);
    // The raster's bounds are later stretched by the magnification, so the spread shrinks now to
    // come out as asked.
    spread /= choice.magnification;
    // One clear pixel inside the frame keeps the edges soft.
    const int margin = static_cast<int>(std::ceil(spread)) + 1 + Raster::kFrame;
    Coverage glyph = Padded(choice.face->Render(choice.character, pixelSize), margin);
    if (spread > 0) glyph = Grown(glyph, spread);

    const Vec2 bottomLeft{glyph.left + Raster::kFrame, glyph.top - glyph.height + Raster::kFrame};
    const Vec2 topRight{glyph.left + glyph.width - Raster::kFrame, glyph.top - Raster::kFrame};
    // With a magnification of 1.12, 112 pixels count as an em of 100, so a glyph 50 pixels wide
    // covers 0.5 em.
    const float em = static_cast<float>(pixelSize) / choice.magnification;
    Raster raster{glyph.width, glyph.height, {}, {bottomLeft / em, topRight / em}};
    raster.pixels.reserve(glyph.values.size());
    // Repeats the coverage in all four channels, which is white with premultiplied alpha: 0x80
    // becomes 0x80808080.
    for (const std::uint8_t value : glyph.values) raster.pixels.push_back(value * 0x01010101u);
    return raster;
}

const FontLibrary::Choice& FontLibrary::Choose(Font font, char32_t character) {
    Choice& choice = choices_[{font, character}];
    if (choice.face) return choice;
    choice.character = FindFace(font, character) ? character : kUnknown;
    choice.face = FindFace(font, choice.character);
    choice.magnification = choice.face == &korean_ ? kKoreanMagnification : 1;
    choice.advance = choice.face->Advance(choice.character) * choice.magnification;
    return choice;
}

FontFace* FontLibrary::FindFace(Font font, char32_t character) {
    // The title face's zero cannot be told from its letter O, so numbers in titles take the body face's digits.
    FontFace* const first = font == Font::Title && !IsDigit(character) ? &title_ : &body_;
    // Spaces have no ink, so the search would reject them everywhere and they would turn into
    // question marks.
    if (character == U' ' || character == kNoBreakSpace) return first;
    for (FontFace* face : {first, &body_, &korean_, &fallback_}) {
        if (face->HasInk(character)) return face;
    }
    return nullptr;
}

}  // namespace wk
