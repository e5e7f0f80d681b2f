#pragma once

#include "engine/tween/Tween.h"
#include "talking/gym/GymClaimPopup.h"
#include "talking/gym/GymMode.h"

namespace wk {

class Image;
class Text;

/// The result of a workout. It holds the game still and counts the experience up before the coins can be claimed.
class GymCompleteUI : public GymClaimPopup {
public:
    GymCompleteUI();

    Text* repsCountText = nullptr;
    Text* coinText = nullptr;
    Text* levelNumberText = nullptr;
    Text* maxText = nullptr;
    Text* levelUpText = nullptr;
    Image* processingEXPLevelImage = nullptr;

    void ShowWithData(int repsCount, int coin, float expAdd);
    void Show() override;
    void Hide() override;

protected:
    void CallShowed() override;
    void Claimed() override;

private:
    void DrawLevel();
    Tween FillBar(float experience);
    Routine GainExperience();

    int repsCount_ = 0;
    float expAdd_ = 0;
    /// Stored as the result shows; the bar fills up to it.
    GymMode::Progress gained_;
};

}  // namespace wk
