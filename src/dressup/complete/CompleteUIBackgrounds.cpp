// Which background the new monster dances on.
#include "dressup/complete/CompleteUI.h"
#include "engine/core/Random.h"
#include "foundation/Shortcuts.h"
#include "progression/missions/DailyMissionPopup.h"

namespace wk {
namespace {

constexpr float kDiscardSeconds = 1;

}  // namespace

void CompleteUI::InitStart() {
    const int stored = Prefs().GetInt(DataGame::indexBGComplete, -1);
    StoreBackground(stored >= 0 && stored < std::ssize(bgObjects) ? stored : Random::Index(bgObjects));
    UpdateBGShow(false);
}

void CompleteUI::UpdateBGShow(bool hasShow) {
    if (Node* previous = bgCurrentObject) {
        previous->SetActive(false);
        Tweens::Delay(*previous, kDiscardSeconds, [previous] { previous->Destroy(); });
    }
    shownBackground_ = indexBG;
    bgCurrentObject = &bgObjects[indexBG](*bgObjectParent);
    bgCurrentObject->SetActive(hasShow);
}

void CompleteUI::StoreBackground(int index) {
    indexBG = index;
    DRUtility::SetIntSave(DataGame::indexBGComplete, index);
}

void CompleteUI::ChangeBackground() {
    // Every hide draws a new index without showing it, so the next one may be the one on screen.
    const int count = static_cast<int>(bgObjects.size());
    const int next = (indexBG + 1) % count;
    StoreBackground(next == shownBackground_ ? (next + 1) % count : next);
    UpdateBGShow(true);
    Game().dailyMissionPopup->AddChangeBG(1);
}

}  // namespace wk
