#pragma once

namespace wk {

class MiniGameInTalkingManager;
struct GameScene;

/// The chooser, hit-the-mouse, the gym and the muscle contest. Build it after the pet.
void BuildMiniGames(const GameScene& scene);

void BuildHitMouseField(const GameScene& scene, MiniGameInTalkingManager& games);
void BuildHitMouseScreens(const GameScene& scene, MiniGameInTalkingManager& games);
void BuildGym(const GameScene& scene, MiniGameInTalkingManager& games);
void BuildGymResults(const GameScene& scene, MiniGameInTalkingManager& games);

}  // namespace wk
