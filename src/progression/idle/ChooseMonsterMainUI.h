#pragma once

#include "data/MonsterMainData.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Image;
class Text;

/// One main monster in the list.
class ElementChooseMonsterMain : public Component {
public:
    Image* icon = nullptr;
    Node* bgChoosed = nullptr;
    Node* bgUnChoose = nullptr;
    Button* selectButton = nullptr;
    Text* dollaUpOneSecondText = nullptr;
    MonsterMainInfor monsterMainInfor;

    void SetData(const MonsterMainInfor& monster, Callback callback);
    void UpdateState(bool isChoosed);

protected:
    void Awake() override;

private:
    Callback clickCallback;
};

/// Presents the main monsters. Picking one only shows it: which of them is the pet is a remote value.
class ChooseMonsterMainUI : public UIBase {
public:
    SkeletonAnimation* skeletonGraphic = nullptr;
    Button* closeButton = nullptr;
    Prefab<ElementChooseMonsterMain> cellPrefab;
    Node* cellParent = nullptr;
    Text* dollaUpOnSecondText = nullptr;
    Text* nameMonsterText = nullptr;
    Node* bgHomeObject = nullptr;
    Vec2 positionBgHomeInHome;
    Vec2 positionBgHomeInChoose;

    void Show() override;
    void Hide() override;
    void UpdateMonsterMain(const MonsterMainInfor& monster);
    ElementChooseMonsterMain& GetElementChooseMonsterMain();
    /// A cell for each main monster.
    void SetData();
    /// Marks the cell of the monster shown.
    void UpdateAllStateElement();
    /// Leaves the pet as it is: which main monster it is stays a remote value, so a pick is only shown.
    void PushDataUpdateMainMonster() {}

protected:
    void Awake() override;

private:
    std::vector<ElementChooseMonsterMain*> elementChooseMonsterMains;
    /// The id of the monster shown.
    int shownId_ = 0;
};

}  // namespace wk
