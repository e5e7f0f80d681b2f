#pragma once

#include <functional>

namespace wk {

/// The platform's player accounts, with the game's one leaderboard. Answers arrive in a later frame.
class GamesService {
public:
    enum class SignIn { Silent, Interactive };

    virtual ~GamesService() = default;

    virtual void Activate(bool logsForDebugging) = 0;
    virtual void Authenticate(SignIn manner, std::function<void(bool)> answered) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ReportScore(int score) = 0;
};

}  // namespace wk
