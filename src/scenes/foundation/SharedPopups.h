#pragma once

namespace wk {

class GameManager;
class Node;
class QuestNotificationPopup;

/// Where the reward popup's title ribbon lies. A screen that a reward often opens over, such as the share screen,
/// puts its own title there, so that the reward's covers it rather than stacking a step below it.
inline constexpr float kRewardedTitleY = 650;
/// The width and the top of the coin offer's panel. The food shop, which it often opens over, has the same, so that the
/// offer's ribbon and close button cover the shop's rather than showing a step below them.
inline constexpr float kEarnCoinsWidth = 990;
inline constexpr float kEarnCoinsTop = 710;

/// The settings, and the four popups that every mode uses.
void BuildSharedPopups(Node& root, GameManager& game);

/// A yes-or-no popup, for a mode that keeps one of its own.
QuestNotificationPopup* BuildQuestion(Node& canvas);

}  // namespace wk
