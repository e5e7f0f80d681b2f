/*
 * Stands in for the phone's wallpaper, gallery and share dialog. Wallpapers and gallery pictures
 * go through one helper that writes the PNG and logs it, while sharing logs the path of a file
 * already kept and shows its picture on a sheet. The configured steering can make setting a
 * wallpaper fail.
 */
#include "desktop/local/LocalPictures.h"

#include "desktop/local/EventLog.h"
#include "desktop/local/SystemSheet.h"
#include "engine/core/RunState.h"
#include "engine/gfx/Painter.h"
#include "platform/Files.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

constexpr Vec2 kSheetSize{940, 1180};
/// The picture is a capture of the 9:16 screen.
constexpr Vec2 kPictureSize{360, 640};
constexpr Vec2 kFrameWidth{24, 24};

void Record(std::string_view name, std::string_view file) {
    RunState<EventLog>().Record("pictures", name, Json::Object({{"file", std::string(file)}}));
}

// The event is logged only after the write has succeeded, so a logged picture was written.
bool Store(std::string_view event, const std::string& file, const std::string& png) {
    if (!Service<Files>().WriteNow(file, png)) return false;
    Record(event, file);
    return true;
}

}  // namespace

void LocalPictures::ClearWallpaper() { RunState<EventLog>().Record("pictures", "clearWallpaper"); }

bool LocalPictures::SetWallpaper(Screen screen, const std::string& png) {
    // With Failing, the check stops before Store, so nothing is written or logged. Each screen has
    // one fixed file, so a new wallpaper takes the place of the last.
    return steering_ != ServicesConfig::Wallpaper::Failing &&
           Store("setWallpaper", screen == Screen::Lock ? "wallpaper-lock.png" : "wallpaper-home.png", png);
}

bool LocalPictures::SaveToGallery(const std::string& title, const std::string& png) {
    return Store("saveToGallery", title + ".png", png);
}

void LocalPictures::Share(std::string_view fileName, std::string_view /*dialogText*/, std::function<void()> closed) {
    // The folder is for the log: a child is told only that the picture is kept.
    const std::string path = Service<Files>().PathOf(fileName).string();
    RunState<EventLog>().Record("pictures", "share", Json::Object({{"file", std::string(fileName)}, {"path", path}}));
    Node& sheet = SystemSheet::Open("ShareSheet", kSheetSize, "ui/icon/share");
    ui::Label(sheet, "title", {.at = {0, 395}, .size = {840, 100}, .term = "ShareSheetSaved"});

    // The frame is 384 by 664, which leaves a border of 12 on each side of the picture.
    Node& frame =
        ui::Pill(sheet, "frame", {.at = {0, 25}, .size = kPictureSize + kFrameWidth, .color = ui::kSand})->node();
    Image* picture = ui::Image(frame, "picture", "", {.size = kPictureSize});
    const std::optional<std::string> png = Service<Files>().Read(fileName);
    // A file that is missing or yields no pixels leaves the frame without a picture; the sheet
    // still opens and can be closed.
    if (Bitmap shown = png ? Service<Painter>().DecodePng(*png) : Bitmap{}; !shown.pixels.empty()) {
        picture->bitmap = std::make_shared<const Bitmap>(std::move(shown));
    }

    Button* ok = ui::Button(sheet, "okButton", {.at = {0, -435}, .icon = "ui/icon/tick", .term = "OK"});
    // The caller hears back only when the button is pressed, after the sheet has been closed.
    ok->onClick.Add(ok, [&sheet, closed = std::move(closed)] {
        SystemSheet::Close(sheet);
        closed();
    });
}

}  // namespace wk
