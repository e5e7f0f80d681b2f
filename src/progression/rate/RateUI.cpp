/*
 * Lets the player pick a star: the answer goes to the caller's callback, four or more stars also
 * start the store's review, and a stored flag then makes Show with a callback refuse.
 */
#include "progression/rate/RateUI.h"

#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "progression/rate/RateController.h"

namespace wk {
namespace {

constexpr int kGoodStars = 4;

}  // namespace

void StarRateUs::Awake() {
    // The index is read at the tap, since SetDefault gives the star its number.
    node().Get<Button>()->onClick.Add(this, [this] { callSelected(indexStar); });
}

void RateUI::Awake() {
    for (StarRateUs* star : starRate) star->callSelected.Add(this, &RateUI::CallSelectStar);
}

void RateUI::Show(std::function<void(bool)> callRateUsSuccess) {
    if (Flag(DataGame::rateUsSuccess) || Opening()) return;
    UIBase::Show();
    callRateUsSuccess_ = std::move(callRateUsSuccess);
    SetDefault();
}

void RateUI::SetDefault() {
    int count = 0;
    for (StarRateUs* star : starRate) star->indexStar = ++count;
    // All but the last star start out filled: four of five.
    FillStars(count - 1);
}

void RateUI::FillStars(int count) {
    for (StarRateUs* star : starRate) {
        star->SetStatus(star->indexStar <= count ? StarStatus::Selected : StarStatus::UnSelect);
    }
}

void RateUI::CallSelectStar(int index) {
    handHint->SetActive(false);
    PlayTap();
    FillStars(index);
    const bool isGood = index >= kGoodStars;
    Call(callRateUsSuccess_, isGood);
    Hide();
    if (isGood) RateController::Instance().ShowRate();
    // Set after a low answer too, so the player is not asked again.
    SetFlag(DataGame::rateUsSuccess);
}

void RateUI::CallShowed() {
    UIBase::CallShowed();
    handHint->SetActive(!isHideRunning);
}

void RateUI::CallHided() {
    UIBase::CallHided();
    Call(callClose);
}

}  // namespace wk
