#pragma once

namespace wk {

class GameManager;
class Node;

/// The places of the game scene in which each mode builds its part. Within one, what is built later lies on top.
struct GameScene {
    GameManager& game;
    /// For components that show nothing. They wake after the game manager.
    Node& managers;
    /// In world units, behind every screen.
    Node& world;
    /// A canvas for full screens.
    Node& screens;
    /// A canvas for the modes' popups: above the screens, below the tutorial mask and the shared popups.
    Node& popups;
};

void BuildGameScene(Node& root);

}  // namespace wk
