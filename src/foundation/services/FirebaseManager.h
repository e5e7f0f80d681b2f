#pragma once

#include "engine/scene/Singleton.h"
#include "platform/ServiceSuite.h"

namespace wk {

class FirebaseCrashlytics;
class FirebasePushEvent;
class FirebaseRemote;

/// Starts crash reporting, analytics and remote configuration. It outlives the loading scene.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    FirebaseCrashlytics* firebaseCrashlytics = nullptr;
    FirebasePushEvent* firebasePushEvent = nullptr;
    FirebaseRemote* firebaseRemote = nullptr;

protected:
    void Start() override;

private:
    void StartServices(ServiceSuite::Status dependencyStatus);
};

}  // namespace wk
