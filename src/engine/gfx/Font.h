#pragma once

#include "engine/core/Math.h"

namespace wk {

enum class Font { Body, Title };

/// One character to draw, measured in canvas pixels.
struct Glyph {
    Font font = Font::Body;
    char32_t character = 0;
    /// Where it starts, on the baseline.
    Vec2 pen;
    float size = 0;
    /// How far its shape is grown all round; an outline is the grown shape drawn behind the plain one.
    float spread = 0;
};

/// What laying out text needs to know of the fonts. Lengths are fractions of the font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float Advance(Font font, char32_t character) = 0;
    /// Added to the advance of `first` when `second` follows it.
    virtual float Kerning(Font font, char32_t first, char32_t second) = 0;
    /// False for a character that would be shown as a question mark.
    virtual bool CanDraw(Font font, char32_t character) = 0;
};

}  // namespace wk
