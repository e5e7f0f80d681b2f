#pragma once

namespace wk {

class GameManager;
class Node;
class QuestNotificationPopup;

/// The settings, and the four popups that every mode uses.
void BuildSharedPopups(Node& root, GameManager& game);

/// A yes-or-no popup, for a mode that keeps one of its own.
QuestNotificationPopup* BuildQuestion(Node& canvas);

}  // namespace wk
