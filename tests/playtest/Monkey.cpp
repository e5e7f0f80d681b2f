#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "foundation/DataGame.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Sight.h"

namespace wk {
namespace {

/// No film, fight or animation keeps every control away for this long.
constexpr double kDeadEndSeconds = 60;
/// Random taps find the way out of any screen in this time.
constexpr double kTrappedSeconds = 1200;

constexpr const char* kBalances[] = {DataGame::coinTotal, DataGame::dollaTotal, DataGame::energyGym};

class RandomPlayer {
public:
    explicit RandomPlayer(Phone& phone)
        : phone_(phone),
          random_(phone.Seed() ^ static_cast<std::uint64_t>(phone.clock.now.time_since_epoch().count())) {}

    void Play(double seconds) {
        for (const char* key : kBalances) floors_[key] = std::min(0, Prefs().GetInt(key));
        while (played_ < seconds) {
            const std::vector<Sight::Control> controls = Sight::Controls();
            if (!controls.empty()) lastChoice_ = played_;
            Look();
            RequireWayOn();
            RequireNoDebt();
            Act(controls);
            const float pause = random_.Range(0.05f, 0.9f);
            phone_.Wait(pause);
            played_ += pause;
        }
    }

    std::vector<std::string> Screens() const { return {screens_.begin(), screens_.end()}; }

private:
    /// In a hundred actions, about how many are of each kind; the rest are taps on a control.
    static constexpr float kRestarts = 0.3f, kAbsences = 1.5f, kDrags = 14, kStrayTaps = 8, kDoubleTaps = 10;
    /// It restarts only soon after a change of screen, so as not to escape from a trap.
    static constexpr double kFreshSeconds = 5;

    /// Each new view is drawn once, which is enough to load its pictures.
    void Look() {
        std::vector<std::string> view = Sight::Screens();
        if (view == view_) return;
        view_ = std::move(view);
        lastChange_ = played_;
        screens_.insert(view_.begin(), view_.end());
        if (views_.insert(view_).second) phone_.Draw();
    }

    void RequireNoDebt() const {
        for (const auto& [key, floor] : floors_) {
            if (Prefs().GetInt(key) < floor)
                throw Failure(fmt::format("{} has fallen to {}", key, Prefs().GetInt(key)));
        }
    }

    void RequireWayOn() const {
        if (played_ - lastChoice_ > kDeadEndSeconds) {
            throw Failure(fmt::format("a dead end: nothing has taken taps since second {:.0f}", lastChoice_));
        }
        if (played_ - lastChange_ > kTrappedSeconds) {
            throw Failure(fmt::format("a dead end: the screens have not changed since second {:.0f}", lastChange_));
        }
    }

    void Act(const std::vector<Sight::Control>& controls) {
        if (Input::WantsText()) Input::Type("Mö 몬<b>\b");
        // Without a control it neither leaves nor restarts, which would hide a dead end.
        if (controls.empty()) return phone_.Tap(AnyPoint());
        const auto& control = controls[random_.Range(0, static_cast<int>(controls.size()))];
        const Vec2 point = Camera::Main().WorldToScreen(control.tapPoint);
        float roll = random_.Range(0.0f, 100.0f);
        const auto falls = [&roll](float share) { return (roll -= share) < 0; };
        if (falls(kRestarts) && played_ - lastChange_ < kFreshSeconds) return Restart();
        if (falls(kAbsences)) return phone_.Away(AnyAbsence());
        if (falls(kDrags)) return Drag(point);
        if (falls(kStrayTaps)) return phone_.Tap(AnyPoint());
        if (falls(kDoubleTaps)) phone_.Tap(point);
        phone_.Tap(point);
    }

    void Drag(Vec2 from) {
        const float seconds = random_.Range(0.05f, 0.6f);
        phone_.Drag(from, AnyPoint(), seconds);
        played_ += seconds;
    }

    void Restart() {
        random_.Range(0, 2) == 0 ? phone_.Quit() : phone_.Kill();
        phone_.Away(AnyAbsence());
        phone_.Launch();
    }

    Vec2 AnyPoint() { return {random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)}; }
    /// From a second to some days.
    double AnyAbsence() { return std::pow(10.0, random_.Range(0.0f, 5.5f)); }

    Phone& phone_;
    RandomGenerator random_;
    std::set<std::string> screens_;
    std::vector<std::string> view_;
    std::set<std::vector<std::string>> views_;
    /// Zero, unless a damaged save began below it.
    std::map<std::string, int> floors_;
    double played_ = 0;
    double lastChange_ = 0;
    double lastChoice_ = 0;
};

}  // namespace

void Monkey(Phone& phone, Arguments& arguments) {
    phone.RequireRunning();
    // Hours of random play would pile up records that no check reads, and hide the game's own memory.
    const std::size_t events = phone.events.size();
    const std::size_t sounds = phone.audio.sounds.size();
    RandomPlayer player(phone);
    player.Play(arguments.TakeSeconds());
    phone.events.resize(events);
    phone.audio.sounds.resize(sounds);
    Print(Json::Object(
        {{"screens", ToJson(player.Screens())}, {"rss_mb", ResidentMegabytes()}, {"heap_mb", HeapMegabytes()}}));
}

}  // namespace wk
