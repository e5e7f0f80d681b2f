/*
 * Signs in silently at the start and interactively on request. Both ways go through SignIn, which
 * keeps the outcome in isConnectdToLeaderboard, the flag that PostScore checks before it reports.
 */
#include "progression/leaderboard/LeaderboardCustom.h"

#include "data/InformationProject.h"
#include "engine/core/Callback.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

void LeaderboardCustom::Start() {
    Service<GamesService>().Activate(Project().showDebugLog);
    SignInToLeaderboardAutomatic();
}

void LeaderboardCustom::SignInToLeaderboardAutomatic() { SignIn(GamesService::SignIn::Silent, {}); }

void LeaderboardCustom::SignInToLeaderboardHandmade(std::function<void(bool)> callback) {
    if (isConnectdToLeaderboard) return Call(callback, true);
    SignIn(GamesService::SignIn::Interactive, std::move(callback));
}

void LeaderboardCustom::SignIn(GamesService::SignIn manner, std::function<void(bool)> callback) {
    // The answer may come after this object is gone, so the instance is looked up again instead of
    // capturing this. The flag is set before the callback runs, so a callback can post a score
    // straight away.
    Service<GamesService>().Authenticate(manner, [callback = std::move(callback)](bool isSignedIn) {
        DebugCustom::Log(isSignedIn ? "Authentication successful" : "Authentication failed");
        if (LeaderboardCustom* self = Find()) self->isConnectdToLeaderboard = isSignedIn;
        Call(callback, isSignedIn);
    });
}

void LeaderboardCustom::ShowLeaderboard() { Service<GamesService>().ShowLeaderboard(); }

void LeaderboardCustom::PostScore(int score) {
    if (isConnectdToLeaderboard) Service<GamesService>().ReportScore(score);
}

}  // namespace wk
