#pragma once

namespace wk {

class Node;
struct GameScene;

inline constexpr char kAdTestScene[] = "TestNativeAds";

/// The ad controllers, which outlive every scene. Nothing starts until the consent controller is switched on.
void BuildAdServices();
/// The bottom native panel and the audio logo's corners. It comes after the modes.
void BuildAdPlaces(const GameScene& scene);
/// Five buttons for trying the ads.
void BuildAdTestScene(Node& root);

}  // namespace wk
