/*
 * Checks which reminders are pending after a first launch without permission, and when a later
 * launch replaces them. Pending reads them back from the stored file and adds the clock's offset,
 * so times are compared as local ones.
 */
#include <gtest/gtest.h>

#include "desktop/local/LocalNotifications.h"
#include "engine/store/Preferences.h"
#include "support/GameApp.h"

namespace wk {
namespace {

using namespace std::chrono;

struct NotificationPlanTest : testing::Test, GameApp {
    static sys_seconds InMarch(unsigned day, minutes time) { return sys_days(2026y / March / day) + time; }

    /// Each pending reminder's local time, by its id.
    std::map<int, sys_seconds> Pending() {
        std::map<int, sys_seconds> times;
        const Json rows = Json::Parse(files.Read(LocalNotifications::kFileName).value());
        for (const Json& row : rows.Items()) {
            times[row["id"].Int()] = sys_seconds(seconds(row["unixTime"].Int64())) + clock.offset;
        }
        return times;
    }
};

TEST_F(NotificationPlanTest, TheFirstPlanOutlastsADenialAndIsRenewedFromTheNinthDay) {
    services.permission = ServicesConfig::Permission::Deny;
    clock.offset = 7h;
    // 21:15 local time with an offset of seven hours is stored as 14:15 UTC.
    clock.now = InMarch(3, 21h + 15min) - clock.offset;
    Launch();
    const auto first = Pending();
    EXPECT_EQ(first.size(), 27U);
    EXPECT_EQ(first.at(1), InMarch(3, 23h));
    EXPECT_EQ(first.at(30), InMarch(9, 13h));
    // The distance must be exactly half an hour: 19:30 or 20:30 passes, 20:00 does not.
    EXPECT_EQ(abs(first.at(Prefs().GetInt("25_3_After8Day")) - InMarch(25, 20h)), 30min);

    clock.now += days(8);
    Relaunch();
    EXPECT_EQ(EventCount("cancelNotification"), 0);

    clock.now += days(1);
    Relaunch();
    RunFor(2);
    // Fifteen matches the days from 14 to 28 March, counting both ends.
    EXPECT_EQ(Pending().size(), 15U);
    EXPECT_FALSE(Prefs().HasKey("13_3_After8Day"));
    EXPECT_TRUE(Prefs().HasKey("14_3_After8Day") && Prefs().HasKey("28_3_After8Day"));
}

}  // namespace
}  // namespace wk
