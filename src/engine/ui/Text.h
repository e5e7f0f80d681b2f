#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Graphic.h"
#include "engine/text/TextLayout.h"

namespace wk {

/// Rich text in its node's rectangle, centred vertically. It knows <color=red>, <color=#RRGGBB>, <size=40>, <size=80%>,
/// <sprite=0> and line breaks. It wraps at the rectangle's width and shrinks until it fits; a side of 0 sets no bound.
class Text : public Graphic {
public:
    Font font = Font::Body;
    /// In canvas pixels, like the outline, wherever the node is.
    float fontSize = 48;
    Align align = Align::Centre;
    bool wraps = true;
    /// For names and other texts that may run long: past a little shrinking they are cut short with an ellipsis.
    bool ellipsizes = false;
    /// What is cut short keeps its end instead, after the ellipsis.
    bool keepsEnd = false;
    /// Off for what the player typed: tags are then shown as they stand.
    bool isRich = true;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// The pictures that <sprite=N> stands for.
    std::vector<const Picture*> sprites;

    void SetText(std::string text);
    /// Shows the term's translation and follows the language, until `SetText`.
    void SetTerm(std::string term);
    const std::string& GetText() const;
    /// The text without its tags.
    std::string PlainText() const;

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

private:
    struct LayoutSettings {
        TextBox box;
        float fontSize = 0;
        bool isRich = false;

        friend bool operator==(const LayoutSettings&, const LayoutSettings&) = default;
    };

    void UpdateLayout(Vec2 room, FontMetrics& fonts);
    void DrawOutline(Painter& painter, const Affine& pixelsToWorld, float alpha) const;
    void DrawSprite(Painter& painter, const PlacedLetter& placed, const Affine& pixelsToWorld, float alpha) const;

    std::string text_;
    std::string term_;
    TextLayout layout_;
    std::string laidOutText_;
    LayoutSettings laidOutWith_;
};

}  // namespace wk
