/*
 * Fills a list with one cell per main monster and previews the tapped one on a skeleton, with its
 * name and income. A tap runs the callback held by the cell, which leads to UpdateMonsterMain;
 * that stores the id in shownId_ and restates the highlight of the cells by comparing ids. Awake
 * builds the cells, and each opening starts again from the pet's own monster, so an earlier
 * preview does not carry over.
 */
#include "progression/idle/ChooseMonsterMainUI.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "talking/pet/TalkingManager.h"

namespace wk {
namespace {

std::string IncomeOf(const MonsterMainInfor& monster) {
    return "<sprite=0> " + Format(Translate("PerSecond"), monster.dollaUpOneSecond);
}

}  // namespace

void ElementChooseMonsterMain::Awake() {
    OnTap(selectButton, [this] { Call(clickCallback); });
}

void ElementChooseMonsterMain::SetData(const MonsterMainInfor& monster, Callback callback) {
    monsterMainInfor = monster;
    clickCallback = std::move(callback);
    icon->picture = monster.iconChooseSprite;
    dollaUpOneSecondText->SetText(IncomeOf(monster));
}

void ElementChooseMonsterMain::UpdateState(bool isChoosed) {
    bgChoosed->SetActive(isChoosed);
    bgUnChoose->SetActive(!isChoosed);
}

void ChooseMonsterMainUI::Awake() {
    OnTap(closeButton, [this] {
        Hide();
        bgHomeObject->SetActive(false);
        Game().ChangePhaseHome();
    });
    SetData();
}

// Cells are hidden first and then handed out again, so a second call reuses them instead of adding
// more. The tap callback holds the monster by reference, so the entries of MonsterMainData must
// stay in place while the cells live.
void ChooseMonsterMainUI::SetData() {
    for (ElementChooseMonsterMain* cell : elementChooseMonsterMains) cell->node().SetActive(false);
    for (const MonsterMainInfor& monster : MonsterMainData::Get().monsterMainInfors) {
        GetElementChooseMonsterMain().SetData(monster, [this, &monster] {
            UpdateMonsterMain(monster);
            PushDataUpdateMainMonster();
        });
    }
    UpdateAllStateElement();
}

void ChooseMonsterMainUI::UpdateAllStateElement() {
    for (ElementChooseMonsterMain* cell : elementChooseMonsterMains) {
        cell->UpdateState(cell->monsterMainInfor.id == shownId_);
    }
}

void ChooseMonsterMainUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    // Only the height follows the screen: with a Scaler() of 1.5, {10, 200} becomes {10, 300}.
    bgHomeObject->position = positionBgHomeInChoose * Vec2{1, Scaler()};
    UpdateMonsterMain(TalkingManager::Instance().monsterMainInfor);
}

void ChooseMonsterMainUI::Hide() {
    UIBase::Hide();
    bgHomeObject->position = positionBgHomeInHome;
}

void ChooseMonsterMainUI::UpdateMonsterMain(const MonsterMainInfor& monster) {
    monster.ApplyTo(*skeletonGraphic);
    skeletonGraphic->SetAnimation("Dance", true);
    nameMonsterText->SetText(monster.nameMonster);
    dollaUpOnSecondText->SetText(IncomeOf(monster));
    shownId_ = monster.id;
    UpdateAllStateElement();
}

// Inactive cells serve as the pool, and a new one is built only when none is left. Activating a
// cell is what marks it as taken, so the next call passes it by.
ElementChooseMonsterMain& ChooseMonsterMainUI::GetElementChooseMonsterMain() {
    for (auto* cell : elementChooseMonsterMains) {
        if (cell->node().IsActive()) continue;
        cell->node().SetActive(true);
        return *cell;
    }
    return *elementChooseMonsterMains.emplace_back(&Build(cellPrefab, *cellParent));
}

}  // namespace wk
