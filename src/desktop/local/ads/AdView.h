#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace wk {

/// A canvas above the game that a local kit opens and closes.
class AdView {
public:
    /// From back to front.
    enum class Depth { Banner = -3, Collab, Rectangle, FullScreen = 1, Form };

    /// Replaces what it showed before.
    Node& Open(std::string name, Depth depth);
    void Close();
    bool IsOpen() const { return node_; }

private:
    Handle<Node> node_;
};

/// Stands the game still and silences it while its node is shown, as a phone does under a full-screen ad.
class CoversGame : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays a clip from the node, unless the player has switched the sounds off.
void PlayAdSound(Node& node, std::string_view clip);

}  // namespace wk
