/*
 * Splits a picture into patches, each pairing a source rectangle with a target one, and turns them
 * into a flat list of triangle corners that carry both positions. NineSlice or Tile makes the
 * patches, Triangulate clips them to the ink and a window, and Sweep can then trim the triangles
 * to a clock-like wedge. The functions share no state, and triangles are stored as three
 * consecutive points.
 */
#include "engine/gfx/Patches.h"

#include <array>

namespace wk {
namespace {

using Polygon = std::vector<MeshPoint>;

/// The part of a convex polygon on the side of the line through `origin` that `normal` points to.
Polygon Cut(const Polygon& polygon, Vec2 origin, Vec2 normal) {
    // Walks the edges in order, keeping the corners on the wanted side and adding a point wherever
    // an edge crosses the line. A corner exactly on the line counts as kept.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MeshPoint& from = polygon[i];
        const MeshPoint& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Dot(from.at - origin, normal);
        const float toSide = Dot(to.at - origin, normal);
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        // The two sides differ in sign here, so the divisor is not zero. Distances of 3 and -1
        // give t = 0.75.
        const float t = fromSide / (fromSide - toSide);
        kept.push_back({Lerp(from.at, to.at, t), Lerp(from.source, to.source, t)});
    }
    return kept;
}

void AddFan(std::vector<MeshPoint>& triangles, const Polygon& polygon) {
    // All triangles share the first corner, which is only right for a convex polygon. Five corners
    // give three triangles, and fewer than three give none.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

std::array<Vec2, 4> SliceLines(const Rect& rect, const Borders& borders, float scale) {
    return {rect.min, rect.min + Vec2{borders.left, borders.bottom} * scale,
            rect.max - Vec2{borders.right, borders.top} * scale, rect.max};
}

Rect Cell(const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// Borders that meet leave no middle to stretch, so the line where they meet is stretched instead.
Rect WithSomeArea(const Rect& source) {
    // Triangulate divides by the source size when it stretches a patch, so neither side may be
    // zero.
    constexpr float kThinnest = 0.5f;
    const Vec2 size = source.Size();
    return Rect::Around(source.Centre(), {std::max(size.x, kThinnest), std::max(size.y, kThinnest)});
}

}  // namespace

Rect FitInside(Vec2 shape, const Rect& area) {
    // The tighter axis decides: a 200 by 100 shape in a 100 by 100 area gets min(0.5, 1) and
    // becomes 100 by 50.
    return Rect::Around(area.Centre(), shape * std::min(area.Size().x / shape.x, area.Size().y / shape.y));
}

Affine Stretching(const Rect& from, const Rect& to) {
    // `from` needs a width and a height, as both are divisors.
    const Vec2 scale{to.Size().x / from.Size().x, to.Size().y / from.Size().y};
    return Affine::Of(to.min - from.min * scale, 0, scale);
}

std::vector<Patch> NineSlice(const Picture& picture, const Rect& area) {
    const Borders& borders = picture.slice;
    const auto room = [](float length, float needed) { return needed > length ? length / needed : 1; };
    // One scale serves both axes, so corners keep their proportions. Borders of 30 and 30 in a
    // width of 40 shrink by 40 / 60 to about 20 each.
    const float scale =
        std::min(room(area.Size().x, borders.left + borders.right), room(area.Size().y, borders.top + borders.bottom));
    const auto source = SliceLines(picture.bounds, borders, 1);
    const auto at = SliceLines(area, borders, scale);
    std::vector<Patch> patches;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Patch patch{WithSomeArea(Cell(source, column, row)), Cell(at, column, row)};
            // With all borders 0 only the middle cell has area, so a plain picture yields a single
            // patch.
            if (!patch.at.IsEmpty()) patches.push_back(patch);
        }
    }
    return patches;
}

std::vector<Patch> Tile(const Picture& picture, const Rect& area) {
    const Vec2 size = picture.bounds.Size();
    // Each corner is computed from the indices, so neighbouring tiles share exactly the same edge
    // and no error builds up. The picture's size must be positive for the loops to reach the far
    // edge.
    const auto corner = [&](int column, int row) { return area.min + size * Vec2{column, row}; };
    std::vector<Patch> patches;
    for (int row = 0; corner(0, row).y < area.max.y; ++row) {
        for (int column = 0; corner(column, 0).x < area.max.x; ++column) {
            patches.push_back({picture.bounds, {corner(column, row), corner(column + 1, row + 1)}});
        }
    }
    return patches;
}

std::vector<MeshPoint> Triangulate(const Picture& picture, const std::vector<Patch>& patches, const Rect& window) {
    std::vector<MeshPoint> triangles;
    triangles.reserve(patches.size() * 6);
    for (const Patch& patch : patches) {
        // Ink is known in source pixels, so it is carried through the patch's own stretch before
        // clipping.
        const Rect ink = Stretching(patch.source, patch.at).Bounds(picture.ink);
        const Rect shown = patch.at.Intersection(ink).Intersection(window);
        if (shown.IsEmpty()) continue;
        const Affine toSource = Stretching(patch.at, patch.source);
        const Vec2 topLeft{shown.min.x, shown.max.y};
        const Vec2 bottomRight{shown.max.x, shown.min.y};
        // Two triangles that share the diagonal from min to max, both counter-clockwise with y up.
        for (const Vec2 at : {shown.min, bottomRight, shown.max, shown.min, shown.max, topLeft}) {
            triangles.push_back({at, toSource.Point(at)});
        }
    }
    return triangles;
}

std::vector<MeshPoint> Sweep(const std::vector<MeshPoint>& triangles, Vec2 centre, float fraction) {
    std::vector<MeshPoint> swept;
    // Half a turn at a time, so that each wedge is convex.
    for (const float start : {0.0f, 0.5f}) {
        if (fraction <= start) break;
        const Vec2 afterStart = DirectionOf(-360 * start);
        // The end normal is negated to keep what lies before the hand. A fraction of 0.75 gives
        // one wedge from 0 to 0.5 and another from 0.5 to 0.75.
        const Vec2 beforeEnd = -DirectionOf(-360 * std::min(fraction, start + 0.5f));
        // The step of three relies on the point count being a multiple of three.
        for (auto first = triangles.begin(); first != triangles.end(); first += 3) {
            AddFan(swept, Cut(Cut({first, first + 3}, centre, afterStart), centre, beforeEnd));
        }
    }
    return swept;
}

}  // namespace wk
