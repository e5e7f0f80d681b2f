#include "desktop/local/LocalPermissions.h"

#include "desktop/local/EventLog.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "platform/Files.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

using Answer = Permissions::Answer;

constexpr char kFileName[] = "permissions.json";

/// Each permission that was answered for good, as true or false.
Json ReadAnswers() {
    Files& files = Service<Files>();
    try {
        Json answers = Json::Parse(files.Read(kFileName).value_or("{}"));
        for (const Json::Member& member : answers.Members()) member.value.Bool();
        return answers;
    } catch (const JsonError&) {
        files.SetAside(kFileName);
        return Json::Object();
    }
}

void Remember(const std::string& permission, Answer answer) {
    if (answer == Answer::Denied) return;
    Json answers = ReadAnswers();
    answers.Set(permission, answer == Answer::Granted);
    Service<Files>().Write(kFileName, answers.Dump());
}

void ShowSheet(const std::string& permission, const std::function<void(Answer)>& answered) {
    Node& sheet = Canvas::Make(Scenes::Persistent(), "PermissionSheet", {SortingLayer::System}).node();
    ui::Shade(sheet, "dim");
    const Image* card = ui::Card(sheet, "card", {.size = {880, 900}});
    card->node().Get<Image>()->raycastTarget = true;
    const bool isMicrophone = permission == Permissions::kMicrophone;
    ui::Image(card, "icon", isMicrophone ? "care/microphone" : "ui/icon/wallpaper", {.at = {0, 335}});
    ui::Label(
        card, "question",
        {.at = {0, 180}, .size = {760, 150}, .term = isMicrophone ? "PermissionMicrophone" : "PermissionStorage"});

    const auto choice = [&](const char* name, const char* term, float y, ui::Paint paint, Answer answer) {
        Button* button = ui::Button(card, name, {.at = {0, y}, .size = {620, 144}, .paint = paint, .term = term});
        button->onClick.Add(button, [&sheet, permission, answered, answer] {
            sheet.Destroy();
            Remember(permission, answer);
            answered(answer);
        });
    };
    choice("allowButton", "PermissionAllow", 0, ui::kGreen, Answer::Granted);
    choice("denyButton", "PermissionDeny", -162, ui::kBlue, Answer::Denied);
    choice("neverButton", "PermissionNever", -324, ui::kGrey, Answer::DeniedForGood);
}

}  // namespace

std::optional<Answer> LocalPermissions::Known(std::string_view permission) const {
    switch (steering_) {
        case ServicesConfig::Permission::Grant: return Answer::Granted;
        case ServicesConfig::Permission::Deny: return Answer::Denied;
        case ServicesConfig::Permission::Never: return Answer::DeniedForGood;
        case ServicesConfig::Permission::Ask: break;
    }
    // Local reminders only reach the event log, which is nothing to ask about.
    if (permission == kNotifications) return Answer::Granted;
    const Json answers = ReadAnswers();
    const Json* isAllowed = answers.Find(permission);
    if (!isAllowed) return std::nullopt;
    return isAllowed->Bool() ? Answer::Granted : Answer::DeniedForGood;
}

void LocalPermissions::Request(const std::string& permission, std::function<void(Answer)> answered) {
    RunState<EventLog>().Record("permissions", "request", Json::Object({{"permission", permission}}));
    if (const std::optional<Answer> known = Known(permission)) {
        Tweens::Delay(
            Scenes::Persistent(), 0, [answered, answer = *known] { answered(answer); }, TimeBase::Real);
    } else {
        ShowSheet(permission, answered);
    }
}

}  // namespace wk
