#pragma once

#include <array>

#include "data/AvatarUserDatas.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Image;
class InforHuman;

/// Pretends to search for an opponent, and makes one up.
class LobbyBattleMixUI : public UIBase {
public:
    /// Its parent grows in when the opponent has been found.
    Button* startButton = nullptr;
    Node* animationEnemyFindingObject = nullptr;
    InforHuman* userInfor = nullptr;
    /// The decoys of the search.
    std::array<Image*, AvatarUserDatas::kFewest> fakeAvatarImages{};
    InforHuman* enemyInfor = nullptr;
    Node* allObject = nullptr;

    void Show() override;

protected:
    void Awake() override;

private:
    void InitData();
    void RevealEnemy();
    void StartMatching();
};

}  // namespace wk
