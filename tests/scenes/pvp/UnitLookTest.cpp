/*
 * Compares where fighters stand with where their pictures are drawn, which differ by each
 * UnitLook's offset. InPlay gathers the looks of both sides afresh at each call, so the lists
 * follow fighters that come and go. Each crowd test first asserts that the fighters really are
 * crowded, since a claim about their pictures would otherwise pass without proving anything.
 */
#include "scenes/pvp/UnitLook.h"

#include <gtest/gtest.h>

#include "battle/pvp/arena/CharacterGameplayPvp.h"
#include "battle/pvp/arena/MainMonsterInBattlePvp.h"
#include "battle/pvp/hud/HealthPvpUI.h"
#include "battle/pvp/result/CompletePvpUI.h"
#include "support/PvpApp.h"

namespace wk {
namespace {

struct UnitLookTest : PvpApp, testing::Test {
    // Trimmed from each side of a big monster's area, so a picture resting on its border does not
    // count as inside.
    static constexpr Vec2 kEdge{0.01f, 0.01f};

    static std::vector<const UnitLook*> InPlay() {
        std::vector<const UnitLook*> looks;
        for (const auto* units : {&Team(), &Rivals()}) {
            for (const CharacterGameplayPvp* unit : *units) looks.push_back(unit->node().Get<UnitLook>());
        }
        return looks;
    }

    /// How many pairs stand within `distance` of each other, by their fighters or by their pictures.
    static int CloserThan(float distance, bool isDrawn) {
        const auto looks = InPlay();
        const auto at = [isDrawn](const UnitLook* look) {
            return look->node().position + (isDrawn ? look->offset : Vec2{});
        };
        int pairs = 0;
        for (size_t i = 0; i < looks.size(); ++i) {
            // Starting at i + 1 counts each pair once and never a fighter with itself; 20 fighters
            // make 190 pairs. The comparison adds 0 or 1.
            for (size_t j = i + 1; j < looks.size(); ++j) pairs += Length(at(looks[i]) - at(looks[j])) < distance;
        }
        return pairs;
    }
};

TEST_F(UnitLookTest, ACrowdsPicturesSpreadApartAndSettleBackOntoTheirFightersWhenTheFightEnds) {
    StartFight(15);
    RunFor(3.5f);
    ASSERT_GE(InPlay().size(), 20u);
    constexpr float kCovering = 0.5f;
    const int fighters = CloserThan(kCovering, false);
    ASSERT_GT(fighters, 10) << "the fight should have crowded the middle";
    // Integer division: with 31 crowded pairs of fighters, at most 9 pairs of pictures may be that
    // close.
    EXPECT_LT(CloserThan(kCovering, true), fighters / 3);
    for (const UnitLook* look : InPlay()) EXPECT_LE(Length(look->offset), 1.5f);

    ASSERT_TRUE(RunUntil([] { return !Battle().isAttacking; }));
    RunFor(1);
    // Without anyone left, the loop below would pass unchecked.
    ASSERT_FALSE(InPlay().empty());
    // Compared exactly, so a picture must arrive on its fighter and not merely come near.
    for (const UnitLook* look : InPlay()) EXPECT_EQ(look->offset, Vec2{});
}

TEST_F(UnitLookTest, WhileTheTeamIsChosenNoHealthBarLiesOverAnotherFightersFace) {
    // In the arena's units, from a fighter's feet, and from the middle of a health bar.
    constexpr Rect kFace{{-0.3f, 0.5f}, {0.3f, 1.05f}};
    constexpr Rect kBar{{-0.24f, -0.05f}, {0.24f, 0.05f}};
    PrepareBattle(15);
    Hud().AutoSelect();
    Frames();
    ASSERT_EQ(Team().size(), 15u);
    for (const CharacterGameplayPvp* barred : Team()) {
        const Vec2 bar = barred->healthUI->node().WorldPosition();
        // A bar centred at (1, 2) covers 0.76 to 1.24 across and 1.95 to 2.05 up.
        const Rect barArea{bar + kBar.min, bar + kBar.max};
        // Runs over the whole team, the bar's own fighter included, so a bar may not cover its
        // owner's face either.
        for (const CharacterGameplayPvp* faced : Team()) {
            const Vec2 feet = faced->node().WorldPosition();
            EXPECT_FALSE(barArea.Overlaps({feet + kFace.min, feet + kFace.max}))
                << "a bar at " << bar.x << ", " << bar.y << " on a face standing at " << feet.x << ", " << feet.y;
        }
    }
}

TEST_F(UnitLookTest, TheBigMonstersStayInViewOfACrowdThatStandsOverThem) {
    StartFight(15);
    const Rect figure = Battle().node().Get<CrowdLook>()->figure;
    const Node* monsters[] = {&Battle().userMainMonsterInBattlePvp->node(),
                              &Battle().enemyMainMonsterInBattlePvp->node()};
    // Counted in frames and fighters, from the march into battle to the fight's end.
    int standingOver = 0;
    int drawnOver = 0;
    int drawnInFront = 0;
    Frames();
    // The condition does the counting as a side effect and ends the run when the attack is over.
    ASSERT_TRUE(RunUntil([&] {
        for (const UnitLook* look : InPlay()) {
            for (const Node* monster : monsters) {
                // Inside, not on the edge that a picture leans to.
                const Rect over{monster->position + figure.min + kEdge, monster->position + figure.max - kEdge};
                // Measured at the fighter's true position, as the baseline for the next line,
                // which adds the picture's offset.
                standingOver += over.Contains(look->node().position);
                drawnOver += over.Contains(look->node().position + look->offset);
                // Checked for every fighter wherever it stands, and an equal order counts as in
                // front.
                drawnInFront += look->node().sorting->order >= monster->sorting->order;
            }
        }
        return !Battle().isAttacking;
    }));
    ASSERT_GT(standingOver, 300) << "the fighters themselves should have stood over the big monsters";
    // With 301 counted above, the pictures may reach at most 59.
    EXPECT_LT(drawnOver, standingOver / 5);
    EXPECT_EQ(drawnInFront, 0);
}

}  // namespace
}  // namespace wk
