/*
 * Simulates the online service kits on this machine. Crash reports, analytics events and
 * vibrations become lines in the event log, while remote configuration is answered from the
 * services settings. Calls that take a callback answer through a tween, so the callback does not
 * run inside the call. The remote values are built up in layers, first by SetDefaults and then by
 * Activate.
 */
#include "desktop/local/LocalServiceSuite.h"

#include "desktop/local/EventLog.h"
#include "desktop/local/ServicesConfig.h"
#include "engine/core/RunState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "platform/AnalyticsKit.h"
#include "platform/RemoteConfigKit.h"
#include "platform/ServiceSuite.h"
#include "platform/Vibrator.h"

namespace wk {

namespace {

using RemoteStatus = ServicesConfig::Remote::Status;

/// Unless the services file says otherwise, the only ads are the videos that the player asks for.
constexpr std::array kSwitchedOff{"interAds_isShowInter_FBRemote",   "openAds_isShowOpenAds_FBRemote",
                                  "bannerAds_isShowBanner_FBRemote", "mrecBanner_IsShowMREC_FBRemote",
                                  "isShowBannerCollap_FBRemote",     "isShowAudioAds_FBRemote"};

// Uses real time and the persistent scene, so the answer does not hang on the game's time scale or
// on the scene now showing.
void AnswerLater(Callback answer, float seconds = 0) {
    Tweens::Delay(Scenes::Persistent(), seconds, std::move(answer), TimeBase::Real);
}

class LocalSuite final : public ServiceSuite {
public:
    explicit LocalSuite(bool isAvailable) : status_(isAvailable ? Status::Available : Status::Unavailable) {}

    void CheckAndFixDependencies(std::function<void(Status)> done) override {
        AnswerLater([this, done = std::move(done)] { done(status_); });
    }

    void EnableCrashReporting() override { reportsCrashes_ = true; }

    // Leaves no trace until EnableCrashReporting has been called.
    void ReportFatal(std::string_view reason) override {
        if (reportsCrashes_)
            RunState<EventLog>().Record("crash", "fatal", Json::Object({{"reason", std::string(reason)}}));
    }

private:
    Status status_;
    bool reportsCrashes_ = false;
};

class LocalAnalytics final : public AnalyticsKit {
public:
    void SetCollectionEnabled(bool isEnabled) override { isCollecting_ = isEnabled; }
    void SetVisitTimeout(std::chrono::minutes) override {}

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        // Collection is on from the start; events that come while it is off are dropped, not kept
        // for later.
        if (!isCollecting_) return;
        Json data = Json::Object();
        for (const AnalyticsParameter& parameter : parameters) {
            // The parameter holds one of several types, and the visit turns whichever it is into
            // the matching JSON value.
            data.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
        }
        RunState<EventLog>().Record("analytics", name, std::move(data));
    }

private:
    bool isCollecting_ = true;
};

// Fetch only reports the configured outcome and Activate brings in the values, which come from the
// settings and not from a server.
class LocalRemoteConfig final : public RemoteConfigKit {
public:
    explicit LocalRemoteConfig(const ServicesConfig& config)
        : remote_(config.remote), isOffline_(config.network == ServicesConfig::Network::Offline) {}

    void SetDefaults(Values defaults, std::function<void()> done) override {
        // Replaces the whole table, so values from an earlier Activate are gone until it is called
        // again.
        values_ = std::move(defaults);
        AnswerLater(std::move(done));
    }

    void Fetch(std::chrono::seconds, std::function<void(FetchStatus)> done) override {
        // The configured delay, in seconds, imitates a slow server.
        AnswerLater([this, done = std::move(done)] { done(Outcome()); }, remote_.delay);
    }

    void Activate(std::function<void()> done) override {
        // The order sets the rank: these zeros overwrite the defaults, and the services file
        // overwrites both. A banner switch with default "1" becomes "0", unless the file names it.
        for (const char* key : kSwitchedOff) values_[key] = std::to_string(0);
        for (const Json::Member& member : remote_.values.Members()) {
            // A string is taken as it is, since Dump would put quotes around it; other values
            // become their JSON text, so 3 gives "3" and true gives "true".
            values_[member.name] = member.value.IsString() ? member.value.String() : member.value.Dump();
        }
        AnswerLater(std::move(done));
    }

    std::string GetValue(std::string_view key) const override {
        const auto found = values_.find(key);
        // An unknown key gives an empty string, the same as a key whose value is empty.
        return found == values_.end() ? std::string() : found->second;
    }

private:
    FetchStatus Outcome() const {
        // Checked first, so a pending fetch stays pending even when offline.
        if (remote_.status == RemoteStatus::Pending) return FetchStatus::Pending;
        // Success needs both the configured status and a network that is not offline.
        return remote_.status == RemoteStatus::Success && !isOffline_ ? FetchStatus::Success : FetchStatus::Failure;
    }

    ServicesConfig::Remote remote_;
    bool isOffline_;
    Values values_;
};

class LocalVibrator final : public Vibrator {
public:
    void Vibrate(std::chrono::milliseconds duration) override {
        RunState<EventLog>().Record("vibrator", "vibrate",
                                    Json::Object({{"milliseconds", std::int64_t{duration.count()}}}));
    }
};

}  // namespace

void ProvideLocalServiceSuite(const ServicesConfig& config) {
    // Only Unavailable takes the suite itself away; with a pending or failing fetch it still
    // reports that it is available.
    Provide<ServiceSuite>(std::make_shared<LocalSuite>(config.remote.status != RemoteStatus::Unavailable));
    Provide<AnalyticsKit>(std::make_shared<LocalAnalytics>());
    Provide<RemoteConfigKit>(std::make_shared<LocalRemoteConfig>(config));
    Provide<Vibrator>(std::make_shared<LocalVibrator>());
}

}  // namespace wk
