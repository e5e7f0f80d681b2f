/*
 * Checks the services' dependencies at the start, then either starts the services or settles for
 * the values already stored. Crash reporting and analytics also depend on `pushFirebase`, while
 * remote configuration starts without it.
 */
#include "foundation/services/FirebaseManager.h"

#include "data/InformationProject.h"
#include "foundation/services/FirebaseCrashlytics.h"
#include "foundation/services/FirebasePushEvent.h"
#include "foundation/services/FirebaseRemote.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

void FirebaseManager::Start() {
    DebugCustom::Log("Checking the services' dependencies");
    Service<ServiceSuite>().CheckAndFixDependencies([this](ServiceSuite::Status status) { StartServices(status); });
}

void FirebaseManager::StartServices(ServiceSuite::Status dependencyStatus) {
    if (dependencyStatus != ServiceSuite::Status::Available) {
        DebugCustom::LogError("Could not resolve the services' dependencies: Unavailable");
        // Marks the remote step as ended, so that `IsFirebaseFetched` turns true although nothing
        // was fetched.
        firebaseRemote->KeepStoredValues();
        return;
    }
    DebugCustom::Log("The services are available");
    if (Project().pushFirebase) {
        firebaseCrashlytics->Init();
        firebasePushEvent->Init();
    }
    firebaseRemote->Init();
}

}  // namespace wk
