// Carrying a monster: from the card onto the map, or from one place on it to another.
#include "dressup/album/AlbumManager.h"
#include "dressup/album/AlbumUI.h"
#include "dressup/album/EffectDancingOnStage.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/Animator.h"
#include "engine/input/Draggable.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"

namespace wk {

// Settles the monster carried from the card, if there is one, then refreshes the card for the
// rest. The exchange clears monsterDataDragging_, so calling this again cannot settle the same
// monster twice; with null it only refreshes the card.
void AlbumManager::HandleMonsterDontInAlbum() {
    if (const MonsterRef monster = std::exchange(monsterDataDragging_, nullptr)) {
        std::erase(monsterDataListDontInAlbum, monster);
        // A monster no longer in monstersDataMaked counts as sold: it leaves the waiting list
        // without joining the map's.
        const bool isSold = std::ranges::count(monstersData.monstersDataMaked, monster) == 0;
        if (!isSold) monsterDataListInAblum.push_back(monster);
    }
    if (monsterDataListDontInAlbum.empty()) {
        Game().albumUI->HideMonsterSpawnSCG();
        return;
    }
    characterManagerInCardSpawn->HandleShowAlbum(monsterDataListDontInAlbum.front());
    Game().albumUI->ShowMonsterSpawn(monsterDataListDontInAlbum, std::bind_front(&AlbumManager::SpawnFromCard, this));
}

void AlbumManager::SpawnFromCard(const Touch& touch, const MonsterRef& monster) {
    // Marks the drag as one from the card. It stays null when a monster is only moved about the
    // map, and OnDisSelectMonster tells the two apart by it.
    monsterDataDragging_ = monster;
    Node& view = AddMonster(monster).node();
    view.SetWorldPosition(touch.position);
    // Hands over the finger that is already down on the card, so the drag goes on without a new
    // touch.
    view.Get<Draggable>()->Capture(touch.id);
    if (Flag(DataGame::isCompleteShowTutorialNoti1Album)) StartRoutine(OfferConsentAfterDrag());
}

Routine AlbumManager::OfferConsentAfterDrag() {
    co_await Until([this] { return !isDraggingMonster; });
    Surroundings::OfferConsent();
}

void AlbumManager::OnSelectMonster(CharacterManager& view) {
    characterManagerDragging_ = &view;
    // Kept in the parent's coordinates, as BackPositionMonsterDragWhenNotRemove writes it back to
    // the same field after a refused sale.
    localPositionMonsterStartDrag_ = view.node().position;
    isDraggingMonster = true;
    ApplyControls();
    ShowBin();
    Vibration::Vibrate();
}

void AlbumManager::OnDisSelectMonster() {
    CharacterManager& view = *characterManagerDragging_;
    isDraggingMonster = false;
    ApplyControls();
    HideBin();

    // A saved album can hold more than it has room for; its monsters may still be moved.
    if (monsterDataDragging_ && std::ssize(characterManagerInAlbum) > countMonsterOnAlbumMax) {
        // Only a newcomer from the card is refused, and the limit itself is allowed: with a
        // maximum of 10, a count of 10 stays and 11 is turned away.
        ShowMessage(Translate("MonsterIsFullAlbum"));
        RemoveView(view);
        // Cleared so that HandleMonsterDontInAlbum does not take the refused monster off the
        // waiting list.
        monsterDataDragging_ = nullptr;
    } else {
        view.monsterData->UpdatePosDropedInAlbum(view.node().position);
    }
    UpdateStateAlbum();
    UpdateStateLands();
    UpdateBadges();
    ExplainFirstStage(view);
    Game().albumUI->UpdateFocusAnimationBackButton();
    // A move is kept at once, not only when the app next loses focus.
    MonstersData::WriteFile(monstersData);
}

void AlbumManager::ExplainFirstStage(const CharacterManager& view) {
    // The flag is set only with the message, so drops away from a stage leave the explanation for
    // a later one.
    if (Flag(DataGame::isCompleteShowTutorialNoti1Album)) return;
    if (!view.node().Get<EffectDancingOnStage>()->isMonsterOnStage) return;
    ShowMessage(Translate("TutorialNoti1"));
    SetFlag(DataGame::isCompleteShowTutorialNoti1Album);
}

void AlbumManager::BackPositionMonsterDragWhenNotRemove() {
    characterManagerDragging_->node().position = localPositionMonsterStartDrag_;
}

void AlbumManager::ShowBin() { binAnimator->Play("OutToIn"); }

void AlbumManager::HideBin() { binAnimator->Play("InToOut"); }

}  // namespace wk
