#pragma once

namespace wk {

class SkeletonAnimation;
class SlotStateSkeleton;
struct GameScene;

/// The talking pet: its world, its screen and its popups.
void BuildTalking(const GameScene& scene);
/// The switch that makes a main monster look unwashed.
SlotStateSkeleton& AddDirt(SkeletonAnimation& mainMonster);

}  // namespace wk
