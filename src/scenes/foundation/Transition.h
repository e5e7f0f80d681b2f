/*
 * Declares the one builder that puts the transition overlay on a canvas.
 */
#pragma once

namespace wk {

class Node;
class TransitionUI;

TransitionUI* BuildTransition(Node& canvas);

}  // namespace wk
