#pragma once

namespace wk {

class GameManager;
class Node;

/// The settings, and the four popups that every mode uses.
void BuildSharedPopups(Node& root, GameManager& game);

}  // namespace wk
