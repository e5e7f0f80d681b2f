/*
 * Edits one line of text for whichever field holds the keyboard, a single holder kept in the run
 * state. `BeginEdit` takes the keyboard, `Type` applies the input, and `EndEdit` gives it back and
 * reports the text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/RunState.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace wk {
namespace {

struct Keyboard {
    Handle<InputField> holder;
};

}  // namespace

InputField* InputField::Focused() { return RunState<Keyboard>().holder; }

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    label->SetText(text_);
}

void InputField::BeginEdit() {
    RunState<Keyboard>().holder = this;
    // A line too long for the field shows where the typing goes.
    label->keepsEnd = true;
}

void InputField::EndEdit() {
    if (Focused() != this) return;
    // Let go before the callback runs, so that another `EndEdit` from inside it returns at once.
    RunState<Keyboard>().holder = nullptr;
    label->keepsEnd = false;
    label->SetText(text_);
    onEndEdit(text_);
}

void InputField::Type(const std::string& typed) {
    std::u32string letters = DecodeUtf8(text_);
    for (const char32_t letter : DecodeUtf8(typed.substr(0, typed.find('\n')))) {
        // Works on whole code points: typing "ab", a backspace and "c" into an empty field gives
        // "ac".
        if (letter == U'\b' && !letters.empty()) letters.pop_back();
        if (letter >= U' ' && (characterLimit == 0 || std::ssize(letters) < characterLimit)) letters += letter;
    }
    if (std::string changed = EncodeUtf8(letters); changed != text_) {
        SetText(std::move(changed));
        onValueChanged(text_);
    }
    if (typed.find('\n') != std::string::npos) EndEdit();
}

void InputField::Update() {
    // The cursor goes to the label alone; `text_` never holds it.
    if (Focused() == this) label->SetText(text_ + "|");
}

void InputField::OnDisable() {
    PointerHandler::OnDisable();
    EndEdit();
}

}  // namespace wk
