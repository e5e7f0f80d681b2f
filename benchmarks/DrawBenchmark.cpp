// Times a background, 150 turning translucent sprites and 10 labels at 540 x 960, drawn by the engine and by a bare
// SDL loop, and then the first frame of every picture.
//     cmake --build build --target draw_benchmark && build/draw_benchmark

#include <fmt/format.h>

#include <chrono>

#include "desktop/render/FontLibrary.h"
#include "desktop/render/PictureFile.h"
#include "desktop/render/SdlHandles.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Assets.h"
#include "engine/ui/Text.h"
#include "support/OffscreenApp.h"

namespace wk {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kScale = 0.5f;
constexpr int kFrames = 400;
// Fills the grid of SpritePlace exactly: 10 columns from x -450 to 450 and 15 rows from y -840 to
// 840. Sprite 37 is in column 7 and row 3, at {250, -480}.
constexpr int kSprites = 150;
constexpr int kLabels = 10;
constexpr int kLabelPixels = 24;
constexpr float kAlpha = 0.7f;
constexpr const char* kBackground = "home/meadow";
constexpr const char* kSprite = "ui/icon/coin";
constexpr std::string_view kLabel = "Wobblekin";

// Places are canvas pixels from the middle, y up.
Vec2 SpritePlace(int index) { return {index % 10 * 100 - 450, index / 10 * 120 - 840}; }
// The labels climb the middle of the canvas in steps of 170, from y -800 for the first to 730 for
// the tenth.
Vec2 LabelPlace(int index) { return {0, index * 170 - 800}; }
// Each sprite stands 7 degrees ahead of the one before it and gains one degree a frame: sprite 3
// in frame 5 is at 26.
float Turn(int index, int frame) { return static_cast<float>(index * 7 + frame); }

// Wall time on a clock that is never set back. Work that is only queued when `work` returns is not
// counted, so a caller has to wait for the drawing inside `work`.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts, and needs at least one time. Of 400 times it returns the one at
// index 200, the upper of the two in the middle, so a few slow frames hardly move the result.
double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Builds the scene once from engine nodes and then only turns the sprites. `sprites_` merely
// points at nodes below the persistent root, so they must stay there for as long as Draw is
// called.
class EngineScene {
public:
    explicit EngineScene(SdlPainter& painter) : painter_(painter) {
        Node& root = Scenes::Persistent();
        root.AddChild().Add<Sprite>(kBackground);
        for (int i = 0; i < kSprites; ++i) {
            // Places are in canvas pixels and nodes in world units, hence the division.
            sprites_.push_back(&root.AddChild({}, SpritePlace(i) / kPixelsPerUnit));
            sprites_.back()->Add<Sprite>(kSprite).color.a = kAlpha;
        }
        for (int i = 0; i < kLabels; ++i) {
            Text& label = root.AddChild({}, LabelPlace(i) / kPixelsPerUnit).Add<Text>();
            // The font size is in canvas pixels: 24 / 0.5 = 48, which comes out 24 screen pixels
            // high, like the raster of the bare loop.
            label.fontSize = kLabelPixels / kScale;
            label.SetText(std::string(kLabel));
        }
    }

    void Draw(App& app, int frame) {
        for (int i = 0; i < kSprites; ++i) sprites_[i]->rotation = Turn(i, frame);
        // A fixed step, so that the engine's own time does not depend on how long the frames take.
        app.Tick(1.0f / 60);
        app.Draw();
        painter_.Finish();
    }

private:
    SdlPainter& painter_;
    std::vector<Node*> sprites_;
};

class BareScene {
public:
    BareScene() {
        // Upload leaves every texture blending. The background is opaque and goes down first, so
        // it can do without.
        SDL_SetTextureBlendMode(background_.get(), SDL_BLENDMODE_NONE);
        // 0.7 * 255 is about 178.5, cut to 178.
        SDL_SetTextureAlphaMod(sprite_.get(), static_cast<Uint8>(kAlpha * 255));
    }

    void Draw(int frame) {
        SDL_RenderClear(renderer_.get());
        Copy(background_, {}, 0);
        for (int i = 0; i < kSprites; ++i) Copy(sprite_, SpritePlace(i), Turn(i, frame));
        for (int i = 0; i < kLabels; ++i) Copy(label_, LabelPlace(i), 0);
        // Reading back a single pixel makes SDL send its queued drawing and wait for it. Without
        // this the timer would see little more than the queueing.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    static RendererPtr MakeRenderer(SDL_Window* window) {
        // SDL reads the hint while it creates the renderer, so it has to be set first. Flags of 0
        // ask for no vertical sync, which would tie the times to the display's refresh.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        return RendererPtr(SDL_CreateRenderer(window, -1, 0));
    }

    static Raster PictureRaster(const std::string& name) {
        const std::vector<float>& scales = Pictures::Get(name)->scales;
        // A level is the place of a scale in the picture's list: with scales {1, 0.5} it is 1. The
        // picture must have kScale, and comparing floats exactly works because 0.5 has no
        // rounding.
        const auto level = static_cast<int>(std::ranges::find(scales, kScale) - scales.begin());
        return ReadPictureFile(Assets::Folder() / "pictures" / (name + ".pixels"), level);
    }

    /// The whole label in one raster, as a bare loop would have it.
    static Raster LabelRaster() {
        FontLibrary fonts(Assets::Folder());
        Raster label{kLabelPixels * 5, kLabelPixels};
        label.pixels.resize(static_cast<std::size_t>(label.width) * label.height);
        float pen = 0;
        for (const char letter : kLabel) {
            const Raster glyph = fonts.Render(Font::Body, letter, kLabelPixels, 0);
            for (int y = 0; y < std::min(glyph.height, label.height); ++y) {
                // Copies a row of the glyph and clips it at the label's right edge: 20 columns at
                // pen 110 become 10 in a label 120 wide. Pixels are replaced, not blended.
                std::copy_n(&glyph.pixels[y * glyph.width], std::min(glyph.width, label.width - static_cast<int>(pen)),
                            &label.pixels[y * label.width + static_cast<int>(pen)]);
            }
            // Advances are fractions of the font size. The pen keeps its own fraction and is cut
            // only for copying, so that errors do not add up: advances of 0.6 put letters at 0,
            // 14, 28 and 43.
            pen += fonts.Advance(Font::Body, letter) * kLabelPixels;
        }
        return label;
    }

    TexturePtr Upload(const Raster& raster) {
        TexturePtr texture = MakeTexture(renderer_.get(), SDL_TEXTUREACCESS_STATIC, raster.width, raster.height);
        raster.Upload(texture.get(), {});
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        return texture;
    }

    // Turns a canvas place into screen pixels from the top left, with y down: {-450, -840} gives
    // the centre {270 - 225, 480 + 420} = {45, 900}. The texture keeps its own size, as its raster
    // is already made for the screen.
    void Copy(const TexturePtr& texture, Vec2 place, float degrees) {
        SDL_Point size{};
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &size.x, &size.y);
        const Rect at = Rect::Around(Vec2{kWidth, kHeight} / 2 + place * Vec2{kScale, -kScale}, {size.x, size.y});
        const SDL_FRect area{at.min.x, at.min.y, at.Size().x, at.Size().y};
        // SDL turns clockwise, hence the minus sign. Without a given point it turns about the
        // middle of the area.
        SDL_RenderCopyExF(renderer_.get(), texture.get(), nullptr, &area, -degrees, nullptr, SDL_FLIP_NONE);
    }

    // The order of these members matters. The renderer needs the window, and Upload needs the
    // renderer, while each is being initialised; destruction runs backwards, so the textures go
    // before their renderer.
    OffscreenWindow window_{kWidth, kHeight};
    RendererPtr renderer_ = MakeRenderer(window_.Get());
    TexturePtr background_ = Upload(PictureRaster(kBackground));
    TexturePtr sprite_ = Upload(PictureRaster(kSprite));
    TexturePtr label_ = Upload(LabelRaster());
};

void CompareWithBareLoop() {
    OffscreenApp host(kWidth, kHeight, WOBBLEKIN_BENCHMARK_ASSETS);
    EngineScene engine(host.painter);
    BareScene bare;
    // The two take turns, so that other work on the machine slows both alike.
    std::vector<double> engineTimes;
    std::vector<double> bareTimes;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Both draw the same frame number, and so the same angles.
        engineTimes.push_back(Milliseconds([&] { engine.Draw(host.app, frame); }));
        bareTimes.push_back(Milliseconds([&] { bare.Draw(frame); }));
    }
    const double engineMs = Median(engineTimes);
    const double bareMs = Median(bareTimes);
    // A ratio above 1 means that the engine is slower: 3 ms against 2 ms prints 1.50.
    fmt::print("engine {:.2f} ms, bare loop {:.2f} ms, ratio {:.2f}\n", engineMs, bareMs, engineMs / bareMs);
}

void TimeFirstUses(int width, int height) {
    OffscreenApp host(width, height, WOBBLEKIN_BENCHMARK_ASSETS);
    const auto draw = [&painter = host.painter](const std::string& name) {
        painter.BeginFrame(Camera::Main().View());
        painter.DrawPicture(*Pictures::Get(name), Affine::Scaling(1 / kPixelsPerUnit), kWhite);
        painter.EndFrame();
        painter.Finish();
    };
    // The driver compiles its shaders at the first opaque and the first blended picture.
    for (const char* name : {kBackground, kSprite}) draw(name);

    // Pairs compare by time first and by name on a tie, so std::max keeps the slowest time
    // together with its picture.
    std::pair<double, std::string> slowest;
    const Json index = Assets::ReadJson("pictures/index.json");
    for (const Json::Member& picture : index.Members()) {
        slowest = std::max(slowest, {Milliseconds([&] { draw(picture.name); }), picture.name});
    }
    fmt::print("slowest first use at {} x {}: {:.1f} ms ({})\n", width, height, slowest.first, slowest.second);
}

}  // namespace
}  // namespace wk

int main() {
    wk::CompareWithBareLoop();
    wk::TimeFirstUses(wk::kWidth, wk::kHeight);
    wk::TimeFirstUses(2 * wk::kWidth, 2 * wk::kHeight);
}
