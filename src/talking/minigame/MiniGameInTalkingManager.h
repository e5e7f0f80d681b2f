#pragma once

#include "engine/scene/Singleton.h"

namespace wk {

class ChooseMiniGameTalkingUI;
class GymCompleteUI;
class GymMode;
class GymStageCompleteUI;
class GymUI;
class HitMouseManager;
class HitMouseUI;
class LoseMiniGamePopup;
class QuestNotificationPopup;

/// Holds the pet's mini games, which find each other's parts through it.
class MiniGameInTalkingManager : public Singleton<MiniGameInTalkingManager> {
public:
    /// The size of the hit-the-mouse field on a 9:16 screen.
    static constexpr float kFieldScale = 0.95f;

    HitMouseManager* hitMouseManager = nullptr;
    HitMouseUI* hitMouseUI = nullptr;
    GymMode* gymMode = nullptr;
    GymUI* gymUI = nullptr;
    GymCompleteUI* gymCompleteUI = nullptr;
    GymStageCompleteUI* gymStageCompleteUI = nullptr;
    QuestNotificationPopup* askQuitPopup = nullptr;
    LoseMiniGamePopup* loseMiniGamePopup = nullptr;
    ChooseMiniGameTalkingUI* chooseMiniGameTalkingUI = nullptr;

protected:
    void Awake() override;
};

inline MiniGameInTalkingManager& MiniGames() { return MiniGameInTalkingManager::Instance(); }

/// Offers an interstitial, fades to black, runs `close` and opens the pet's game room.
void LeaveForGameRoom(Callback close);
/// The same without the interstitial.
void FadeToGameRoom(Callback close);

}  // namespace wk
