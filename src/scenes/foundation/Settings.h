/*
 * Declares the call that adds the settings popup to a canvas.
 */
#pragma once

namespace wk {

class GameManager;
class Node;

void BuildSettings(Node& canvas, GameManager& game);

}  // namespace wk
