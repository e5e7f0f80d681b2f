#pragma once

#include <optional>
#include <string>

#include "engine/scene/Singleton.h"
#include "foundation/saving/DateTime.h"

namespace wk {

struct Notification;

/// Plans the reminders: a fixed first week, then one a day. It works by itself when the game scene starts.
class NotificationConsoleMake : public Singleton<NotificationConsoleMake> {
public:
    static constexpr const char* ChannelId = "game_channel";
    /// Leaves the id to the service.
    static constexpr int kAnyId = -1;

    /// The service's pending list has changed: set after every schedule, cancel and delivery.
    bool updatePendingNotifications = false;
    /// Whether the plan runs inside the game; the plan itself does not look at it.
    bool checkInGame = false;

    /// Gives the id, or 0 when the service makes no notification.
    static int SendNotification(std::string title, std::string body, DateTime deliveryTime, int id,
                                std::optional<int> badgeNumber = {}, bool reschedule = true,
                                std::string channelId = ChannelId);
    static void CancelPendingNotificationItem(const Notification& pending);

    /// Counted from the midnight before the first launch, or before now when none is stored.
    static DateTime GetDateTimeFromFirstOpenApp(int dayAdd, int hourAdd, int minuteAdd);
    /// Counted from the last midnight.
    static DateTime GetDateTime(int dayAdd, int hourAdd, int minuteAdd);

    static void SaveTime(std::string_view nameSave, DateTime time);
    static DateTime GetTimeByBinaryNumber(std::string_view stamp) { return DateTime::FromStamp(stamp); }

    static void InitDataPushNotification();
    static void SendNotificationWithScheduleBefore8Days();
    static void SendNotificationAfter8Day();
    /// Plans the next two weeks anew, if today's day of the month is far enough from that of the first launch.
    static void UpdateSendNotificationAfter8Day();
    static void CancelAllNotificationAfter8Day();
    /// One daily reminder; gives its id.
    static int CreateNotiAfter8Day(DateTime datePushDay);

protected:
    void Awake() override;
    void Start() override { InitDataPushNotification(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    static void PlanDaily(DateTime (*dateTimeOf)(int, int, int), int firstDay);
    static void QueueEvent(std::string_view eventText);
    static void MarkPendingChanged();
};

}  // namespace wk
