#pragma once

namespace wk {

class BattleMixManager;
class Node;

struct GameScene;

void BuildDuel(const GameScene& scene);
/// The duel's stage and its end screen.
void BuildDuelStage(Node& screens, BattleMixManager& duel);

}  // namespace wk
