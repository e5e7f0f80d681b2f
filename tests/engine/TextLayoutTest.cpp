/*
 * Checks how rich text is parsed into letters and laid out in a box. A stub font gives letters a
 * fixed width, so line breaks, scales and pen positions can be worked out by hand. LayOut joins
 * parsing and layout, and Lines turns the result back into a short string to compare.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/core/Strings.h"

namespace wk {
namespace {

constexpr float kSize = 20;
constexpr float kLetterWidth = 10;

class Monospace : public FontMetrics {
public:
    // Advance is per unit of size: 0.5 makes a letter 10 wide at size 20 and 20 wide at size 40.
    float Advance(Font, char32_t) override { return kLetterWidth / kSize; }
    float Kerning(Font, char32_t, char32_t) override { return 0; }
    bool CanDraw(Font, char32_t) override { return true; }
};

TextLayout LayOut(std::string_view text, const TextBox& box) {
    Monospace fonts;
    return LayOutText(ParseRichText(text, kSize), box, fonts);
}

/// The letters without blanks, with | between baselines and @ for a sprite.
std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        const auto& [letter, pen] = layout.letters[i];
        if (i > 0 && pen.y != layout.letters[i - 1].pen.y) lines += U'|';
        lines += letter.sprite ? U'@' : letter.character;
    }
    return EncodeUtf8(lines);
}

TEST(RichText, TagsNestAndEnd) {
    // Yields a, b, ế, d and e. Closing a tag brings back the one around it, so d is red again, and
    // 150% of 20 is 30.
    const auto letters = ParseRichText("a<color=#ff0000>b<size=150%><color=00ff00>ế</color>d</size></color>e", kSize);
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_FALSE(letters[0].color || letters[4].color);
    EXPECT_EQ(letters[2].color, Color::Hex(0x00ff00));
    EXPECT_EQ(letters[3].color, Color::Hex(0xff0000));
    EXPECT_EQ(letters[3].size, 30);
    EXPECT_EQ(letters[4].size, kSize);
}

TEST(RichText, WhatIsNoTagStays) {
    EXPECT_EQ(WithoutTags("1 < 2 <color=red>and</color></color> 3 > 2<sprite=0>"), "1 < 2 and 3 > 2");
    for (const char* text : {"<", "<>", "<size=big>", "<color=#12>", "<sprite=>", "<color=red"}) {
        EXPECT_EQ(WithoutTags(text), text);
    }
}

TEST(TextLayout, BreaksBetweenWordsAndShrinksOnlyWhenItMust) {
    // A width of 70 holds seven letters, so "one two" just fits. "pay 12" needs only 60, yet the
    // break comes before 12 to keep it beside its sprite. "unbreakable" is 110 wide, so 55 forces
    // 0.5. In 56 by 20, one line at 56 / 70 = 0.8 wins over two lines.
    const struct {
        const char* text;
        TextBox box;
        const char* lines;
        float scale;
    } cases[] = {
        {"one two three", {}, "onetwothree", 1},
        {"one two three", {.size = {70, 0}}, "onetwo|three", 1},
        {"one\ntwo", {.wraps = false}, "one|two", 1},
        {"코인이 더 필요해요", {.size = {50, 0}}, "코인이더|필요해요", 1},
        {"pay 12 <sprite=0>", {.size = {70, 0}}, "pay|12@", 1},
        {"a <size=40>b</size>", {}, "ab", 1},
        {"unbreakable", {.size = {55, 0}}, "unbreakable", 0.5f},
        {"one two", {.size = {35, 100}, .wraps = false}, "onetwo", 0.5f},
        {"one two", {.size = {56, 20}}, "onetwo", 0.8f},
        {"", {.size = {10, 10}}, "", 1},
    };
    for (const auto& [text, box, lines, scale] : cases) {
        const TextLayout layout = LayOut(text, box);
        EXPECT_EQ(Lines(layout), lines) << text;
        EXPECT_NEAR(layout.scale, scale, 0.01f) << text;
    }
}

TEST(TextLayout, ALongTextIsCutShortRatherThanShrunkToAThread) {
    const TextBox box{.size = {70, 40}, .wraps = false, .ellipsizes = true};
    // Eight letters need 70 / 80 = 0.875. Sixteen would need 0.44, below the limit, so nine and
    // the ellipsis remain. Where there is a blank the cut falls back to the word's end, and nine
    // signs allow 70 / 90 = 0.78.
    const struct {
        const char* text;
        const char* lines;
        float scale;
    } cases[] = {
        {"abcdefgh", "abcdefgh", 0.875f},
        {"abcdefghijklmnop", "abcdefghi…", kSmallestEllipsizedScale},
        {"abcdefgh ijklmnop", "abcdefgh…", 0.78f},
        {"<color=#ff0000>abcdefghijklmnop</color>", "abcdefghi…", kSmallestEllipsizedScale},
    };
    for (const auto& [text, lines, scale] : cases) {
        const TextLayout layout = LayOut(text, box);
        EXPECT_EQ(Lines(layout), lines) << text;
        EXPECT_NEAR(layout.scale, scale, 0.01f) << text;
    }
    // The ellipsis takes the colour of the text it cuts.
    EXPECT_EQ(LayOut("<color=#ff0000>abcdefghijklmnop</color>", box).letters.back().letter.color, Color::Hex(0xff0000));

    TextBox keepingEnd = box;
    keepingEnd.keepsEnd = true;
    EXPECT_EQ(Lines(LayOut("abcdefghijklmnop", keepingEnd)), "…hijklmnop");
    EXPECT_EQ(Lines(LayOut("abcdefgh ijklmnop", keepingEnd)), "…ijklmnop");
    EXPECT_EQ(Lines(LayOut("abcdefgh", keepingEnd)), "abcdefgh");
}

TEST(TextLayout, AlignsToTheBoxAlsoWhenShrunk) {
    // Half the line's height forces scale 0.5, so the four letters are 20 wide. Measured from the
    // centre of a box 100 wide, they start at -50, -10 or 30.
    for (const auto& [align, left] : {std::pair{Align::Left, -50}, {Align::Centre, -10}, {Align::Right, 30}}) {
        const TextLayout layout = LayOut("abcd", {.size = {100, kSize / 2}, .align = align});
        EXPECT_NEAR(layout.letters.front().pen.x, left, 0.2f);
    }
}

}  // namespace
}  // namespace wk
