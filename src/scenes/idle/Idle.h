#pragma once

namespace wk {

class ChooseMonsterMainUI;
class LeaderboardHomeIdleUI;
class Node;
class OfflineRewardPopup;
struct GameScene;

inline constexpr char kDollaIcon[] = "ui/icon/dolla";

/// The village with its idle game, and the three screens that open from it.
void BuildIdleHome(const GameScene& scene);

ChooseMonsterMainUI& BuildMonsterChooser(Node& screens, Node& background);
OfflineRewardPopup& BuildOfflineReward(Node& popups);
LeaderboardHomeIdleUI& BuildLeaderboard(Node& popups);

}  // namespace wk
