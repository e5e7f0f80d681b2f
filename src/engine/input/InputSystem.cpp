/*
 * Turns queued host messages into touches and routes each finger to handlers found by walking up
 * from the node it hit. Update first drains the queue into `touches`, then runs Begin, Continue
 * and End for each finger. A grip per finger remembers the hit node and which handlers hold the
 * press and the drag. Handlers may call back into Capture, CancelAll or Drop at any step, so roles
 * are checked again after they are told something.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/RunState.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/ui/InputField.h"

namespace wk {
namespace {

constexpr float kDragThreshold = 24 / kPixelsPerUnit;

// Starts at the node itself and climbs to the root, so the nearest live handler that accepts wins.
// A null node gives null.
PointerHandler* NearestHandler(Node* node, const std::function<bool(PointerHandler&)>& accepts) {
    for (; node; node = node->Parent()) {
        for (PointerHandler* handler : node->GetAll<PointerHandler>()) {
            if (handler->IsLive() && accepts(*handler)) return handler;
        }
    }
    return nullptr;
}

Touch Canceled(Touch touch) {
    touch.phase = TouchPhase::Canceled;
    return touch;
}

/// Takes a handler out of its role before telling it, as it may react by changing who holds the finger.
void Dismiss(Handle<PointerHandler>& role, void (PointerHandler::*tell)(const Touch&), const Touch& touch) {
    if (PointerHandler* handler = std::exchange(role, nullptr)) (handler->*tell)(touch);
}

InputSystem& System() { return Service<InputSystem>(); }

}  // namespace

void InputSystem::Update() {
    // Touches that ended stay listed until here, which gives the game one frame to see them.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    while (!queue.empty() && Take(queue.front())) queue.pop_front();
    if (!touches.empty()) pointer = touches.front().position;

    // Walks a copy, so what handlers do to `touches` meanwhile does not disturb the loop.
    for (const Touch& touch : std::vector(touches)) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
        // A finger that moved and lifted within one frame gets its last drag before its end.
        if (touch.delta != Vec2{}) Continue(touch);
        if (!touch.IsDown()) End(touch);
    }
}

Touch* InputSystem::Find(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

bool InputSystem::Take(const Message& message) {
    using Kind = Message::Kind;
    const Vec2 world = Camera::Main().ScreenToWorld(message.screen);
    Touch* touch = Find(message.finger);
    switch (message.kind) {
        case Kind::Press:
            // A press for a finger already down is dropped. If that finger lifted this frame, the
            // press waits until the old touch has been removed.
            if (touch) return touch->IsDown();
            if (isMultiTouch || touches.empty()) touches.push_back({message.finger, TouchPhase::Began, world, world});
            break;
        case Kind::Move:
        case Kind::Release:
            if (!touch || !touch->IsDown()) break;
            // However quick the tap, the game sees the finger down where it landed for one frame.
            if (touch->phase == TouchPhase::Began) return false;
            touch->phase = message.kind == Kind::Move ? TouchPhase::Moved : TouchPhase::Ended;
            // Several moves in one frame add up: from 0 to 3 and then to 5 gives a delta of 3 + 2
            // = 5.
            if (message.kind == Kind::Move) touch->delta += world - std::exchange(touch->position, world);
            break;
        case Kind::Wheel:
            // OnWheel itself serves as the test, so the climb stops at the first handler that
            // returns true.
            NearestHandler(HitTest(world),
                           [&](PointerHandler& handler) { return handler.OnWheel(world, message.notches); });
            break;
        case Kind::Text:
            if (InputField* field = InputField::Focused()) field->Type(message.text);
            break;
    }
    return true;
}

void InputSystem::Begin(const Touch& touch) {
    Node* hit = HitTest(touch.position);
    grips_[touch.id] = {.hit = hit};
    PointerHandler* handler = PressHandlerOf(hit);
    // A press anywhere but on the focused field ends its editing. That may change the handler's
    // state, so it is checked for being live afterwards.
    if (InputField* field = InputField::Focused(); field && field != handler) field->EndEdit();
    if (handler && handler->IsLive()) Hold(touch, *handler, handler->DragsAtOnce());
}

void InputSystem::Hold(const Touch& touch, PointerHandler& handler, bool drags) {
    Grip& grip = grips_[touch.id];
    // The role is set before the handler is told, so that a Drop or Capture from within
    // OnPointerDown finds it. If the handler lost the press that way, no drag begins.
    grip.press = &handler;
    grip.isDragDecided = drags;
    handler.OnPointerDown(touch);
    if (!drags || grip.press.Get() != &handler) return;
    grip.drag = &handler;
    handler.OnBeginDrag(touch);
}

void InputSystem::Continue(const Touch& touch) {
    Grip& grip = grips_[touch.id];
    // The choice is made once per grip. If nobody takes the drag, the press stays and can still
    // become a click.
    if (!grip.isDragDecided && Distance(touch.start, touch.position) > kDragThreshold) {
        grip.isDragDecided = true;
        PointerHandler* taker =
            NearestHandler(grip.hit, [&](PointerHandler& handler) { return handler.TakesDrag(touch); });
        if (!taker) return;
        // Losing the press here also rules out a click when the finger lifts.
        if (taker != grip.press) Dismiss(grip.press, &PointerHandler::OnPointerUp, Canceled(touch));
        grip.drag = taker;
        taker->OnBeginDrag(touch);
    }
    // Checked again, as OnBeginDrag may have made the handler give up the drag.
    if (grip.drag) grip.drag->OnDrag(touch);
}

void InputSystem::End(const Touch& touch) {
    Grip& grip = grips_[touch.id];
    // A copy, because Dismiss empties the grip's own handle before the click is sent.
    const Handle<PointerHandler> pressed = grip.press;
    // Decided before any handler is told, since their reactions could change what lies under the
    // finger. A drag does not prevent the click if its handler still holds the press.
    const bool isClick =
        touch.phase == TouchPhase::Ended && pressed && PressHandlerOf(HitTest(touch.position)) == pressed;
    Dismiss(grip.drag, &PointerHandler::OnEndDrag, touch);
    Dismiss(grip.press, &PointerHandler::OnPointerUp, touch);
    if (isClick && pressed && pressed->IsLive()) pressed->OnPointerClick(touch);
}

void InputSystem::CancelAll() {
    // Messages still waiting are dropped too, so nothing queued before the cancel takes effect.
    queue.clear();
    for (Touch& touch : touches) {
        if (!touch.IsDown()) continue;
        touch.phase = TouchPhase::Canceled;
        End(touch);
    }
}

void InputSystem::Capture(int finger, PointerHandler& handler) {
    const Touch* touch = Find(finger);
    if (!touch) return;
    // Only a cancelled copy goes to the former holders, so they get no click and the finger itself
    // stays down for the new one.
    End(Canceled(*touch));
    Hold(*touch, handler, true);
}

void InputSystem::Drop(const PointerHandler& handler) {
    for (const Touch& touch : touches) {
        Grip& grip = grips_[touch.id];
        // The drag ends before the press, in the same order as in End.
        if (grip.drag.Get() == &handler) Dismiss(grip.drag, &PointerHandler::OnEndDrag, Canceled(touch));
        if (grip.press.Get() == &handler) Dismiss(grip.press, &PointerHandler::OnPointerUp, Canceled(touch));
    }
}

PointerHandler* PressHandlerOf(Node* node) {
    return NearestHandler(node, [](PointerHandler& handler) { return handler.TakesPresses(); });
}

void PointerHandler::Capture(int finger) { System().Capture(finger, *this); }
// Closes any open press or drag, which keeps downs and ups paired when a handler is disabled.
void PointerHandler::OnDisable() { System().Drop(*this); }

namespace Input {

using Kind = InputSystem::Message::Kind;

std::span<const Touch> Touches() { return System().touches; }
Vec2 PointerPosition() { return System().pointer; }
void SetMultiTouch(bool isEnabled) { System().isMultiTouch = isEnabled; }
bool WantsText() { return InputField::Focused() != nullptr; }
void Press(int finger, Vec2 screen) { System().queue.push_back({Kind::Press, finger, screen}); }
void Move(int finger, Vec2 screen) { System().queue.push_back({Kind::Move, finger, screen}); }
void Release(int finger) { System().queue.push_back({Kind::Release, finger}); }
// Acts at once, unlike the calls around it that only queue a message.
void CancelAll() { System().CancelAll(); }
void Wheel(Vec2 screen, float notches) { System().queue.push_back({Kind::Wheel, 0, screen, notches}); }
void Type(const std::string& text) { System().queue.push_back({.kind = Kind::Text, .text = text}); }

}  // namespace Input
}  // namespace wk
