/*
 * Registers the local version of each platform kit as a service, set up from one configuration.
 */
#include "desktop/local/LocalServices.h"

#include "data/InformationProject.h"
#include "desktop/local/LocalHttps.h"
#include "desktop/local/LocalNotifications.h"
#include "desktop/local/LocalPermissions.h"
#include "desktop/local/LocalPictures.h"
#include "desktop/local/LocalServiceSuite.h"
#include "desktop/local/LocalStore.h"
#include "desktop/local/ads/LocalAds.h"
#include "engine/core/RunState.h"
#include "platform/AndroidVersion.h"
#include "platform/DeviceRegion.h"

namespace wk {

void InstallLocalServices(App& /*app*/, const ServicesConfig& config) {
    // A copy is provided first, so that kits can look up their settings from here on.
    Provide(std::make_shared<ServicesConfig>(config));
    Project().Apply(config.project);
    Provide(std::make_shared<DeviceRegion>(DeviceRegion{config.region}));
    ProvideHttps(config);
    ProvideLocalServiceSuite(config);
    ProvideLocalAds();
    Provide<Permissions>(std::make_shared<LocalPermissions>(config.permission));
    ProvideLocalStore(config);
    // The constructor reads the stored reminders at once, so the Files service must already be
    // there when this runs.
    Provide<Notifications>(std::make_shared<LocalNotifications>());
    Provide<PhonePictures>(std::make_shared<LocalPictures>(config.wallpaper));
    Provide(std::make_shared<AndroidVersion>(AndroidVersion{config.osRelease}));
}

}  // namespace wk
