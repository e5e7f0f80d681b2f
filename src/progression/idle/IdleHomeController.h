#pragma once

#include "data/MonsterMainData.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace wk {

class Button;
class CurrencyUpTextPooling;
class ElementButtonBuffHome;
class ParticleSystem;
class SlotStateSkeleton;
class Text;
class UIBase;

/// The idle game: the main monster dances and earns dolla, every second and for every tap.
class IdleHomeController : public Component {
public:
    static constexpr int percentBonusCoin = 30;
    static constexpr int percentBonusSpeed = 30;

    /// The screen that this panel is part of.
    UIBase* home = nullptr;
    Button* monsterToTalkingButton = nullptr;
    Node* positionUpTextFXObject = nullptr;
    Text* dollaTotalText = nullptr;
    Text* dollaUpOneSecondText = nullptr;
    Button* clickUpDollaButton = nullptr;
    CurrencyUpTextPooling* dollaUpTextPooling = nullptr;
    Color dollaUpOnSecondColor;
    Color dollaUpByTapColor;
    ElementButtonBuffHome* bonusCoinElementButtonBuffHomes = nullptr;
    ElementButtonBuffHome* bonusSpeedElementButtonBuffHomes = nullptr;
    ElementButtonBuffHome* autoClickElementButtonBuffHomes = nullptr;
    ParticleSystem* bonusCoinFX = nullptr;
    Node* bonusCoinBoxObject = nullptr;
    Text* bonusCoinBoxText = nullptr;
    Node* bonusSpeedBoxObject = nullptr;
    Text* bonusSpeedBoxText = nullptr;
    Node* notiTalkingMonsterObject = nullptr;
    SkeletonAnimation* skeletonGraphic = nullptr;
    SlotStateSkeleton* slotStateSkeleton = nullptr;

    /// The balance as shown.
    int dollaTotal = 0;
    MonsterMainInfor monsterMainInfor;
    Event<int> callbackTextDolla;
    Event<const MonsterMainInfor&> callbackUpdateMonsterMain;

    void Show();
    /// Points at the way to the pet, until that has been taken once.
    void Showed();
    void Hide();
    void UpdateMonsterMain(const MonsterMainInfor& monster);

    void UpdateDollaTotal();
    void UpdateDollaUpOneSecond();
    void SetValueDollaTotal(int dolla, bool isSave);
    void AddValueDolla(int dollaAdd, float duration);
    void UpDollaOneSecond();
    void UpDollaByTap();
    void HandleItemsBonusWithDolla(int& dolla) const;

    void StartBonusDolla();
    void EndBonusDolla();
    void StartBonusSpeed() { ShowBonusSpeed(true); }
    void EndBonusSpeed() { ShowBonusSpeed(false); }
    void StartAutoClick();
    void EndAutoClick();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    /// The base income, less what hunger or lack of sleep take off.
    int Income() const;
    int ShareOfBase(int percent) const { return monsterMainInfor.dollaUpOneSecond * percent / 100; }
    void Gain(Vec2 labelAt, Color color);
    void Tap();
    void ShowBonusSpeed(bool isOn);
    void GoToPet();
    /// Ends the go-to-pet tutorial while its hand still points here; its mask would leave nothing else to tap.
    void StopTeaching();

    void UpdateStateToilet(bool isDirty);
    void UpdateStateFood(bool isHungry);
    void UpdateStateSleepless(bool isSleepless);
    void UpdateStateDataWithSleeplessAndHungry();

    bool isStateHungryOld = false;
    bool isStateSleeplessOld = false;
    bool isTeaching_ = false;
};

}  // namespace wk
