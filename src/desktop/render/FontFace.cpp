/*
 * Measures and draws the characters of one font file, with FreeType for outlines and pixels and
 * HarfBuzz for kerning. Lengths are read in font units and divided by the units per em. A FreeType
 * load overwrites the face's glyph slot, so results are read before the next load.
 */
#include "desktop/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <algorithm>
#include <stdexcept>

namespace wk {

void FontFace::Deleter::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
void FontFace::Deleter::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }
void FontFace::Deleter::operator()(hb_font_t* font) const { hb_font_destroy(font); }

FontFace::FontFace(const std::filesystem::path& path) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool hasFailed = FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face);
    library_.reset(library);
    face_.reset(face);
    // Thrown only once the members own both handles, so they are released on the way out.
    if (hasFailed) throw std::runtime_error("the font " + path.string() + " is missing or damaged");

    hb_face_t* tables = hb_ft_face_create_referenced(face);
    shaper_.reset(hb_font_create(tables));
    // The font holds its own reference to the tables, so this one is given back.
    hb_face_destroy(tables);
}

bool FontFace::HasInk(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
    // Index 0 is the font's sign for a missing character, often a box that would count as ink.
    if (index == 0 || FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE)) return false;
    return face_->glyph->metrics.width > 0 && face_->glyph->metrics.height > 0;
}

float FontFace::Advance(char32_t character) {
    if (FT_Load_Char(face_.get(), character, FT_LOAD_NO_SCALE)) return 0;
    return static_cast<float>(face_->glyph->metrics.horiAdvance) / face_->units_per_EM;
}

float FontFace::Kerning(char32_t first, char32_t second) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::uint32_t pair[] = {first, second};
    hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper_.get(), buffer.get(), nullptr, 0);
    // A pair that became one glyph, such as a ligature, has no gap to adjust.
    if (hb_buffer_get_length(buffer.get()) != 2) return 0;

    const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
    // Kerning is what shaping did to the first glyph's advance: 1150 instead of 1200, at 1000
    // units per em, gives -0.05.
    return static_cast<float>(kerned - hb_font_get_glyph_h_advance(shaper_.get(), glyph)) / face_->units_per_EM;
}

Coverage FontFace::Render(char32_t character, int pixelSize) {
    constexpr FT_Int32 kFlags = FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Set_Pixel_Sizes(face_.get(), 0, pixelSize) || FT_Load_Char(face_.get(), character, kFlags)) return {};
    const FT_GlyphSlotRec& glyph = *face_->glyph;
    Coverage coverage{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), glyph.bitmap_left,
                      glyph.bitmap_top};
    for (std::ptrdiff_t y = 0; y < coverage.height; ++y) {
        // Rows may be padded, so they are found by pitch and copied by width.
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace wk
