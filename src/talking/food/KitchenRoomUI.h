#pragma once

#include <array>

#include "data/FoodTalkingData.h"
#include "engine/scene/Component.h"

namespace wk {

class Button;
class CharacterManager;
class EventTrigger;
class Image;
class KitchenTutorial;
class Text;
class TriggerToObject;
struct FoodTalkingOwer;

/// The kitchen: a carousel of the owned food, from which the player drags to the pet's mouth.
/// With nothing owned it offers the video drink and the shop instead.
class KitchenRoomUI : public Component {
public:
    Button* foodShopButton = nullptr;
    Button* medicineEnergyButton = nullptr;
    Button* prevButton = nullptr;
    Button* nextButton = nullptr;
    Image* iconFoodImage = nullptr;
    EventTrigger* iconFoodEventTrigger = nullptr;
    /// Its parent shows only while there is some.
    Text* countFoodText = nullptr;
    Text* nameFoodText = nullptr;
    Node* adsObject = nullptr;
    /// On only while dragging; its target is the mouth.
    TriggerToObject* iconFoodTriggerToObject = nullptr;
    /// The way into the shop that the carousel offers while nothing is owned. Its name is "Shop".
    FoodTalkingInfor plusFoodInfor;
    /// Holds `monsterFoodCM`, which stands in for the icon of a made monster.
    Node* monsterFoodObjects = nullptr;
    CharacterManager* monsterFoodCM = nullptr;
    KitchenTutorial* tutorial = nullptr;

    int indexFoodOwer = 0;

    /// Redraws the carousel.
    void UpdateData();
    /// Moves on from the first position, the video drink's, when food is owned.
    void SetIndexFoodToFoodOwer();
    /// Stays on, or turns to, something that can be dragged. False when there is nothing.
    bool TurnToEdible();
    /// Takes one. The entry is gone afterwards if that was its last.
    void ReduceFood(FoodTalkingOwer& entry);

    /// The video drink's entry, which stays when it has run out. Null until the kitchen first opens.
    static FoodTalkingOwer* grimaceFoodOwer();
    /// The entry of the made monsters that wait to be eaten; null while there are none.
    static FoodTalkingOwer* monsterFoodOwer();
    /// What the carousel offers while nothing is owned: the video drink, then the shop.
    std::array<const FoodTalkingInfor*, 2> nullFoodTalkingInfors() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    int CarouselSize() const;
    /// Null while nothing is owned.
    FoodTalkingOwer* foodTalkingOwerCurrent() const;
    bool IsOnShopOffer() const;
    void Turn(int step);
    void ShowOffer();
    void ShowEntry(const FoodTalkingOwer& entry);
    void Press();
    void Release(bool isCanceled);
    void SetOverMouth(bool isOver);

    bool isAddListenerUpdatePosFinger = false;
    /// The dragged food is over the mouth.
    bool isPrepareEat = false;
};

}  // namespace wk
