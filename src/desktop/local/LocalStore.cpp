/*
 * Simulates the store's review flow and the games service. Each call is logged first, and calls
 * with a callback are answered through a tween. Being online is settled once, when the services
 * are provided, and decides whether a review ticket is given and whether sign-in succeeds.
 */
#include "desktop/local/LocalStore.h"

#include "desktop/local/EventLog.h"
#include "desktop/local/ServicesConfig.h"
#include "engine/core/RunState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "platform/GamesService.h"
#include "platform/StoreReview.h"

namespace wk {
namespace {

// With no delay of its own, the answer still comes from the tween and not from inside the caller's
// request.
void AnswerLater(Callback answer) { Tweens::Delay(Scenes::Persistent(), 0, std::move(answer), TimeBase::Real); }

class LocalReview final : public StoreReview {
public:
    explicit LocalReview(bool isOnline) : isOnline_(isOnline) {}

    void Request(std::function<void(std::optional<Ticket>)> answered) override {
        RunState<EventLog>().Record("review", "review_requested");
        // Offline there is no ticket, which is how the caller learns that no review can be
        // launched.
        AnswerLater(std::bind_front(std::move(answered), isOnline_ ? std::optional<Ticket>("local") : std::nullopt));
    }

    void Launch(const Ticket& /*ticket*/, std::function<void(bool)> finished) override {
        RunState<EventLog>().Record("review", "review_launched");
        // Finishes with true whatever the network, as the caller needs a ticket to get here and an
        // offline Request gives none.
        AnswerLater(std::bind_front(std::move(finished), true));
    }

private:
    bool isOnline_;
};

class LocalGames final : public GamesService {
public:
    explicit LocalGames(bool isOnline) : isOnline_(isOnline) {}

    void Activate(bool logsForDebugging) override {
        RunState<EventLog>().Record("games", "games_activated", Json::Object({{"debug", logsForDebugging}}));
    }

    void Authenticate(SignIn manner, std::function<void(bool)> answered) override {
        // Silent and other sign-ins differ only in the log; the network alone decides the result.
        RunState<EventLog>().Record("games", "sign_in",
                                    Json::Object({{"silent", manner == SignIn::Silent}, {"success", isOnline_}}));
        AnswerLater(std::bind_front(std::move(answered), isOnline_));
    }

    void ShowLeaderboard() override { RunState<EventLog>().Record("games", "leaderboard_shown"); }

    void ReportScore(int score) override {
        RunState<EventLog>().Record("games", "score_reported", Json::Object({{"score", score}}));
    }

private:
    bool isOnline_;
};

}  // namespace

void ProvideLocalStore(const ServicesConfig& config) {
    // The real network counts as online here too, though these two services stay simulated on it.
    const bool isOnline = config.network != ServicesConfig::Network::Offline;
    Provide<StoreReview>(std::make_shared<LocalReview>(isOnline));
    Provide<GamesService>(std::make_shared<LocalGames>(isOnline));
}

}  // namespace wk
