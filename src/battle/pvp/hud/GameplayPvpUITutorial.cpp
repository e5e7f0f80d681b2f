/*
 * Teaches the first battle in two steps: filling the team, then tapping the fight button.
 * CallShowed decides whether the lesson is due, TeachSelection runs it as a coroutine that waits
 * on the battle's team list, and EndFightTutorial closes it when a fight starts. Each step has its
 * own saved flag.
 */
#include "ads/AdsManager.h"
#include "battle/pvp/PvpManager.h"
#include "battle/pvp/PvpTutorial.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/hud/ControllEndhancedListCharacterPvp.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/matching/MatchingPvpUI.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/tutorial/TutorialManager.h"

namespace wk {
namespace {

/// As many as the list shows without scrolling.
constexpr int kMostTaughtMonsters = 8;
constexpr float kLeadInSeconds = 0.5f;
constexpr Vec2 kCellHandOffset{0.3f, 0};
constexpr Vec2 kFightHandOffset{0.5f, 0};
constexpr int kFightStep = 1;

TutorialManager& Tutorial() { return *Game().tutorialManager; }

}  // namespace

void GameplayPvpUI::CallShowed() {
    UIBase::CallShowed();
    const int count = static_cast<int>(PlacedMonsters().size());
    if (Flag(DataGame::isCompleteTutorialSelectMonstersPvp) || count == 0) return;
    // With more than eight, some cells would need scrolling to reach, so the lesson is marked as
    // done without being given.
    if (count > kMostTaughtMonsters) {
        SetFlag(DataGame::isCompleteTutorialSelectMonstersPvp);
    } else {
        StartRoutine(TeachSelection(count));
    }
}

Routine GameplayPvpUI::TeachSelection(int count) {
    co_await Until([] { return Pvp().matchingPvpUI->isHideRunning || !Pvp().matchingPvpUI->Opening(); });
    // Keeps taps out during the lead-in, before the highlights are up.
    BlockInput(true);
    co_await Seconds(kLeadInSeconds);
    BlockInput(false);

    Ads().ToggleBanner(false);
    SetPowersExplained(true);
    PointAtCells(count);
    Tutorial().AddComponentShowTut(*itemsObject, true);
    co_await Until([count] { return std::ssize(Pvp().gameplayPvp->characterGameplayPvpUsingUserList) >= count; });

    // Saved only after the team has reached `count`, so a lesson cut short is given again.
    SetFlag(DataGame::isCompleteTutorialSelectMonstersPvp);
    Tutorial().RemoveComponentShowTut(*itemsObject);
    TeachPvpTap(*fightButton, kFightHandOffset, true, [this] { SetPowersExplained(false); });
}

void GameplayPvpUI::PointAtCells(int count) {
    std::vector<TutorialConfigObjectClick> clicks;
    for (int index = 0; index < count; ++index) {
        // A row without a cell gets no hand.
        if (const MonsterCell* cell = controllEndhanced->GetRowCellView(index)) {
            clicks.push_back({&cell->node(), kCellHandOffset});
        }
    }
    Tutorial().ShowClickObjectsTo(clicks, true);
}

void GameplayPvpUI::SetPowersExplained(bool isExplained) {
    for (const SideViews* side : {&user, &enemy}) {
        side->messageObject->SetActive(isExplained);
        if (isExplained) {
            Tutorial().AddComponentShowTut(*side->powerObject, false);
        } else {
            Tutorial().RemoveComponentShowTut(*side->powerObject);
        }
    }
}

void GameplayPvpUI::EndFightTutorial() {
    const bool isFirstFight = !Flag(DataGame::isCompleteTutorialClickFightPvp);
    // The lesson hides the banner, so it must come back here. The message check covers a lesson
    // given after the fight step was already recorded.
    if (isFirstFight || user.messageObject->IsActive()) Ads().ToggleBanner(true);
    // From here on it runs once: the step is logged and its flag saved on the first fight alone.
    if (!isFirstFight) return;
    LogPvpTutorialStep(kFightStep);
    SetFlag(DataGame::isCompleteTutorialClickFightPvp);
}

}  // namespace wk
