#pragma once

#include <functional>
#include <vector>

#include "foundation/screen/UIBase.h"

namespace wk {

enum class StarStatus { UnSelect, Selected };

/// One star of the rate prompt, on the node of its button.
class StarRateUs : public Component {
public:
    Node* imageSelected = nullptr;
    /// From 1.
    int indexStar = 0;
    Event<int> callSelected;

    void SetStatus(StarStatus status) { imageSelected->SetActive(status == StarStatus::Selected); }

protected:
    void Awake() override;
};

/// Asks for stars, once. Any answer closes it for good, and a good one leads on to the store's review.
class RateUI : public UIBase {
public:
    /// Runs when the popup has closed.
    Callback callClose;
    /// Left to right.
    std::vector<StarRateUs*> starRate;
    Node* handHint = nullptr;

    using UIBase::Show;
    /// Refused once answered. The callback is told whether the answer was a good one.
    void Show(std::function<void(bool)> callRateUsSuccess);
    void SetDefault();
    void CallSelectStar(int index);

protected:
    void Awake() override;
    void CallShowed() override;
    void CallHided() override;

private:
    void FillStars(int count);

    std::function<void(bool)> callRateUsSuccess_;
};

}  // namespace wk
