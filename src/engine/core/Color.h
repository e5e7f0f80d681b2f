/*
 * Defines a colour and its arithmetic for tinting and blending, usable in constant expressions;
 * nothing is clamped.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace wk {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xff8000 gives red 1, green 128 / 255 and blue 0. Bits above the lowest 24 are ignored.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Color, Color) = default;
    // White leaves the other colour unchanged; alpha multiplies too.
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

// Blending towards `kClear` darkens as well as fades, because its colour channels are 0.
constexpr Color Lerp(Color p, Color q, float t) {
    return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace wk
