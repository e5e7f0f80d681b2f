#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace wk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool vibrates = true;
    bool showsLights = false;
    bool isHighPriority = false;
    bool popsUp = true;
    bool showsOnLockScreen = true;
};

struct Notification {
    /// Left to the service when empty.
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string group;
    Clock::Instant deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    /// It survives a restart of the device.
    bool reschedule = false;
};

/// Reminders that the device shows at their time, whether or not the game runs.
class Notifications {
public:
    std::function<void(const Notification&)> onDelivered;
    /// Its time passed without its being shown.
    std::function<void(const Notification&)> onExpired;

    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a pending one of the same id. Gives the id, or nothing when it could not be made.
    virtual std::optional<int> Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace wk
