/*
 * Draws small scenes into an offscreen window and compares single pixels or whole pictures. A blue
 * square behind everything makes unpainted places recognizable, and a test adds nodes, takes a
 * shot after one tick and looks up colors by world position. Other tests talk to the painter and
 * its fonts directly. Shots are compared with a small tolerance where textures were loaded again.
 */
#include <gtest/gtest.h>

#include "desktop/render/FontFace.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Assets.h"
#include "engine/ui/Image.h"
#include "support/OffscreenApp.h"

namespace wk {
namespace {

constexpr std::uint32_t kRed = 0xff0000;
constexpr std::uint32_t kBlue = 0x0000ff;

/// The window is wider than the picture, so everything is also drawn between bars.
class SdlPainterTest : public testing::Test {
protected:
    SdlPainterTest() { AddSolid(Scenes::Persistent(), {}, {20, 20}, Color::Hex(kBlue)); }

    static Image& AddSolid(Node& parent, Vec2 at, Vec2 size, Color color) {
        Node& node = parent.AddChild({}, at);
        node.size = size;
        Image& image = node.Add<Image>();
        image.isSolid = true;
        image.color = color;
        return image;
    }

    Bitmap Shot() {
        host.app.Tick(0.02f);
        return CaptureScreen();
    }

    // WorldToScreen gives fractions of the picture, which become pixel positions here. Each pixel
    // takes four bytes, of which the first three are packed like kRed and kBlue.
    static std::uint32_t ColorAt(const Bitmap& shot, Vec2 world) {
        const Vec2 at = Camera::Main().WorldToScreen(world) * Vec2{shot.width, shot.height};
        const std::uint8_t* pixel = &shot.pixels.at(4 * (static_cast<int>(at.y) * shot.width + static_cast<int>(at.x)));
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    // A picture 320 high and nine by sixteen is 180 wide, which leaves bars of 110 at either side.
    OffscreenApp host{400, 320};
};

TEST_F(SdlPainterTest, CapturesAndPointsInsideTheBars) {
    const Bitmap shot = Shot();
    EXPECT_EQ(Vec2(shot.width, shot.height), Vec2(180, 320));
    EXPECT_EQ(ColorAt(shot, {-2.8f, 4.99f}), kBlue);
    // The point 110 from the left at the bottom edge of the window is the lower left corner of the
    // picture, not of the window.
    EXPECT_LT(Distance(host.painter.WindowToScreen({110, 320}, Camera::Main().Aspect()), {0, 1}), 0.001f);
}

TEST_F(SdlPainterTest, ClipsBlendsAndMasks) {
    Node& window = Scenes::Persistent().AddChild({}, {1, 3});
    window.size = {1, 1};
    window.clipsChildren = true;
    // The child reaches from -0.5 to 2.5 across but its parent only from 0.5 to 1.5, so x = 0 has
    // to stay blue. Inside, 0.6 of red is 153 or 0x99 and the remaining 0.4 of blue is 102 or
    // 0x66.
    AddSolid(window, {}, {3, 3}, Color::Hex(kRed, 0.6f));

    Image& mask = AddSolid(Scenes::Persistent(), {1, -3}, {1, 1}, kWhite);
    // A disabled image is not drawn itself but still has to work as a mask.
    mask.SetEnabled(false);
    Sprite& masked = Scenes::Persistent().AddChild().Add<Sprite>("home/meadow");
    masked.color = kBlack;
    masked.masks = {&mask};

    const Bitmap shot = Shot();
    EXPECT_EQ(ColorAt(shot, {1, 3}), 0x990066u);
    EXPECT_EQ(ColorAt(shot, {0, 3}), kBlue);
    EXPECT_EQ(ColorAt(shot, {1, -3}), 0u);
    EXPECT_EQ(ColorAt(shot, {0, -3}), kBlue);
}

TEST_F(SdlPainterTest, FillsClockwiseFromTheTop) {
    Node& node = Scenes::Persistent().AddChild();
    node.size = {4, 4};
    Image& coin = node.Add<Image>("ui/icon/coin");
    coin.fillMethod = FillMethod::Radial;
    // Listed clockwise from the upper right, so with a fill of 0.5 the first two, the right half,
    // must be painted and the others still blue.
    const Vec2 quarters[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int filled = 0; filled <= 4; ++filled) {
        coin.fillAmount = static_cast<float>(filled) / 4;
        const Bitmap shot = Shot();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ColorAt(shot, quarters[i] / 2) != kBlue, i < filled) << filled << i;
    }
}

TEST_F(SdlPainterTest, PicturesComeBackAfterTheirTexturesWereGivenUp) {
    Node& node = Scenes::Persistent().AddChild();
    node.SetScale(3);
    Sprite& background = node.Add<Sprite>("home/meadow");
    node.Add<Sprite>("ui/icon/coin");
    const Bitmap before = Shot();

    const Json index = Assets::ReadJson("pictures/index.json");
    // Each picture is drawn once, which forces the painter to give up the textures of the first
    // shot before they are needed again.
    for (const Json::Member& picture : index.Members()) {
        background.picture = Pictures::Get(picture.name);
        host.app.Draw();
    }
    background.picture = Pictures::Get("home/meadow");
    // Channels may differ by up to 3, as the textures are made anew.
    EXPECT_TRUE(std::ranges::equal(before.pixels, Shot().pixels,
                                   [](int first, int again) { return std::abs(first - again) < 4; }));
}

TEST_F(SdlPainterTest, AZoomSpreadsTheLoadingOfLargerSizesOverFrames) {
    constexpr float kNear = 3.5f;
    constexpr int kFramesToForget = 1300;
    Node& node = Scenes::Persistent().AddChild();
    for (const char* name : {"home/meadow", "album/sea", "rooms/kitchen"}) node.AddChild().Add<Sprite>(name);
    const auto same = [](const Bitmap& a, const Bitmap& b) {
        return std::ranges::equal(a.pixels, b.pixels, [](int first, int again) { return std::abs(first - again) < 4; });
    };
    node.SetScale(kNear);
    const Bitmap sharp = Shot();

    node.SetScale(1);
    // So many frames at the small scale let the larger sizes go unused until they are dropped; the
    // zoom afterwards has to load them again.
    for (int frame = 0; frame < kFramesToForget; ++frame) host.app.Draw();
    node.SetScale(kNear);
    std::vector<bool> isSharp;
    for (int frame = 0; frame < 4; ++frame) isSharp.push_back(same(Shot(), sharp));
    // The first two frames make do with what is loaded, and from the third on the picture equals
    // the sharp one. Loading all at once would give true at the start.
    EXPECT_EQ(isSharp, (std::vector<bool>{false, false, true, true}));
}

TEST_F(SdlPainterTest, SyllablesThatTheKoreanFontLeavesBlankComeFromAnother) {
    // The font has no ink for this syllable, so the glyph drawn below must come from another font.
    EXPECT_FALSE(FontFace(Assets::Folder() / "fonts/korean.font").HasInk(U'똠'));
    host.painter.BeginFrame(Camera::Main().View());
    host.painter.DrawGlyph({.character = U'똠', .size = 2}, {}, Color::Hex(kRed));
    host.painter.EndFrame();
    // Two bytes of each pure red pixel are zero, so more than 200 zeros stand for about a hundred
    // painted pixels.
    EXPECT_GT(std::ranges::count(host.painter.Capture().pixels, 0), 200) << "pure red has two empty channels";
    EXPECT_TRUE(host.painter.Fonts().CanDraw(Font::Title, U'똠'));
    EXPECT_FALSE(host.painter.Fonts().CanDraw(Font::Body, U'\U0001F9FF'));
}

TEST_F(SdlPainterTest, TitlesTakeTheirDigitsFromTheBodyFontWhoseZeroIsNoLetter) {
    FontMetrics& fonts = host.painter.Fonts();
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        EXPECT_EQ(fonts.Advance(Font::Title, digit), fonts.Advance(Font::Body, digit)) << static_cast<char>(digit);
    }
    // Shows that the two fonts do differ in their letters; otherwise equal digits would prove
    // nothing.
    EXPECT_NE(fonts.Advance(Font::Title, U'O'), fonts.Advance(Font::Body, U'O'));
    EXPECT_LT(fonts.Advance(Font::Body, U'0'), fonts.Advance(Font::Body, U'O'));
}

}  // namespace
}  // namespace wk
