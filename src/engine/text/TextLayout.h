#pragma once

#include <vector>

#include "engine/gfx/Font.h"
#include "engine/text/RichText.h"

namespace wk {

enum class Align { Left, Centre, Right };

/// The room that a text has, and how it is set there.
struct TextBox {
    /// A side of 0 sets no bound.
    Vec2 size;
    Font font = Font::Body;
    Align align = Align::Centre;
    bool wraps = true;
    /// What would shrink below `kSmallestEllipsizedScale` is cut at that size instead, and ends in an ellipsis.
    bool ellipsizes = false;
    /// A text cut short keeps its end instead, after the ellipsis: for a line being typed, whose end is the cursor.
    bool keepsEnd = false;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct PlacedLetter {
    /// At the size it is shown.
    Letter letter;
    /// Where it starts on its baseline, from the middle of the box.
    Vec2 pen;

    /// The square that the picture of a sprite is fitted into.
    Rect SpriteRect() const;
};

struct TextLayout {
    /// Blanks are left out.
    std::vector<PlacedLetter> letters;
    /// Below 1 when the text had to shrink.
    float scale = 1;
};

inline constexpr float kSmallestEllipsizedScale = 0.7f;

/// Breaks lines between words only, and shrinks the text until it fits.
TextLayout LayOutText(const std::vector<Letter>& letters, const TextBox& box, FontMetrics& fonts);

}  // namespace wk
