/*
 * Declares the entry point that builds all of PvP, and the builders it calls for the single
 * pieces. Forward declarations are enough here, because the functions only take and return
 * references.
 */
#pragma once

namespace wk {

class CompletePvpUI;
class GameplayPvp;
class GameplayPvpUI;
class GiftPvpPopup;
class LobbyPvpUI;
class MatchingPvpUI;
class Node;
class RankCompletePvp;
class RankPvpUI;
class UnlockPvpPopup;
struct GameScene;

void BuildPvp(const GameScene& scene);

// Its pieces, each in a file of its own.
GameplayPvp& BuildPvpArena(Node& world);
GameplayPvpUI& BuildPvpBattleScreen(Node& screens);
LobbyPvpUI& BuildPvpLobby(Node& screens);
MatchingPvpUI& BuildPvpMatching(Node& screens);
CompletePvpUI& BuildPvpResult(Node& screens);
RankPvpUI& BuildPvpRanking(Node& screens);
RankCompletePvp& BuildPvpClimb(Node& screens);
GiftPvpPopup& BuildPvpGiftPopup(Node& popups);
UnlockPvpPopup& BuildPvpUnlockPopup(Node& popups);

}  // namespace wk
