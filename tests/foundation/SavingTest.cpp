/*
 * Checks pausing by tag, time stamps, daily gifts and save files against a clock and a file store
 * that the test sets by hand. Stamps are written under one clock setting and read under another,
 * which separates the stored instant from the local date. Save files are written, read back and
 * then replaced by damaged bytes.
 */
#include <gtest/gtest.h>

#include "engine/core/Base64.h"
#include "engine/scene/Time.h"
#include "foundation/saving/DRUtility.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/saving/SaveFile.h"
#include "support/TestApp.h"

namespace wk {

namespace {

using namespace std::chrono;

struct Saving : testing::Test, TestApp {};

TEST_F(Saving, TheGameIsPausedWhileAnyTagIsHeld) {
    using enum TagTimeScaleSet;
    // Tags are held as a set, not counted: one resume releases CMP although it was paused twice,
    // and resuming Gym, which was not held, changes nothing. BannerCollab alone then keeps the
    // scale at 0.
    for (const auto tag : {CMP, CMP, BannerCollab}) DRUtility::SetPauseGame(tag);
    DRUtility::SetResumeGame(CMP);
    DRUtility::SetResumeGame(Gym);
    EXPECT_EQ(DRUtility::GetTimeScale(), 0);
    DRUtility::SetResumeGame(BannerCollab);
    EXPECT_EQ(DRUtility::GetTimeScale(), 1);
}

TEST_F(Saving, AStampIsThePackedInstantWhateverTheZone) {
    clock.now = sys_days(1970y / 1 / 1);
    clock.offset = 7h;
    GetSetTimeSave::SetTime("stamp");
    Restart();
    // 621355968000000000 ticks lie between the years 1 and 1970; bit 63 takes 2^63 off.
    EXPECT_EQ(DRUtility::GetStringSave("stamp"), "-8602016068854775808");
    EXPECT_EQ(GetSetTimeSave::GetTime("stamp").Hour(), 7);

    clock.offset = -2h;
    clock.Advance(90);
    // With the offset at -2h, midnight of 1 January 1970 reads as 22:00 the day before, while the
    // elapsed time ignores the offset.
    EXPECT_EQ(GetSetTimeSave::GetTime("stamp").Date(), 1969y / 12 / 31);
    EXPECT_EQ(GetSetTimeSave::GetTimeToNow("stamp"), 90s);
}

TEST_F(Saving, WhatIsNoStampReadsAsTheZeroDate) {
    EXPECT_GT(TotalDays(GetSetTimeSave::GetTimeToNow("absent")), 2000 * 365);
    for (const char* text : {"0", "", "soon", "12x", "-1", "99999999999999999999"}) {
        EXPECT_TRUE(DateTime::FromStamp(text).IsZero()) << text;
    }
    EXPECT_EQ(DateTime().ToStamp(), "0");
}

TEST_F(Saving, ADailyGiftIsFreeOnAnotherDayAndWhenNeverTaken) {
    clock.offset = 9h;
    // 14:59 plus the 9 hours of offset is 23:59 local time, so 60 seconds later a new local day
    // begins although the UTC date is the same.
    clock.now = sys_days(2026y / 3 / 1) + 14h + 59min;
    EXPECT_TRUE(GetSetTimeSave::IsFreeToday("gift"));
    GetSetTimeSave::SetTime("gift");
    EXPECT_FALSE(GetSetTimeSave::IsFreeToday("gift"));
    clock.Advance(60);
    EXPECT_TRUE(GetSetTimeSave::IsFreeToday("gift"));
}

TEST_F(Saving, ASaveFileReadsBackAndADamagedOneIsSetAside) {
    const auto count = [](const Json& root) { return root["count"].Int(); };
    EXPECT_FALSE(SaveFile::Read("save", count));
    SaveFile::Write("save", Json::Object({{"count", 3}}));
    EXPECT_EQ(files.contents["save"], "eyJjb3VudCI6M30=");
    EXPECT_EQ(SaveFile::Read("save", count), 3);

    // The three texts fail at different stages: decoding the Base64, parsing the JSON, and reading
    // an array as a number. The copy set aside is replaced each time.
    for (const std::string& damaged : {std::string("%%"), Base64::Encode("{"), Base64::Encode(R"({"count":[]})")}) {
        files.contents["save"] = damaged;
        EXPECT_FALSE(SaveFile::Read("save", count));
        EXPECT_EQ(files.contents["save.damaged"], damaged);
    }
}

}  // namespace

}  // namespace wk
