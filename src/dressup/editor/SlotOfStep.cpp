/*
 * Labels one editor step and marks it as done, current or still to come. The untranslated name is
 * kept, so that a change of language can write the label again.
 */
#include "dressup/editor/SlotOfStep.h"

#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/settings/LanguageUI.h"

namespace wk {
namespace {

constexpr float kTickSeconds = 0.2f;

}  // namespace

void SlotOfStep::Awake() { Game().languageUI->callbackLanguageChange.Add(this, &SlotOfStep::ShowName); }

void SlotOfStep::SetData(std::string_view name) {
    // The result is the key for Translate; the test ignores case, so "Acc" and "ACC" both become
    // "Accessory".
    nameSlot_ = ToUpper(name) == "ACC" ? "Accessory" : name;
    ShowName();
}

void SlotOfStep::SetState(StateSlotOfStep state) {
    stateSlotOfStep = state;
    for (Node* highlight : objectOnPicks) highlight->SetActive(state == StateSlotOfStep::Showing);
    tickOBject->SetActive(state == StateSlotOfStep::Done);
    if (state == StateSlotOfStep::Showing) {
        tickOBject->SetScale(0);
        Tweens::Scale(*tickOBject, 1, kTickSeconds);
    }
}

void SlotOfStep::ShowName() {
    // The language can change before SetData has given a name.
    if (!nameSlot_.empty()) nameText->SetText(ToUpper(Translate(nameSlot_)));
}

}  // namespace wk
