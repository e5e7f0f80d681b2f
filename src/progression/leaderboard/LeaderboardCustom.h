#pragma once

#include <functional>

#include "engine/scene/Singleton.h"
#include "platform/GamesService.h"

namespace wk {

/// Signs the player in to the platform's games service, and reports scores to its leaderboard.
class LeaderboardCustom : public Singleton<LeaderboardCustom> {
public:
    bool isConnectdToLeaderboard = false;

    void SignInToLeaderboardAutomatic();
    /// The callback is told whether the player is signed in; at once, if they already are.
    void SignInToLeaderboardHandmade(std::function<void(bool)> callback);
    void ShowLeaderboard();
    /// Skipped unless signed in.
    void PostScore(int score);

protected:
    void Start() override;

private:
    void SignIn(GamesService::SignIn manner, std::function<void(bool)> callback);
};

}  // namespace wk
