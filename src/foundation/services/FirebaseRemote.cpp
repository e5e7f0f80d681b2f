/*
 * Brings remote values into the preference store. `Init` hands over the stored values as defaults,
 * then `Fetch` starts both the request and a timer. Success, failure and timeout all end in
 * `CacheOnce`, where one shared flag lets only the first of them store anything.
 */
#include "foundation/services/FirebaseRemote.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/RunState.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Tween.h"
#include "foundation/services/RemoteKeys.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

namespace {

constexpr float kTimeoutSeconds = 3;

struct Progress {
    bool isFirebaseFetched = false;
};

// Gives the value as text whatever its type, since the defaults are handed over as strings; a key
// never stored gives its fallback.
std::string StoredValue(const RemoteKey& key) {
    if (const int* number = std::get_if<int>(&key.fallback)) return std::to_string(Prefs().GetInt(key.name, *number));
    return Prefs().GetString(key.name, std::get<std::string>(key.fallback));
}

void Store(const RemoteKey& key, const std::string& value) {
    DebugCustom::LogFormat("{0}: {1}", key.name, value);
    // The type of the fallback decides between number and text, and `StoredValue` chooses its
    // getter by the same test, so the two must stay in step.
    const int* fallback = std::get_if<int>(&key.fallback);
    if (!fallback) {
        Prefs().SetString(key.name, value);
        return;
    }
    // A wider number keeps its low 32 bits; what is no number leaves the value as it was.
    const auto stored = static_cast<int>(ParseInt64(value).value_or(Prefs().GetInt(key.name, *fallback)));
    // Deleting the key lets the fallback apply again: -5 for a key whose fallback is 300 reads as
    // 300 afterwards. A value of 0 is kept.
    if (key.isCoins && stored < 0) {
        fmt::print(stderr, "the remote value {} of {} is below 0; it reads as its default\n", key.name, value);
        Prefs().DeleteKey(key.name);
    } else {
        Prefs().SetInt(key.name, stored);
    }
}

}  // namespace

bool FirebaseRemote::IsFirebaseFetched() { return RunState<Progress>().isFirebaseFetched; }

void FirebaseRemote::Init() {
    // What the last run stored is the default, so that a failed fetch changes nothing.
    RemoteConfigKit::Values defaults;
    for (const RemoteKey& key : ListRemoteKeys(remoteConfigDatas)) defaults[key.name] = StoredValue(key);
    Service<RemoteConfigKit>().SetDefaults(std::move(defaults), [this] { Fetch(); });
}

// With the flag up, a later `CacheOnce` returns false and leaves the store untouched.
void FirebaseRemote::KeepStoredValues() { RunState<Progress>().isFirebaseFetched = true; }

void FirebaseRemote::Fetch() {
    DebugCustom::Log("RemoteConfig configured and ready!");
    Service<RemoteConfigKit>().Fetch(std::chrono::seconds::zero(), [this](auto status) { HandleFetch(status); });
    // If nothing has ended the step in time, this stores what the kit holds at that moment. It
    // runs on real time, so a paused game does not delay it.
    const auto giveUp = [this] {
        if (CacheOnce()) DebugCustom::Log("Cancle out time");
    };
    Tweens::Delay(*this, kTimeoutSeconds, giveUp, TimeBase::Real);
}

void FirebaseRemote::HandleFetch(RemoteConfigKit::FetchStatus status) {
    switch (status) {
        case RemoteConfigKit::FetchStatus::Success:
            // Fetched values take effect only once activated, so the copy waits for this callback.
            // If the timer came first, they are not stored in this run.
            Service<RemoteConfigKit>().Activate([this] {
                if (!CacheOnce()) DebugCustom::Log("Remote success - return");
            });
            break;
        case RemoteConfigKit::FetchStatus::Failure:
            DebugCustom::Log("Remote fetch failed");
            // Still goes through the copy, which ends the step without waiting for the timer.
            CacheOnce();
            break;
        case RemoteConfigKit::FetchStatus::Pending: KeepStoredValues(); break;
    }
}

bool FirebaseRemote::CacheOnce() {
    // The flag is raised and its old value tested in one step, so a second caller leaves before it
    // reads any value.
    if (std::exchange(RunState<Progress>().isFirebaseFetched, true)) return false;
    for (const RemoteKey& key : ListRemoteKeys(remoteConfigDatas))
        Store(key, Service<RemoteConfigKit>().GetValue(key.name));
    Prefs().Save();
    return true;
}

}  // namespace wk
