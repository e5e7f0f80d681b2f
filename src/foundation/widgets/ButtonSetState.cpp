/*
 * Applies one flag to several lists of parts, each with its own effect. Only the tint can take
 * time; everything else changes within the call.
 */
#include "foundation/widgets/ButtonSetState.h"

#include "engine/gfx/Graphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace wk {

void ButtonSetState::SetActive(bool isActive) {
    constexpr float kTintSeconds = 0.5f;
    constexpr float kDimmed = 0.5f;

    const Color tint = isActive ? colorActive : colorInActive;
    for (Graphic* image : imagesSetColor) {
        // An earlier tint still running would go on writing its colour over the new one.
        Tweens::Kill(*image);
        if (isChangeColorByTime) {
            Tweens::Tint(*image, tint, kTintSeconds).Real();
        } else {
            image->color = tint;
        }
    }
    if (isChangeStateInteractable) button->interactable = isActive;
    for (Node* object : objectsState) object->SetActive(isActive);
    for (Component* component : listComponent) component->SetEnabled(isActive);
    // Only the alpha is replaced, by 1 or 0.5, so any other alpha the graphic had is lost.
    for (Graphic* image : objectsImageFadeState) image->color.a = isActive ? 1 : kDimmed;
    for (Graphic* text : objectsTextFadeState) text->color.a = isActive ? 1 : kDimmed;
}

}  // namespace wk
