#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace wk {

/// How much of each pixel a glyph covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    /// From the pen to the top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> values;
};

/// One font file. Lengths are fractions of the font size.
class FontFace {
public:
    /// Throws, naming the file, when it cannot be read.
    explicit FontFace(const std::filesystem::path& path);

    /// Goes by the outline, since a font may list characters that it leaves blank.
    bool HasInk(char32_t character);
    float Advance(char32_t character);
    float Kerning(char32_t first, char32_t second);
    Coverage Render(char32_t character, int pixelSize);

private:
    struct Deleter {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    std::unique_ptr<FT_LibraryRec_, Deleter> library_;
    std::unique_ptr<FT_FaceRec_, Deleter> face_;
    /// Kerning is in tables that FreeType does not read.
    std::unique_ptr<hb_font_t, Deleter> shaper_;
};

}  // namespace wk
