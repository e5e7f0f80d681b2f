#pragma once

#include "data/RemoteConfigDatas.h"
#include "engine/scene/Component.h"
#include "platform/RemoteConfigKit.h"

namespace wk {

/// Copies the remote values into the preference store, at most once a run. Everyone else reads them there.
class FirebaseRemote : public Component {
public:
    RemoteConfigDatas remoteConfigDatas;

    /// The remote step of this run has ended, with or without fresh values.
    static bool IsFirebaseFetched();

    void Init();
    /// Ends the step without storing anything.
    void KeepStoredValues();

private:
    void Fetch();
    void HandleFetch(RemoteConfigKit::FetchStatus status);
    /// False when the step had already ended, so that what came late is not stored.
    bool CacheOnce();
};

}  // namespace wk
