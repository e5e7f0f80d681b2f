#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/input/PointerHandler.h"

namespace wk {

/// Turns what the host feeds in into this frame's touches, and hands each finger to its handlers.
class InputSystem {
public:
    struct Message {
        enum class Kind { Press, Move, Release, Wheel, Text } kind;
        int finger = 0;
        Vec2 screen;
        float notches = 0;
        std::string text;
    };

    std::deque<Message> queue;
    std::vector<Touch> touches;
    Vec2 pointer;
    bool isMultiTouch = true;

    void Update();
    void CancelAll();
    void Capture(int finger, PointerHandler& handler);
    /// Cancels what this handler holds.
    void Drop(const PointerHandler& handler);

private:
    struct Grip {
        Handle<Node> hit;
        Handle<PointerHandler> press;
        Handle<PointerHandler> drag;
        bool isDragDecided = false;
    };

    Touch* Find(int finger);
    /// False when the message has to wait for the next frame.
    bool Take(const Message& message);
    void Begin(const Touch& touch);
    void Continue(const Touch& touch);
    void End(const Touch& touch);
    void Hold(const Touch& touch, PointerHandler& handler, bool drags);

    std::map<int, Grip> grips_;
};

}  // namespace wk
