#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace wk {

class AlbumManager;
class Animator;
class CharacterManager;
class StageInLandAlbum;
struct GameScene;

/// The album's map, its overlay and the sell popup. Comes after the screens that carry its badges.
void BuildAlbum(const GameScene& scene);

// The map's monsters draw in the world layer, in the order of their height; these stay in front of them all.
inline constexpr Sorting kStageSignSorting{SortingLayer::World, 100'000};
inline constexpr Sorting kCloudSorting{SortingLayer::World, 100'001};
inline constexpr Sorting kBinSorting{SortingLayer::World, 100'002};

/// The score's picture in texts.
inline constexpr const char* kScoreIcon = "ui/icon/star";

/// The sea, the islands and their stages, in `fit`, which shrinks with the canvas on a screen wider than 9:16 so
/// that the stages stay clear of the banner. Returns the areas in which monsters may stand.
std::vector<Node*> BuildAlbumMap(AlbumManager& album, Node& fit);
/// `look` is a skin of the skeleton "stage".
StageInLandAlbum& BuildDanceStage(Node& parent, int id, const std::string& look, Vec2 at);
CharacterManager& BuildMapMonster(Node& parent, AlbumManager& album, const std::vector<Node*>& grounds);
void BuildAlbumScreen(const GameScene& scene);
void BuildSellPopup(const GameScene& scene);

/// A place on the map whose children measure in pixels, for widgets.
Node& AddSign(Node& parent, std::string name, Vec2 at);
/// How long the album's counter and bin take to slide in or out.
inline constexpr float kSlideSeconds = 0.25f;

}  // namespace wk
