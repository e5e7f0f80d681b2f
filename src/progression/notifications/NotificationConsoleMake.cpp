/*
 * Schedules local reminders in two parts: fixed ones for the first week, counted from the first
 * launch, and a run of fifteen daily ones near 20:00. Awake registers the channel and, once,
 * clears what was pending; Start then makes the plan, or on later runs may renew the daily part.
 * Every reminder goes through SendNotification to the Notifications service. The ids of the daily
 * ones are kept in the preferences under their date, which is how a later run finds and cancels
 * them.
 */
#include "progression/notifications/NotificationConsoleMake.h"

#include "engine/core/Random.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/util/DebugCustom.h"
#include "platform/Notifications.h"
#include "platform/Permissions.h"

namespace wk {
namespace {

struct Reminder {
    int id;
    int day;
    int hour;
    const char* term;
};
// Id, days after the first launch, hour and text: the first entry fires at 13:00 on the day after
// the launch. The ids are fixed and must stay distinct, also from the 1 that the reminder of the
// first day uses.
constexpr Reminder kFirstWeek[] = {{5, 1, 13, "D2-1"},  {6, 1, 20, "D2-2"},  {10, 2, 12, "D3-1"}, {11, 2, 20, "D3-2"},
                                   {15, 3, 13, "D2-1"}, {16, 3, 20, "D4-1"}, {20, 4, 12, "D5-1"}, {21, 4, 20, "D2-1"},
                                   {25, 5, 13, "D2-1"}, {26, 5, 20, "D6-1"}, {30, 6, 13, "D7-1"}};
constexpr int kHoursToFirstReminder = 2;

// D2-1 stands twice and so takes two of the four draws.
constexpr std::array kDailyTerms{"D8-1", "D8-2", "D2-1", "D2-1"};
constexpr int kDailyHour = 20;
constexpr int kDailyJitterMinutes = 30;
constexpr int kDailyCount = 15;
constexpr int kFirstDailyDay = 8;
constexpr int kFirstReplannedDay = 2;
constexpr int kReplanDistance = 9;
// Days searched on either side of today. A first plan ends 22 days after the launch and a renewed
// one 16 days after its making, so both lie within reach ahead.
constexpr int kCancelReach = 24;

Notifications& Manager() { return Service<Notifications>(); }

DateTime After(DateTime date, int days, int hours, int minutes) {
    return date.DatePlus(std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutes));
}

DateTime FirstLaunch() {
    const DateTime stored = GetSetTimeSave::GetTime(DataGame::timeOpenNotificationFirstApp);
    return stored.IsZero() ? DateTime::Now() : stored;
}

// The fifth of March gives "5_3_After8Day". The year is not in it, and a second plan for the same
// date overwrites the id of the first.
std::string KeyOfDay(DateTime date) { return Format("{0}_{1}_After8Day", date.Day(), unsigned{date.Date().month()}); }

/// FNV-1a of the time stamp: the same in every run.
int IdOf(DateTime time) {
    std::uint32_t hash = 2166136261U;
    for (const unsigned char digit : time.ToStamp()) hash = (hash ^ digit) * 16777619U;
    return static_cast<int>(hash);
}

int Remind(const std::string& term, DateTime time, int id) {
    return NotificationConsoleMake::SendNotification(Translate(term + "-Title"), Translate(term + "-Des"), time, id);
}

}  // namespace

void NotificationConsoleMake::Awake() {
    if (!Claim()) return;
    // Nothing waits for the answer: a clear that came after it would wipe the first plan.
    Service<Permissions>().Request(Permissions::kNotifications, [](Permissions::Answer) {});
    Manager().RegisterChannel({ChannelId, "Default Game Channel", "Generic notifications"});
    // Once only: the first week is planned a single time, so a clear at every launch would lose
    // it.
    if (Flag(DataGame::firstClearNotification)) return;
    Manager().CancelAll();
    MarkPendingChanged();
    SetFlag(DataGame::firstClearNotification);
}

void NotificationConsoleMake::OnEnable() {
    Manager().onDelivered = [](const Notification& shown) {
        MarkPendingChanged();
        QueueEvent(Format("Notification {0} shown", *shown.id));
    };
    Manager().onExpired = [](const Notification& lost) { QueueEvent(Format("Notification {0} expired", lost.title)); };
}

void NotificationConsoleMake::OnDisable() {
    Manager().onDelivered = nullptr;
    Manager().onExpired = nullptr;
}

void NotificationConsoleMake::InitDataPushNotification() {
    if (Prefs().GetInt(DataGame::checkPushNotificationFirst) != 0) return UpdateSendNotificationAfter8Day();
    // The time is stored before planning because both planners count from it. The flag comes last,
    // so a run cut short before it plans again at the next start.
    SaveTime(DataGame::timeOpenNotificationFirstApp, DateTime::Now());
    SendNotificationWithScheduleBefore8Days();
    SendNotificationAfter8Day();
    SetFlag(DataGame::checkPushNotificationFirst);
}

void NotificationConsoleMake::SendNotificationWithScheduleBefore8Days() {
    // Hours count from midnight and may pass 24: a launch at 23:10 gives 25, which is 01:00 on the
    // next day.
    Remind("D1-1", GetDateTimeFromFirstOpenApp(0, FirstLaunch().Hour() + kHoursToFirstReminder, 0), 1);
    for (const auto& [id, day, hour, term] : kFirstWeek) Remind(term, GetDateTimeFromFirstOpenApp(day, hour, 0), id);
}

void NotificationConsoleMake::SendNotificationAfter8Day() { PlanDaily(GetDateTimeFromFirstOpenApp, kFirstDailyDay); }

void NotificationConsoleMake::UpdateSendNotificationAfter8Day() {
    // With a first launch on the 5th, the 13th leaves the plan alone and the 14th renews it.
    if (std::abs(DateTime::Now().Day() - FirstLaunch().Day()) < kReplanDistance) return;
    // Cancelling must come first: planning overwrites the stored ids, and the old reminders could
    // then no longer be found.
    CancelAllNotificationAfter8Day();
    PlanDaily(GetDateTime, kFirstReplannedDay);
}

void NotificationConsoleMake::PlanDaily(DateTime (*dateTimeOf)(int, int, int), int firstDay) {
    for (int day = firstDay; day < firstDay + kDailyCount; ++day) {
        // Lands on 19:30 or 20:30, never on 20:00 itself.
        const int minutes = Random::Range(0, 2) == 1 ? -kDailyJitterMinutes : kDailyJitterMinutes;
        const DateTime time = dateTimeOf(day, kDailyHour, minutes);
        Prefs().SetInt(KeyOfDay(time), CreateNotiAfter8Day(time));
    }
    Prefs().Save();
}

void NotificationConsoleMake::CancelAllNotificationAfter8Day() {
    for (int day = -kCancelReach; day <= kCancelReach; ++day) {
        // The shift of 30 minutes does not change the date, so 20:00 gives the same key as the
        // planned time.
        const std::string key = KeyOfDay(GetDateTime(day, kDailyHour, 0));
        if (!Prefs().HasKey(key)) continue;
        Manager().Cancel(Prefs().GetInt(key));
        MarkPendingChanged();
        Prefs().DeleteKey(key);
    }
    Prefs().Save();
}

int NotificationConsoleMake::CreateNotiAfter8Day(DateTime datePushDay) {
    const int id = Remind(kDailyTerms[Random::Index(kDailyTerms)], datePushDay, IdOf(datePushDay));
    DebugCustom::LogFormat("{0}: index= {1}", datePushDay.ToStamp(), id);
    return id;
}

int NotificationConsoleMake::SendNotification(std::string title, std::string body, DateTime deliveryTime, int id,
                                              std::optional<int> badgeNumber, bool reschedule, std::string channelId) {
    // Logged first, because title is moved out just below.
    QueueEvent(Format("Notification {0} \"{1}\" planned for {2}", id, title, deliveryTime.ToStamp()));
    Notification notification{.id = id == kAnyId ? std::nullopt : std::optional(id),
                              .title = std::move(title),
                              .body = std::move(body),
                              .group = std::move(channelId),
                              .deliveryTime = std::chrono::floor<Clock::Instant::duration>(deliveryTime.ToSystemTime()),
                              .smallIcon = "icon_small",
                              .largeIcon = "icon_large",
                              .badgeNumber = badgeNumber,
                              .reschedule = reschedule};
    // No id from the service becomes 0, and then nothing is marked as changed.
    const int scheduled = Manager().Schedule(std::move(notification)).value_or(0);
    if (scheduled != 0) MarkPendingChanged();
    return scheduled;
}

void NotificationConsoleMake::CancelPendingNotificationItem(const Notification& pending) {
    if (!pending.id) return;
    Manager().Cancel(*pending.id);
    MarkPendingChanged();
    QueueEvent(Format("Notification {0} cancelled", *pending.id));
}

DateTime NotificationConsoleMake::GetDateTimeFromFirstOpenApp(int dayAdd, int hourAdd, int minuteAdd) {
    return After(FirstLaunch(), dayAdd, hourAdd, minuteAdd);
}

DateTime NotificationConsoleMake::GetDateTime(int dayAdd, int hourAdd, int minuteAdd) {
    return After(DateTime::Now(), dayAdd, hourAdd, minuteAdd);
}

void NotificationConsoleMake::SaveTime(std::string_view nameSave, DateTime time) {
    GetSetTimeSave::SetTime(nameSave, time);
}

void NotificationConsoleMake::QueueEvent(std::string_view eventText) { DebugCustom::Log(eventText); }

void NotificationConsoleMake::MarkPendingChanged() {
    // The static methods also work when there is no instance; the mark is then dropped.
    if (NotificationConsoleMake* plan = Find()) plan->updatePendingNotifications = true;
}

}  // namespace wk
