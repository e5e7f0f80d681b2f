#pragma once

namespace wk {

class GameManager;
class Node;
class QuestNotificationPopup;

/// Where the reward popup's title ribbon lies. A screen that a reward often opens over, such as the share screen,
/// puts its own title there, so that the reward's covers it rather than stacking a step below it.
inline constexpr float kRewardedTitleY = 650;

/// The settings, and the four popups that every mode uses.
void BuildSharedPopups(Node& root, GameManager& game);

/// A yes-or-no popup, for a mode that keeps one of its own.
QuestNotificationPopup* BuildQuestion(Node& canvas);

}  // namespace wk
