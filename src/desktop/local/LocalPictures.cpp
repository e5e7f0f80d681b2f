#include "desktop/local/LocalPictures.h"

#include "desktop/local/EventLog.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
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
    Node& sheet = Canvas::Make(Scenes::Persistent(), "ShareSheet", {SortingLayer::System}).node();
    ui::Shade(sheet, "dim");
    const Image* card = ui::Card(sheet, "card", {.size = {940, 760}});
    ui::Image(card, "icon", "ui/icon/share", {.at = {0, 275}});
    ui::Label(card, "title", {.at = {0, 155}, .size = {840, 90}, .term = "ShareSheetSaved"});

    // A path has no blanks to wrap at, so the name gets a line of its own.
    const std::filesystem::path path = Service<Files>().PathOf(fileName);
    const std::string place = path.parent_path().string() + "/\n" + path.filename().string();
    ui::Label(card, "path", {.at = {0, 0}, .size = {860, 190}, .text = place, .fontSize = 38})->isRich = false;

    Button* ok = ui::Button(card, "okButton", {.at = {0, -240}, .term = "OK"});
    ok->onClick.Add(ok, [&sheet, closed = std::move(closed)] {
        sheet.Destroy();
        closed();
    });
}

}  // namespace wk
