#include "desktop/local/LocalPictures.h"

#include "desktop/local/EventLog.h"
#include "desktop/local/SystemSheet.h"
#include "engine/core/RunState.h"
#include "platform/Files.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

void Record(std::string_view name, std::string_view file) {
    RunState<EventLog>().Record("pictures", name, Json::Object({{"file", std::string(file)}}));
}

bool Store(std::string_view event, const std::string& file, const std::string& png) {
    if (!Service<Files>().WriteNow(file, png)) return false;
    Record(event, file);
    return true;
}

}  // namespace

void LocalPictures::ClearWallpaper() { RunState<EventLog>().Record("pictures", "clearWallpaper"); }

bool LocalPictures::SetWallpaper(Screen screen, const std::string& png) {
    return steering_ != ServicesConfig::Wallpaper::Failing &&
           Store("setWallpaper", screen == Screen::Lock ? "wallpaper-lock.png" : "wallpaper-home.png", png);
}

bool LocalPictures::SaveToGallery(const std::string& title, const std::string& png) {
    return Store("saveToGallery", title + ".png", png);
}

void LocalPictures::Share(std::string_view fileName, std::string_view /*dialogText*/, std::function<void()> closed) {
    Record("share", fileName);
    Node& sheet = SystemSheet::Open("ShareSheet", {940, 800}, "ui/icon/share");
    ui::Label(sheet, "title", {.at = {0, 170}, .size = {840, 100}, .term = "ShareSheetSaved"});

    // A path has no blanks to wrap at, so the name gets a line of its own.
    const std::filesystem::path path = Service<Files>().PathOf(fileName);
    const std::string place = path.parent_path().string() + "/\n" + path.filename().string();
    Node& hollow = ui::Pill(sheet, "hollow", {.at = {0, -5}, .size = {860, 210}, .color = ui::kSand})->node();
    ui::Label(hollow, "path", {.size = {800, 170}, .text = place, .fontSize = 38})->isRich = false;

    Button* ok = ui::Button(sheet, "okButton", {.at = {0, -255}, .icon = "ui/icon/tick", .term = "OK"});
    ok->onClick.Add(ok, [&sheet, closed = std::move(closed)] {
        SystemSheet::Close(sheet);
        closed();
    });
}

}  // namespace wk
