/*
 * Checks the data behind the monsters: which catalogue parts are shown, which are owned, how saved
 * monsters come back from their file and how completion timings are parsed. The tests first fill
 * the preferences and files of the TestApp, and the code under test then reads them. Save files
 * hold encoded text, so the tests pass their JSON through EncodeString before writing it.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "data/AllSlotsInBodyData.h"
#include "dressup/catalogue/AllDataMonstersRemoteState.h"
#include "dressup/catalogue/PartOwnership.h"
#include "dressup/complete/CompletionTiming.h"
#include "dressup/monster/MonstersData.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"
#include "support/TestApp.h"

namespace wk {
namespace {

using enum TypeOfBody;
constexpr const char* kPath = DataGame::pathMonsterDataSave;

struct MonsterDataTest : testing::Test, TestApp {};

TEST_F(MonsterDataTest, HideListsHideOnePartAnEntryButNeverAllHeads) {
    SlotLists catalogue;
    for (const TypeOfBody type : kTypesOfBody) {
        // Id 2 appears twice for each type, which shows whether an entry in a hide list removes
        // one part or all parts with that id.
        for (const int id : {1, 2, 2}) catalogue.Add({.id = id, .typeOfBody = type});
    }
    Prefs().SetString(DataGame::idHeadsHide_FBRemote, "1,2,2");
    Prefs().SetString(DataGame::idEyesHide_FBRemote, "1,2,2");
    Prefs().SetString(DataGame::idMouthsHide_FBRemote, "x, 2,,9");
    AllDataMonstersRemoteState shown;
    shown.HandleDatasAllWithRemoteConfig(catalogue);

    // The three entries would hide all three heads, so none is hidden; the same list leaves no
    // eyes.
    EXPECT_EQ(shown.GetSlotDatas(Head).size(), 3U);
    EXPECT_TRUE(shown.GetSlotDatas(Eye).empty());
    // Of the entries in "x, 2,,9" just the 2 has an effect, in spite of its leading space. It
    // hides one of the two mouths with that id, so 2 of 3 remain.
    EXPECT_EQ(shown.GetSlotDatas(Mouth).size(), 2U);
    EXPECT_EQ(shown.GetSlotDataByBodyPart({Eye, 1}), SlotData{});
}

TEST_F(MonsterDataTest, UnlockingAllLeavesEveryPartOwnedOnce) {
    const auto catalogue = AllSlotsInBodyData::Load();
    Prefs().SetInt("ACC_7", 0);
    PartOwnership ownership;
    ownership.GenerateListSlotDataNotOwer(catalogue);
    // The repeated call must not list a part twice, as the duplicate would be unlocked too and
    // break the permutation check below.
    ownership.GenerateListSlotDataNotOwer(catalogue);
    ownership.GenerateListSlotDataOwer(catalogue);
    const std::vector<SlotData> ownedAtStart = ownership.slotDatasAccItemOwer;
    EXPECT_EQ(ownedAtStart, GetListSlotDataOwerPartBody(catalogue.accSlotsSorted));
    ownership.UnlockAll();

    // Newly unlocked accessories are added behind those owned at the start, whose order does not
    // change.
    EXPECT_TRUE(
        std::ranges::equal(ownedAtStart, ownership.slotDatasAccItemOwer | std::views::take(ownedAtStart.size())));
    EXPECT_TRUE(ownership.slotDatasAllItemNotOwer.empty());

    for (const TypeOfBody type : kTypesOfBody) {
        EXPECT_TRUE(std::ranges::is_permutation(ownership.OwnedOf(type), catalogue.GetSlotDatas(type)));
        EXPECT_TRUE(std::ranges::all_of(catalogue.GetSlotDatas(type), IsOwned));
    }
}

TEST_F(MonsterDataTest, ASharedRecordReadsBackAsTwoEqualOnes) {
    const auto monster = std::make_shared<MonsterData>(
        MonsterData{.id = "-85", .eyeBP = {Eye, 3, {0.1f, -0.7f}, 1.4f, false}, .scoreMonster = 42});
    monster->UpdatePosDropedInAlbum({3.3f, -9});
    MonstersData::WriteFile({{monster}, {monster}});

    const MonstersData read = MonstersData::ReadFile(kPath).value();
    EXPECT_EQ(*read.monstersDataMaked.at(0), *monster);
    EXPECT_EQ(*read.monstersDataMakedOfFoodTalking.at(0), *monster);
    // This compares pointers. The file holds the record once for each list, so after reading, a
    // change to one copy no longer reaches the other.
    EXPECT_NE(read.monstersDataMaked[0], read.monstersDataMakedOfFoodTalking[0]);
}

TEST_F(MonsterDataTest, MissingMembersKeepTheirDefaultsAndDamageIsSetAside) {
    files.Write(kPath, MonstersData::EncodeString(R"({"monstersDataMaked":[{"eyeBP":{"posSet":{}}}]})"));
    EXPECT_EQ(*MonstersData::ReadFile(kPath).value().monstersDataMaked.at(0), MonsterData{});

    // The three kinds of damage are text that cannot be decoded, JSON that breaks off, and a
    // number where a monster should be.
    for (const std::string& damaged : {std::string("%%"), MonstersData::EncodeString("{"),
                                       MonstersData::EncodeString(R"({"monstersDataMaked":[7]})")}) {
        files.Write(kPath, damaged);
        EXPECT_FALSE(MonstersData::ReadFile(kPath)) << damaged;
        // A failed read also has to remove the file from its path.
        EXPECT_FALSE(files.Read(kPath)) << damaged;
    }
}

TEST_F(MonsterDataTest, AScoreBeyondTheIntRangeIsBroughtIntoRangeAndTheFileKept) {
    for (const char* score : {"99999999999", "-99999999999", "1e300"}) {
        files.Write(kPath, MonstersData::EncodeString(std::string(R"({"monstersDataMaked":[{"scoreMonster":)") + score +
                                                      "}]}"));
        const auto read = MonstersData::ReadFile(kPath);
        ASSERT_TRUE(read) << score;
        const int kept = read->monstersDataMaked.at(0)->scoreMonster;
        // A leading minus leads to the lower bound of 0, and both large scores end at 100,000.
        EXPECT_EQ(kept, score[0] == '-' ? 0 : 100'000) << score;
    }
}

TEST(CompletionTimingTest, UnusableTextGivesTheDefaults) {
    // The first field is not checked, so x passes, and the other two supply the values 1 and 0.
    EXPECT_EQ(CompletionTiming::Parse("x,1,0"), (CompletionTiming{1, 0}));
    // One bad field or a missing one discards the whole text: "1,x,1" does not keep its valid last
    // field.
    for (const char* text : {"", "1,2", "1,x,1", "1,nan,1", "1,1e30,1", "1,1,-1"}) {
        EXPECT_EQ(CompletionTiming::Parse(text), CompletionTiming{}) << text;
    }
}

}  // namespace
}  // namespace wk
