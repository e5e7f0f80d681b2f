/*
 * Declares the league screen, whose podium and list are both refilled by UpdateData whenever Show
 * goes through.
 */
#pragma once

#include <array>

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class ControllEndhancedListRanking;
class Image;
class Text;

/// The league's podium and the rows around the user.
class RankPvpUI : public UIBase {
public:
    struct PodiumPlace {
        Node* object = nullptr;
        Image* avatarImage = nullptr;
        Image* flagImage = nullptr;
        Text* nameText = nullptr;
        Text* cupText = nullptr;
    };

    ControllEndhancedListRanking* controllEndhanced = nullptr;
    // Place 0 takes the first row of the sorted list; a place without a row has its object
    // switched off.
    std::array<PodiumPlace, 3> podium;
    Button* backButton = nullptr;

    void Show() override;
    void UpdateData();

protected:
    void Awake() override;
};

}  // namespace wk
