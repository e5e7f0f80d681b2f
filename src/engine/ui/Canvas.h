#pragma once

#include "engine/scene/Node.h"

namespace wk {

/// Makes its node cover the screen and measure in canvas pixels. The node's sorting says where it draws.
class Canvas : public UnitsMarker {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// The side of the screen that keeps its reference length. It starts as the one that shows the whole reference.
    bool matchesHeight = false;

    static Canvas& Make(Node& parent, std::string name, Sorting sorting);
    /// Fits every canvas to the camera now; each also does so by itself once a frame.
    static void ForceUpdateCanvases();

    float PixelSize() const override { return 1; }

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

/// How many of the node's own units one canvas pixel measures: 1 in the interface, 1/192 in the world.
float PixelSizeAt(const Node& node);

/// Marks a node inside a canvas whose children measure in world units, so that sprites and skeletons can stand there.
class WorldUnits : public UnitsMarker {
public:
    float PixelSize() const override { return 1 / kPixelsPerUnit; }
};

/// The opposite: marks a node in the world whose children measure in canvas pixels, so that widgets can stand there.
class PixelUnits : public UnitsMarker {
public:
    float PixelSize() const override { return 1; }
};

}  // namespace wk
