#pragma once

#include <vector>

#include "engine/gfx/Painter.h"

namespace wk {

/// A part of a picture, stretched over a rectangle.
struct Patch {
    Rect source;
    Rect at;
};

/// The largest rectangle of that shape in the middle of `area`.
Rect FitInside(Vec2 shape, const Rect& area);
/// Maps one rectangle onto the other.
Affine Stretching(const Rect& from, const Rect& to);

/// Covers `area` with the picture's corners at their own size, shrunk only where they would not fit.
std::vector<Patch> NineSlice(const Picture& picture, const Rect& area);
/// Repeats the picture from the bottom left of `area`; the last tiles may reach past it.
std::vector<Patch> Tile(const Picture& picture, const Rect& area);

/// Triangles for the ink of the patches that lies inside `window`.
std::vector<MeshPoint> Triangulate(const Picture& picture, const std::vector<Patch>& patches, const Rect& window);
/// The part of the triangles that a clock's hand about `centre` sweeps in this fraction of a turn.
std::vector<MeshPoint> Sweep(const std::vector<MeshPoint>& triangles, Vec2 centre, float fraction);

}  // namespace wk
