/*
 * Checks the rules around a duel without playing one: who wins and by how much, how the history is
 * kept, and how a stale avatar and a broken name table are handled.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "battle/mix/DuelResult.h"
#include "data/AllPlayerNameData.h"
#include "data/AvatarUserDatas.h"
#include "support/TestApp.h"

namespace wk {

namespace {

struct DuelRules : testing::Test, TestApp {};

TEST_F(DuelRules, ResultsFollowTheScriptAndAgreeWithTheScores) {
    std::string history = "1,1,1";
    std::string results;
    for (int turn = 1; turn <= 10; ++turn) {
        const DuelResult result = DecideDuel(turn, history, turn == 1 || turn == 7);
        const int lead = result.scoreUser - result.scoreEnemy;
        EXPECT_EQ(lead > 0, result.isUserWin);
        EXPECT_GE(std::abs(lead), turn == 1 ? 1 : 5);
        EXPECT_LE(std::abs(lead), turn == 1 ? 2 : 10);
        results += result.isUserWin ? 'W' : 'L';
        // Each result goes into the history that decides the next turn, newest first. Turns 8 to
        // 10 are L, W, W, hence "1,1,0" at the end.
        history = AddToHistory(history, result.isUserWin);
    }
    EXPECT_EQ(results, "LWWLWWWLWW");
    EXPECT_EQ(history, "1,1,0");
}

TEST_F(DuelRules, AShortHistoryIsPaddedWithWins) {
    EXPECT_EQ(AddToHistory("", false), "0,1,1");
    EXPECT_EQ(AddToHistory("0", true), "1,0,1");
    // Padded to "1,1,1", this history loses turn 5, which the script above wins after "0,1,1".
    EXPECT_FALSE(DecideDuel(5, "1", false).isUserWin);
}

TEST_F(DuelRules, AnAvatarThatNoLongerExistsIsReplacedForGood) {
    const AvatarUserDatas avatars = AvatarUserDatas::Load();
    AvatarUserDatas::SaveAvatarUser(99);
    const Picture* replacement = avatars.GetSprite();
    // The lookup throws if the saved index is still 99, so GetSprite must have stored the
    // replacement.
    EXPECT_EQ(avatars.avatarSprites.at(AvatarUserDatas::GetIndexAvatar()), replacement);
}

TEST_F(DuelRules, ANameImportEndsAtTheFirstBadRow) {
    AllPlayerNameData names = AllPlayerNameData::Load();
    // The second row has no id. Momo before it stays, and the well-formed last row is no longer
    // read.
    std::istringstream table("id,name,flag\n1,Momo,VN\n,Nobody,KR\n2,Zuzu\n3,Late,US\n");
    EXPECT_FALSE(names.ImportCSV(table));
    EXPECT_EQ(names.playerNameList, std::vector<std::string>{"Momo"});
}

}  // namespace

}  // namespace wk
