#pragma once

#include "talking/gym/GymClaimPopup.h"

namespace wk {

class Text;

/// The result of the muscle contest.
class GymStageCompleteUI : public GymClaimPopup {
public:
    GymStageCompleteUI();

    Text* scoreText = nullptr;
    Text* coinText = nullptr;

    void ShowWithData(int score, int coin);
    /// Goes back to the gym's first view.
    void Hide() override;

protected:
    void Claimed() override { Hide(); }
};

}  // namespace wk
