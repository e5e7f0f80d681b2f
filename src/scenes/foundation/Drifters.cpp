/*
 * Walls in a box with four static colliders, then puts a weightless round body at each start and
 * lets MoveForce drive it about inside.
 */
#include "scenes/foundation/Drifters.h"

#include "engine/physics/Rigidbody2D.h"
#include "foundation/view/BackgroundAmongUs.h"
#include "foundation/view/MoveForce.h"
#include "scenes/kit/Kit.h"

namespace wk {

void BuildDrifters(Node& sky, const DriftOptions& options) {
    const auto collide = [&options](Node& node, Shape2D shape) {
        auto& collider = node.Add<Collider2D>(std::move(shape));
        collider.layer = options.layer;
        // One mask serves both ways, so figures bounce off the walls and off one another.
        collider.collidesWith = options.layer;
        collider.bounciness = 0.3f;
    };
    // Each wall is the box itself, moved over by its own size.
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        const Vec2 size = options.box.Size();
        collide(sky.AddChild("wall"), Shape2D::Box(Rect::Around(options.box.Centre() + side * size, size)));
    }
    Node* figures = ui::Group(sky, "figures");
    sky.Add<BackgroundAmongUs>().amongusParent = figures;
    for (std::size_t index = 0; index < options.starts.size(); ++index) {
        Node& drifter = *ui::Group(figures, "drifter", {.at = options.starts[index]});
        // The drawing gets a child node of its own, apart from the physics. `dress` must be set
        // whenever there are starts, as calling an empty std::function throws.
        options.dress(*ui::Group(drifter, "look"), index);
        drifter.Add<Rigidbody2D>().gravityScale = 0;
        collide(drifter, Shape2D::Circle(0.5f));
        drifter.Add<MoveForce>().speed = 30;
    }
}

}  // namespace wk
