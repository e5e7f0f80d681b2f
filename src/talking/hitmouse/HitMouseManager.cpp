/*
 * Runs the hit-the-mouse game: it spawns creatures and coins, works out what each strike reaches,
 * and keeps score until too many creatures have passed. SetDefaultData begins a game by replacing
 * round_, clearing the field and starting two endless routines, one for creatures and one for
 * coins. A tap on a lane goes to the character, which calls back into Strike. Hits recorded in
 * round_ feed back into the routines, setting the pace of the creatures and when the next coin is
 * due.
 */
#include "talking/hitmouse/HitMouseManager.h"

#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/audio/Vibration.h"
#include "foundation/util/ListExtension.h"
#include "progression/missions/DailyMissionPopup.h"
#include "talking/hitmouse/CharacterInHitMouse.h"
#include "talking/hitmouse/CoinHitMouse.h"
#include "talking/hitmouse/DotMousePassUI.h"
#include "talking/hitmouse/HitMouseUI.h"
#include "talking/hitmouse/LineInHitMouse.h"
#include "talking/hitmouse/LoseMiniGamePopup.h"
#include "talking/hitmouse/MouseBase.h"
#include "talking/hitmouse/StrikeArea.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

constexpr int kFirstLine = 3;
constexpr float kFirstMouseDelay = 1;
constexpr int kMissionScore = 100;
constexpr int kCoinsPerBigCoin = 10;

HitMouseUI& Hud() { return *MiniGames().hitMouseUI; }

}  // namespace

void HitMouseManager::OnEnable() { PlayMusic(Clips().hitMouseMusicAudioClip); }

void HitMouseManager::Start() {
    for (LineInHitMouse* line : lines) line->callbackClick = [this](float x) { characterInHitMouse->Hit(x); };
}

void HitMouseManager::Show() {
    node().SetActive(true);
    SetDefaultData();
    Hud().ShowWhenClosed();
    Game().dailyMissionPopup->AddPlayWhackAMonster(1);
}

void HitMouseManager::Hide() {
    node().SetActive(false);
    Hud().Hide();
}

void HitMouseManager::SetDefaultData() {
    round_ = {.bestScore = Prefs().GetInt(DataGame::bestScoreHitMouse)};
    for (DotMousePassUI* dot : Hud().dotMousePassUIs) dot->SetDefault();
    DrawRound();
    ClearField();
    // Both routines loop forever, so without this a restart would leave the old pair running
    // beside the new one and spawn twice as much.
    StopAllRoutines();
    StartRoutine(SpawnMice());
    StartRoutine(OfferCoins());
    characterInHitMouse->MoveTo(Line(kFirstLine).X());
}

void HitMouseManager::ClearField() {
    // The pools also hold the struck creatures that had not faded yet when the last game ended.
    for (const MouseBasePooling* pool : {mouseNormalPooling, mouseChangeLinePooling, mouseSpeedPooling}) {
        for (MouseBase* mouse : pool->pooling) mouse->Release();
    }
    mouseLiveList_.clear();
    // Release does not touch coinShowList_, so the loop can walk the list itself; it is emptied
    // afterwards.
    for (CoinHitMouse* coin : coinShowList_) coin->Release();
    coinShowList_.clear();
}

void HitMouseManager::ShowResult() const {
    MiniGames().loseMiniGamePopup->ShowWithData(round_.score, round_.totalCoinGetted);
}

void HitMouseManager::DrawRound() const {
    Hud().scoreText->SetText(std::to_string(round_.score));
    // The stored best stays as it was at the start, and the higher value is shown: with a best of
    // 80, a score of 90 reads 90 in both places.
    Hud().bestScoreText->SetText(std::to_string(std::max(round_.score, round_.bestScore)));
    Hud().coinText->SetText(std::to_string(round_.totalCoinGetted));
}

std::vector<MouseBase*> HitMouseManager::MiceIn(const StrikeArea& area) const {
    // Works on a copy, which lets Strike take creatures off mouseLiveList_ while it goes through
    // the result.
    std::vector<MouseBase*> found = mouseLiveList_;
    std::erase_if(found, [&area](const MouseBase* mouse) { return !area.Finds(*mouse->boxCollider); });
    return found;
}

void HitMouseManager::Strike(const StrikeArea& area) {
    for (MouseBase* mouse : MiceIn(area)) {
        mouse->Die();
        ReleaseMouse(*mouse);
    }
    // Coins before lanes: the strike that brings a coin into reach does not also collect it.
    for (CoinHitMouse* coin : std::vector(coinShowList_)) {
        if (!area.Finds(coin->node())) continue;
        coin->Hide();
        // This shortens coinShowList_, which is why the loop walks a copy of it.
        ReleaseCoin(*coin);
    }
    for (LineInHitMouse* line : lines) {
        if (area.Finds(*line->collider2D)) line->callbackCharacterHitTo();
    }
}

void HitMouseManager::MouseHit(const MouseBase& mouse) {
    ++round_.countMouseHit;
    AddScore(mouse.score);
}

void HitMouseManager::MousePass() {
    // SpawnMice does not look at isLose, so creatures may still get through after the loss.
    // Counting them would show the result again and ask for a dot past the fifth.
    if (round_.isLose) return;
    // The count before the increase is the dot's index: the fifth creature lights dot 4 and brings
    // the count to 5, which loses the game.
    Hud().dotMousePassUIs.at(static_cast<std::size_t>(round_.countMousePass++))->Show();
    PlaySound(Clips().mousePassAudioClip);
    Vibration::Vibrate();
    if (round_.countMousePass < kPassesToLose) return;
    round_.isLose = true;
    ShowResult();
    LogEvent(DataGame::fbMINI_GAME_LOSE_XXX, kGameName);
}

void HitMouseManager::AddScore(int points) {
    round_.score += points;
    round_.difficulty.CountHit();
    DrawRound();
    if (round_.score >= kMissionScore) Game().dailyMissionPopup->AddScorePointsInWhackAMonster(1);
}

void HitMouseManager::AddCoin(int coin) {
    round_.totalCoinGetted += coin;
    DrawRound();
    PlaySound(Clips().dapVoCoinAudioClip);
}

MouseBasePooling& HitMouseManager::PoolOf(MouseKind kind) const {
    if (kind == MouseKind::Normal) return *mouseNormalPooling;
    return kind == MouseKind::ChangeLine ? *mouseChangeLinePooling : *mouseSpeedPooling;
}

void HitMouseManager::SpawnMouseInLine(int numberLine) {
    // The roll runs from 1 to 100, as the upper bound is left out.
    const MouseKind kind = MouseKindFor(round_.difficulty.level, Random::Range(1, 101));
    mouseLiveList_.push_back(&PoolOf(kind).Spawn(Line(numberLine).pointSpawn->WorldPosition(), numberLine));
}

void HitMouseManager::SpawnCoinInLine() {
    // One coin in ten comes from coin3Pooling.
    CoinHitMousePooling& pool = Random::Range(0, kCoinsPerBigCoin) == 0 ? *coin3Pooling : *coin1Pooling;
    std::vector<LineInHitMouse*> candidates = lines;
    // Lanes that already hold a coin drop out, so a lane gets no second one from here.
    std::erase_if(candidates, [](const LineInHitMouse* line) { return line->HasCoin(); });
    if (!candidates.empty()) coinShowList_.push_back(&pool.Spawn(*ListExtension::GetRandom(candidates)));
}

const LineInHitMouse& HitMouseManager::GetLineNewOfMouseChangeLine(int numberLineOld) const {
    // The outer lanes leave no choice. With four lanes, 1 leads to 2 and 4 to 3, while 2 leads to
    // 1 or 3 with even chances. There must be at least two lanes.
    const bool goesRight = numberLineOld == 1 || (numberLineOld < LineCount() && Random::Range(0, 2) == 0);
    return Line(numberLineOld + (goesRight ? 1 : -1));
}

const Node& HitMouseManager::GetStepPosCoinInLine(int& indexStep) const {
    // With three steps, an index raised to 3 is written back as 2, so it cannot run on however
    // often the lane is struck. The list must not be empty.
    indexStep = std::min(indexStep, static_cast<int>(stepPosCoinInLines.size()) - 1);
    return *stepPosCoinInLines.at(static_cast<std::size_t>(indexStep));
}

Routine HitMouseManager::SpawnMice() {
    co_await Seconds(kFirstMouseDelay);
    for (;;) {
        SpawnMouseInLine(Random::Range(1, LineCount() + 1));
        // The level is read anew for each pause, so a change of difficulty shows from the next
        // creature on.
        co_await Seconds(SecondsBetweenMice(round_.difficulty.level));
    }
}

Routine HitMouseManager::OfferCoins() {
    for (;;) {
        co_await Until([this] { return round_.countMouseHit >= HitsForNextCoin(round_.countCoinShow); });
        SpawnCoinInLine();
        // The offer counts even when no lane was free. Otherwise the condition above would stay
        // true and the loop would offer again without waiting for more hits.
        ++round_.countCoinShow;
    }
}

}  // namespace wk
