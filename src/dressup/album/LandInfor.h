#pragma once

namespace wk {

class Node;
class Text;

/// One of the lands around the album's centre. It lies under a cloud until the placed monsters score enough.
class LandInfor {
public:
    int idLand = 0;
    int scoreUnlock = 0;
    /// The room for monsters that it adds.
    int monsterAdd = 0;
    Node* cloud = nullptr;
    /// On the cloud.
    Text* priceText = nullptr;
    /// Where monsters may stand.
    Node* boxColliderObject = nullptr;
    Node* stageLand = nullptr;

    /// Shows the land as it was saved. True when it is unlocked.
    bool SetDataInit();
    /// Unlocks the land, for good, when the total pays for it. True when it is unlocked.
    bool SetStateLand(int totalScore);

private:
    void SetGroundShown(bool isShown);
    void Reveal();

    bool isUnlock_ = false;
};

}  // namespace wk
