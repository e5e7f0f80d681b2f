/*
 * Both setters apply the state before they raise their own event, so a listener already finds
 * `isState` and the pictures changed; a tap takes the path of `SetState`.
 */
#include "foundation/settings/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace wk {

void Toggle::Awake() {
    node().Get<Button>()->onClick.Add(this, [this] { SetState(!isState); });
}

void Toggle::SetState(bool isOn) {
    Apply(isOn);
    callbackState(isOn);
}

void Toggle::SetStateWithoutClick(bool isOn) {
    Apply(isOn);
    callbackStateWithoutClick(isOn);
}

void Toggle::Apply(bool isOn) {
    isState = isOn;
    onObject->SetActive(isOn);
    offObject->SetActive(!isOn);
    if (imageBG) imageBG->picture = isOn ? onBGSprite : offBGSprite;
}

}  // namespace wk
