#pragma once

#include <map>

#include "platform/Notifications.h"

namespace wk {

/// Keeps the pending reminders in the data folder, and delivers them to the event log when their time has come.
class LocalNotifications final : public Notifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    LocalNotifications();

    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<int> Schedule(Notification notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    void DeliverDue();
    /// A whole plan is written once, in the next frame.
    void SaveSoon();

    std::map<int, Notification> pending_;
    bool isSaveDue_ = false;
};

}  // namespace wk
