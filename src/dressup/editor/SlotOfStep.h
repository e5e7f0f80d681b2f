#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace wk {

class Text;

enum class StateSlotOfStep { Done, Showing, Pending };

/// The label of one of the editor's steps.
class SlotOfStep : public Component {
public:
    /// Shown while the step is the current one.
    std::vector<Node*> objectOnPicks;
    Node* tickOBject = nullptr;
    Text* nameText = nullptr;
    StateSlotOfStep stateSlotOfStep = StateSlotOfStep::Pending;

    /// `name` is that of a `TypeOfBody`.
    void SetData(std::string_view name);
    void SetState(StateSlotOfStep state);

protected:
    void Awake() override;

private:
    void ShowName();

    std::string nameSlot_;
};

}  // namespace wk
