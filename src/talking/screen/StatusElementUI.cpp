/*
 * Drives one tab: its tap, its lock, its chosen mark and its gauge. UpdateProcessing counts from
 * the last drawn amount to the new one with the percentage panel open, and Settle draws the final
 * value and closes the panel 1.5 seconds later. While the tab is locked, gauge and mark do not
 * change, and a tap brings only a notice.
 */
#include "talking/screen/StatusElementUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "talking/pet/PetNumber.h"

namespace wk {
namespace {

constexpr float kFadeSeconds = 0.13f;
constexpr float kCountSeconds = 1.5f;
constexpr float kLingerSeconds = 1.5f;

}  // namespace

void StatusElementUI::Start() {
    OnTap(button, [this] {
        if (IsLocked()) {
            ShowNotice(Translate("ComingSoon!"));
        } else {
            AfterInterstitial([this] { Call(clickCallback); });
        }
    });
}

void StatusElementUI::RegisterClickCallback(Callback callback) {
    clickCallback = std::move(callback);
    bgProcessingSCG->SetState(false, 0);
}

bool StatusElementUI::IsLocked() const { return lockObject->IsActive(); }

void StatusElementUI::SetLock(bool isLocked) { lockObject->SetActive(isLocked); }

void StatusElementUI::SetChosen(bool isChosen) {
    // A locked tab keeps its mark as it was, for DisSelect as well as for Select.
    if (!IsLocked()) chooseObject->SetActive(isChosen);
}

void StatusElementUI::UpdateProcessing(float amount) {
    if (IsLocked()) return;
    const std::string id = Tweens::IdOf(*this, "HandleProcessValue");
    // Brings a count still under way to its target before amountOld is read, so the new one does
    // not start from a half-way value.
    Tweens::Complete(id);
    if (amount == amountOld) {
        Settle(amount);
        return;
    }
    // A hide timer left by an earlier Settle would otherwise close the panel in the middle of the
    // count.
    Tweens::Kill(Tweens::IdOf(*this, "DelayHideProcessing"));
    bgProcessingSCG->SetState(true, kFadeSeconds);
    Tweens::Value(*this, amountOld, amount, kCountSeconds, [this](float step) { Draw(step); })
        .Linear()
        .SetId(id)
        .OnComplete([this, amount] { Settle(amount); });
}

void StatusElementUI::Draw(float amount) {
    // Stored at every step, so amountOld is the amount now on display and the next count starts
    // from there.
    amountOld = amount;
    const float share = amount / PetNumber::kFull;
    // Rounded down, so 99.6 reads 99% and a full gauge is not announced early.
    processingText->SetText(Format("{0}%", std::floor(amount)));
    processingImage->fillAmount = Clamp01(share);
    processColor.g = Clamp01(share);
    processingImage->color = processColor;
}

void StatusElementUI::Settle(float amount) {
    Draw(amount);
    bgProcessingSCG->SetState(true, kFadeSeconds);
    const std::string id = Tweens::IdOf(*this, "DelayHideProcessing");
    // Restarts the wait, so after several quick changes the panel lingers 1.5 seconds from the
    // last one.
    Tweens::Kill(id);
    Tweens::Delay(*this, kLingerSeconds, [this] { bgProcessingSCG->SetState(false, kFadeSeconds); }).SetId(id);
}

}  // namespace wk
