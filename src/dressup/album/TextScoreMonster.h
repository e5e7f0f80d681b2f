#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace wk {

class Text;

/// A score as the album writes it: the star, then "1,234".
std::string ScoreLabel(int score);

/// The score over a monster on the map.
class TextScoreMonster : public Component {
public:
    int score = 0;
    Text* scoreText = nullptr;
    Node* crownObject = nullptr;

    void SetData(int newScore);
    void SetState(bool isShown);
    /// No state shows the crown.
    void SetStateCrown(bool isCrowned);
};

}  // namespace wk
