#pragma once

#include <optional>

#include "desktop/local/ServicesConfig.h"
#include "platform/Permissions.h"

namespace wk {

/// Asks on a sheet above the game, and keeps "allow" and "never" in the data folder.
class LocalPermissions final : public Permissions {
public:
    explicit LocalPermissions(ServicesConfig::Permission steering) : steering_(steering) {}

    bool IsGranted(std::string_view permission) override { return Known(permission) == Answer::Granted; }
    void Request(const std::string& permission, std::function<void(Answer)> answered) override;

private:
    /// Nothing when the player has to be asked.
    std::optional<Answer> Known(std::string_view permission) const;

    ServicesConfig::Permission steering_;
};

}  // namespace wk
