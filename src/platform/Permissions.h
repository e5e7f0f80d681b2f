#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wk {

/// What the player must allow while the game runs.
class Permissions {
public:
    static constexpr char kMicrophone[] = "android.permission.RECORD_AUDIO";
    static constexpr char kNotifications[] = "android.permission.POST_NOTIFICATIONS";
    static constexpr char kStorage[] = "android.permission.WRITE_EXTERNAL_STORAGE";

    enum class Answer { Granted, Denied, DeniedForGood };

    virtual ~Permissions() = default;

    virtual bool IsGranted(std::string_view permission) = 0;
    /// Answers once, in a later frame.
    virtual void Request(const std::string& permission, std::function<void(Answer)> answered) = 0;
};

}  // namespace wk
