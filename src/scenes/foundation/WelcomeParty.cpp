/*
 * Places three figures with shadows; a shadow is a separate image, so it stays on the ground while
 * its figure bobs.
 */
#include "scenes/foundation/WelcomeParty.h"

#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {

void BuildWelcomeParty(Node& parent) {
    const auto stand = [&parent](std::size_t figure, Vec2 at, float side, float period) {
        ui::Image(
            parent, "shadow", "fx/bit/dot",
            {.at = at - Vec2{0, side * 0.45f}, .size = {side * 0.8f, side * 0.16f}, .color = ui::kInk.WithAlpha(0.2f)})
            ->preserveAspect = false;
        Image* image = ui::Image(parent, "figure", kLittleFigures.at(figure), {.at = at, .size = {side, side}});
        ui::Bob(image, 14, period);
        ui::Sway(image, 5, 2 * period);
    };
    stand(1, {-320, -40}, 300, 0.62f);
    stand(2, {320, -40}, 300, 0.7f);
    // Last, so that the big one stands in front: it reaches x -220, overlapping its neighbour's
    // edge at -170.
    stand(0, {}, 440, 0.55f);
}

}  // namespace wk
