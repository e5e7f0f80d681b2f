#pragma once

namespace wk {

class Node;
class TalkingManager;
class TalkingUI;
struct GameScene;

// The pieces of `BuildTalking`. The world comes first, because the rooms' controls reach into it.
void BuildPetWorld(const GameScene& scene, TalkingManager& pet);
void BuildPetScreen(Node& screens, TalkingManager& pet);
void BuildKitchen(TalkingUI& screen, const TalkingManager& pet);
void BuildGameRoom(TalkingUI& screen);
void BuildBathRoom(TalkingUI& screen, TalkingManager& pet);
void BuildBedRoom(TalkingUI& screen, const TalkingManager& pet);
void BuildFoodShop(Node& popups, TalkingManager& pet);
void BuildPetPopups(Node& popups, TalkingManager& pet);

}  // namespace wk
