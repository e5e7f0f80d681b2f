#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace wk::ui {

inline constexpr Color kInk = Color::Hex(0x2b1a4d);
inline constexpr Color kCream = Color::Hex(0xfff3d6);
/// A hollow in a cream panel, behind lists and values.
inline constexpr Color kSand = Color::Hex(0xf3ddb0);
/// Behind counters that stand on a background.
inline constexpr Color kSmoke = kInk.WithAlpha(0.6f);
inline constexpr Color kDim = Color::Hex(0x150a2e, 0.72f);

/// A colour with its shade.
struct Paint {
    Color face;
    Color lip;
};

/// Goes on.
inline constexpr Paint kGreen{Color::Hex(0x5be06b), Color::Hex(0x27a844)};
/// Neutral.
inline constexpr Paint kBlue{Color::Hex(0x38b6ff), Color::Hex(0x1f86dd)};
/// Pays.
inline constexpr Paint kGold{Color::Hex(0xffc93c), Color::Hex(0xf29a1f)};
// Modes.
inline constexpr Paint kPink{Color::Hex(0xff6fa8), Color::Hex(0xd9407f)};
inline constexpr Paint kViolet{Color::Hex(0x9b7bff), Color::Hex(0x6f4bd8)};
/// Closes or refuses.
inline constexpr Paint kRed{Color::Hex(0xff5d6c), Color::Hex(0xd1304a)};
inline constexpr Paint kGrey{Color::Hex(0xb9aed0), Color::Hex(0x8a7ea8)};

inline constexpr Vec2 kTouchSize{144, 144};
/// The bottom of the screen that stays free of controls.
inline constexpr float kBannerHeight = 150;

inline constexpr Anchors kCentre{{0.5f, 0.5f}};
inline constexpr Anchors kTop{{0.5f, 1}};
inline constexpr Anchors kBottom{{0.5f, 0}};
inline constexpr Anchors kLeft{{0, 0.5f}};
inline constexpr Anchors kRight{{1, 0.5f}};
inline constexpr Anchors kTopLeft{{0, 1}};
inline constexpr Anchors kTopRight{{1, 1}};
inline constexpr Anchors kBottomLeft{{0, 0}};
inline constexpr Anchors kBottomRight{{1, 0}};
// With these, `size` is added to the stretched span.
inline constexpr Anchors kStretch{{0, 0}, {1, 1}};
inline constexpr Anchors kAlongTop{{0, 1}, {1, 1}};
inline constexpr Anchors kAlongBottom{{0, 0}, {1, 0}};
inline constexpr Anchors kFullHeight{{0.5f, 0}, {0.5f, 1}};

}  // namespace wk::ui
