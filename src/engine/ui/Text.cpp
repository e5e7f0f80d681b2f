/*
 * Lays text out in canvas pixels and draws it letter by letter, wherever the node stands. `Draw`
 * converts the node's rectangle to pixels, has `UpdateLayout` redo the layout if something
 * changed, then draws outlines, glyphs and sprites through one transform back to the world. The
 * text comes from `GetText`, which prefers a term's translation to the plain string.
 */
#include "engine/ui/Text.h"

#include "engine/gfx/Patches.h"
#include "engine/store/Localization.h"
#include "engine/ui/Canvas.h"

namespace wk {

void Text::SetText(std::string text) {
    text_ = std::move(text);
    term_.clear();
}

void Text::SetTerm(std::string term) {
    // A wrong term fails here, where its caller is known, rather than when it is first drawn.
    Localization::Translate(term);
    term_ = std::move(term);
}

// Translates on each call, so a change of language shows up as a changed text in `UpdateLayout`.
const std::string& Text::GetText() const { return term_.empty() ? text_ : Localization::Translate(term_); }

std::string Text::PlainText() const { return isRich ? WithoutTags(GetText()) : GetText(); }

void Text::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    const float pixel = PixelSizeAt(node());
    const Rect area = node().LocalRect();
    // At 1/192 units a pixel, a node 2 units wide gives 384 pixels of room.
    UpdateLayout(area.Size() / pixel, painter.Fonts());
    const Affine pixelsToWorld = toWorld * Affine::Of(area.Centre(), 0, {pixel, pixel});

    // All outlines go first, so that none covers its neighbour's letter.
    if (outlineWidth > 0) DrawOutline(painter, pixelsToWorld, tint.a);
    for (const PlacedLetter& placed : layout_.letters) {
        const Letter& letter = placed.letter;
        if (letter.sprite) {
            DrawSprite(painter, placed, pixelsToWorld, tint.a);
        } else {
            // A letter with its own colour takes only the opacity from the tint, so it still fades
            // with the node.
            const Color shown = letter.color ? letter.color->WithAlpha(tint.a) : tint;
            painter.DrawGlyph({font, letter.character, placed.pen, letter.size}, pixelsToWorld, shown);
        }
    }
}

void Text::UpdateLayout(Vec2 room, FontMetrics& fonts) {
    const LayoutSettings settings{{room, font, align, wraps, ellipsizes, keepsEnd}, fontSize, isRich};
    const std::string& text = GetText();
    // The settings are public fields that change without notice, so they are compared at each
    // draw.
    if (settings == laidOutWith_ && text == laidOutText_) return;
    layout_ = LayOutText(isRich ? ParseRichText(text, fontSize) : ParsePlainText(text, fontSize), settings.box, fonts);
    laidOutWith_ = settings;
    laidOutText_ = text;
}

void Text::DrawOutline(Painter& painter, const Affine& pixelsToWorld, float alpha) const {
    const Color shown = outlineColor.WithAlpha(outlineColor.a * alpha);
    // The outline shrinks with the letters: a width of 4 at scale 0.5 spreads by 2.
    const float spread = outlineWidth * layout_.scale;
    for (const auto& [letter, pen] : layout_.letters) {
        if (!letter.sprite) painter.DrawGlyph({font, letter.character, pen, letter.size, spread}, pixelsToWorld, shown);
    }
}

void Text::DrawSprite(Painter& painter, const PlacedLetter& placed, const Affine& pixelsToWorld, float alpha) const {
    // A negative number becomes a huge index here, so the size check turns it away too.
    const auto index = static_cast<std::size_t>(*placed.letter.sprite);
    if (index >= sprites.size() || !sprites[index]) return;
    const Picture& picture = *sprites[index];
    const Affine fitting = Stretching(picture.ink, FitInside(picture.ink.Size(), placed.SpriteRect()));
    painter.DrawPicture(picture, pixelsToWorld * fitting, kWhite.WithAlpha(alpha));
}

}  // namespace wk
