#pragma once

#include <vector>

#include "talking/gym/GymClaimPopup.h"

namespace wk {

class Image;
class Picture;
class Text;

/// The result of the muscle contest.
class GymStageCompleteUI : public GymClaimPopup {
public:
    GymStageCompleteUI();

    /// What a score earns on the podium.
    struct Trophy {
        int fromScore = 0;
        const Picture* picture = nullptr;
    };

    Text* scoreText = nullptr;
    Text* coinText = nullptr;
    Image* trophyImage = nullptr;
    /// From the lowest score up; the last one that the score reaches is shown.
    std::vector<Trophy> trophies;

    /// `count` counts the coins, stored when the contest began.
    void ShowWithData(int score, int coin, Callback count);
    /// Goes back to the gym's first view.
    void Hide() override;

protected:
    void Claimed() override { Hide(); }

private:
    void ShowTrophy(int score);
};

}  // namespace wk
