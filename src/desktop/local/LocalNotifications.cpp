/*
 * Keeps reminders in a map by id, mirrored in a JSON file, and delivers those that are due. The
 * constructor loads the file, and RegisterChannel starts a check that books itself again after
 * each round. Each change to the map asks for a save, and the requests of one frame share a single
 * write.
 */
#include "desktop/local/LocalNotifications.h"

#include "desktop/local/EventLog.h"
#include "engine/core/RunState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "platform/Files.h"
#include "platform/Permissions.h"

namespace wk {
namespace {

constexpr float kCheckSeconds = 1;

void Record(std::string_view name, Json data = Json::Object()) {
    RunState<EventLog>().Record("notifications", name, std::move(data));
}

Json ToJson(const Notification& notification) {
    // The file holds whole seconds, so a reminder loaded again may be due up to a second earlier
    // than planned.
    const auto time = std::chrono::floor<std::chrono::seconds>(notification.deliveryTime.time_since_epoch());
    return Json::Object({{"id", *notification.id},
                         {"title", notification.title},
                         {"body", notification.body},
                         {"group", notification.group},
                         {"unixTime", std::int64_t{time.count()}}});
}

Notification FromJson(const Json& json) {
    return {.id = json["id"].Int(),
            .title = json["title"].String(),
            .body = json["body"].String(),
            .group = json["group"].String(),
            .deliveryTime = Clock::Instant(std::chrono::seconds(json["unixTime"].Int64()))};
}

}  // namespace

LocalNotifications::LocalNotifications() {
    try {
        // A missing file counts as an empty list, as on the first run.
        const Json stored = Json::Parse(Service<Files>().Read(kFileName).value_or("[]"));
        for (const Json& row : stored.Items()) pending_[row["id"].Int()] = FromJson(row);
    } catch (const JsonError&) {
        Service<Files>().SetAside(kFileName);
    }
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record("registerChannel", Json::Object({{"id", channel.id}, {"name", channel.name}}));
    // Until a channel is registered no check runs, so reminders loaded by the constructor wait for
    // this call.
    Tweens::Delay(
        Scenes::Persistent(), kCheckSeconds, [this] { DeliverDue(); }, TimeBase::Real);
}

std::optional<int> LocalNotifications::Schedule(Notification notification) {
    // Without an id of its own, a reminder gets the lowest free one from 1: with 1, 2 and 4
    // pending it gets 3. A given id is kept, and replaces a pending reminder that has it.
    int id = notification.id.value_or(1);
    while (!notification.id && pending_.contains(id)) ++id;
    // Must be set before ToJson, which reads the id without checking for one.
    notification.id = id;
    Record("scheduleNotification", ToJson(notification));
    pending_[id] = std::move(notification);
    SaveSoon();
    return id;
}

void LocalNotifications::Cancel(int id) {
    Record("cancelNotification", Json::Object({{"id", id}}));
    pending_.erase(id);
    SaveSoon();
}

void LocalNotifications::CancelAll() {
    Record("cancelAllNotifications");
    pending_.clear();
    SaveSoon();
}

void LocalNotifications::DeliverDue() {
    const Clock::Instant now = Service<Clock>().UtcNow();
    const auto isDue = [now](const auto& entry) { return entry.second.deliveryTime <= now; };
    // The search starts afresh after each delivery, because the callback may schedule or cancel
    // reminders and so make an iterator invalid.
    for (auto due = std::ranges::find_if(pending_, isDue); due != pending_.end();
         due = std::ranges::find_if(pending_, isDue)) {
        // Taken out of the map before the callback runs, so a callback that schedules the same id
        // again is not undone.
        const Notification notification = std::move(pending_.extract(due).mapped());
        const bool isAllowed = Service<Permissions>().IsGranted(Permissions::kNotifications);
        Record(isAllowed ? "notificationDelivered" : "notificationExpired", ToJson(notification));
        Call(isAllowed ? onDelivered : onExpired, notification);
        SaveSoon();
    }
    Tweens::Delay(
        Scenes::Persistent(), kCheckSeconds, [this] { DeliverDue(); }, TimeBase::Real);
}

void LocalNotifications::SaveSoon() {
    // A save already booked will write the map as it stands then, so it covers this change too.
    if (std::exchange(isSaveDue_, true)) return;
    const auto save = [this] {
        isSaveDue_ = false;
        Json rows = Json::Array();
        for (const auto& entry : pending_) rows.Add(ToJson(entry.second));
        Service<Files>().Write(kFileName, rows.Dump());
    };
    Tweens::Delay(Scenes::Persistent(), 0, save, TimeBase::Real);
}

}  // namespace wk
