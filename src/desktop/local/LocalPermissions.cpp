/*
 * Answers permission requests from the configured steering, from a stored answer or, failing both,
 * by asking the player. Known decides which applies: IsGranted merely reads it, while Request
 * opens a sheet when it has nothing. The sheet's choice is stored if it is final and then passed
 * to the caller.
 */
#include "desktop/local/LocalPermissions.h"

#include "desktop/local/EventLog.h"
#include "desktop/local/SystemSheet.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "platform/Files.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

using Answer = Permissions::Answer;

constexpr char kFileName[] = "permissions.json";
constexpr Vec2 kChoiceSize{620, ui::kTouchSize.y};

/// Each permission that was answered for good, as true or false.
Json ReadAnswers() {
    Files& files = Service<Files>();
    try {
        Json answers = Json::Parse(files.Read(kFileName).value_or("{}"));
        // The values are read only to check them, so that a file with something other than true or
        // false is set aside here and does not trip Known later.
        for (const Json::Member& member : answers.Members()) member.value.Bool();
        return answers;
    } catch (const JsonError&) {
        files.SetAside(kFileName);
        return Json::Object();
    }
}

void Remember(const std::string& permission, Answer answer) {
    // A plain denial is not stored, so the next request asks again.
    if (answer == Answer::Denied) return;
    // Reads the stored answers first, as the write replaces the whole file and would otherwise
    // lose those for other permissions.
    Json answers = ReadAnswers();
    answers.Set(permission, answer == Answer::Granted);
    Service<Files>().Write(kFileName, answers.Dump());
}

void ShowSheet(const std::string& permission, const std::function<void(Answer)>& answered) {
    // Any permission but the microphone is shown with the storage question.
    const bool isMicrophone = permission == Permissions::kMicrophone;
    Node& sheet =
        SystemSheet::Open("PermissionSheet", {880, 940}, isMicrophone ? "care/microphone" : "ui/icon/wallpaper");
    ui::Label(
        sheet, "question",
        {.at = {0, 200}, .size = {760, 200}, .term = isMicrophone ? "PermissionMicrophone" : "PermissionStorage"});

    const auto choice = [&](const char* name, float y, const ui::ButtonOptions& look, Answer answer) {
        ui::ButtonOptions placed = look;
        placed.at = {0, y};
        placed.size = kChoiceSize;
        Button* button = ui::Button(sheet, name, placed);
        // The click comes after ShowSheet has returned, so the handler holds its own copies of the
        // permission, the callback and the answer. The sheet is closed and the answer stored
        // before the caller hears of it, as the caller may go straight on to something else.
        button->onClick.Add(button, [&sheet, permission, answered, answer] {
            SystemSheet::Close(sheet);
            Remember(permission, answer);
            answered(answer);
        });
    };
    choice("allowButton", -20, {.icon = "ui/icon/tick", .term = "PermissionAllow"}, Answer::Granted);
    choice("denyButton", -190, {.paint = ui::kBlue, .icon = "ui/icon/clock", .term = "PermissionDeny"}, Answer::Denied);
    choice("neverButton", -360, {.paint = ui::kGrey, .icon = "ui/icon/lock", .term = "PermissionNever"},
           Answer::DeniedForGood);
}

}  // namespace

std::optional<Answer> LocalPermissions::Known(std::string_view permission) const {
    // Any steering but Ask settles the matter for every permission, whatever the file says.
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
    // A stored false can only mean "never", since Remember drops a plain denial.
    return isAllowed->Bool() ? Answer::Granted : Answer::DeniedForGood;
}

void LocalPermissions::Request(const std::string& permission, std::function<void(Answer)> answered) {
    RunState<EventLog>().Record("permissions", "request", Json::Object({{"permission", permission}}));
    if (const std::optional<Answer> known = Known(permission)) {
        // A known answer still waits for a tween, so the callback does not run inside Request,
        // just as it does not when the sheet is shown.
        Tweens::Delay(
            Scenes::Persistent(), 0, [answered, answer = *known] { answered(answer); }, TimeBase::Real);
    } else {
        ShowSheet(permission, answered);
    }
}

}  // namespace wk
