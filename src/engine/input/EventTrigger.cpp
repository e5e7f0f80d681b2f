/*
 * Decides whether a drag is kept by comparing how far it went sideways and up or down; a tie
 * counts as vertical.
 */
#include "engine/input/EventTrigger.h"

namespace wk {

bool EventTrigger::TakesDrag(const Touch& touch) const {
    const Vec2 way = touch.position - touch.start;
    const Drags direction = std::abs(way.x) > std::abs(way.y) ? Drags::Horizontal : Drags::Vertical;
    return drags == Drags::All || drags == direction;
}

}  // namespace wk
