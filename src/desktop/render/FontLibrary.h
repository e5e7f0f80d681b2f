#pragma once

#include <filesystem>
#include <map>
#include <tuple>

#include "desktop/render/FontFace.h"
#include "desktop/render/Raster.h"
#include "engine/gfx/Font.h"

namespace wk {

/// The game's fonts. Each character comes from the first face that has ink for it.
class FontLibrary final : public FontMetrics {
public:
    /// `assets` is the baked folder.
    explicit FontLibrary(const std::filesystem::path& assets);

    float Advance(Font font, char32_t character) override { return Choose(font, character).advance; }
    float Kerning(Font font, char32_t first, char32_t second) override;
    bool CanDraw(Font font, char32_t character) override { return Choose(font, character).character == character; }

    /// The character in white, grown by `spread` pixels. It covers fractions of the font size about the pen.
    Raster Render(Font font, char32_t character, int pixelSize, float spread);

private:
    struct Choice {
        FontFace* face = nullptr;
        char32_t character = 0;
        float advance = 0;
        float magnification = 1;
    };

    const Choice& Choose(Font font, char32_t character);
    FontFace* FindFace(Font font, char32_t character);

    FontFace title_;
    FontFace body_;
    FontFace korean_;
    FontFace fallback_;
    std::map<std::pair<Font, char32_t>, Choice> choices_;
    std::map<std::tuple<Font, char32_t, char32_t>, float> kernings_;
};

}  // namespace wk
