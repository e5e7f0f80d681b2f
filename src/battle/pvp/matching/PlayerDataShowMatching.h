#pragma once

#include <vector>

#include "dressup/monster/MonsterData.h"
#include "engine/scene/Component.h"

namespace wk {

class CharacterManager;
class Image;
class Text;
struct PlayerInforRankingData;

/// A player's card on the matching screen.
class PlayerDataShowMatching : public Component {
public:
    Image* avatarImage = nullptr;
    Image* flagImage = nullptr;
    Text* nameText = nullptr;
    Text* powerText = nullptr;
    CharacterManager* characterManager = nullptr;
    /// What stands elsewhere on the screen but comes and goes with the card.
    std::vector<Node*> refsObject;

    /// `monster` may be null.
    void SetData(const PlayerInforRankingData& row, const MonsterRef& monster, int power);

protected:
    void OnEnable() override { ShowRefs(true); }
    void OnDisable() override { ShowRefs(false); }

private:
    void ShowRefs(bool isShown) const;
};

}  // namespace wk
