#pragma once

#include <string>

#include "engine/input/PointerHandler.h"

namespace wk {

class Text;

/// One line that the player types after tapping it. Enter, a tap elsewhere or hiding it ends the editing.
class InputField : public PointerHandler {
public:
    Text* label = nullptr;
    /// 0 sets no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void BeginEdit();
    void EndEdit();
    void Type(const std::string& typed);
    /// The field that has the keyboard, if any.
    static InputField* Focused();

    bool TakesPresses() const override { return true; }
    void OnPointerClick(const Touch&) override { BeginEdit(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::string text_;
};

}  // namespace wk
