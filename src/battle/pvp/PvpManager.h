#pragma once

#include "battle/pvp/league/PvpLeague.h"
#include "data/SkillPvpData.h"
#include "engine/scene/Singleton.h"

namespace wk {

class CompletePvpUI;
class GameplayPvp;
class GameplayPvpUI;
class GiftPvpPopup;
class LobbyPvpUI;
class MatchingPvpUI;
class RankCompletePvp;
class RankPvpUI;
class UnlockPvpPopup;

/// The hub of PvP: its screens, its skills, its league, and the check that guards the way in.
class PvpManager : public Singleton<PvpManager> {
public:
    const SkillPvpData skillPvpData = SkillPvpData::Load();
    const SkillPvpInfor& boomSkillPvpInfor = skillPvpData.First(NameSkillPvpInfor::Boom);
    const SkillPvpInfor& healthSkillPvpInfor = skillPvpData.First(NameSkillPvpInfor::Health);

    LobbyPvpUI* lobbyPvpUI = nullptr;
    RankPvpUI* rankPvpUI = nullptr;
    RankCompletePvp* rankCompletePvp = nullptr;
    MatchingPvpUI* matchingPvpUI = nullptr;
    GameplayPvpUI* gameplayPvpUI = nullptr;
    CompletePvpUI* completePvpUI = nullptr;
    UnlockPvpPopup* unlockPvpPopup = nullptr;
    GameplayPvp* gameplayPvp = nullptr;
    GiftPvpPopup* giftPvpPopup = nullptr;
    Node* timingPlayModePvpObject = nullptr;

    PvpLeague league;

    void InitData();
    /// Tells whether a public page can be fetched. If not, the player is told so and every PvP screen closes.
    void CheckConnection(std::function<void(bool isConnected)> callback);

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleNoConnection();
};

inline PvpManager& Pvp() { return PvpManager::Instance(); }

}  // namespace wk
