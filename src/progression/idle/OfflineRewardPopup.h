#pragma once

#include "foundation/saving/DateTime.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Text;

/// Pays coins for the hours that the app was away. The dolla beside them are only shown.
class OfflineRewardPopup : public UIBase {
public:
    static constexpr int numberDollaGettedOnHour = 10000;
    static constexpr int numberCoinGettedOnHour = 6;
    static constexpr int hourMax = 3;

    Button* claimButton = nullptr;
    Button* claimX2RewardButton = nullptr;
    Text* timeOfflineText = nullptr;
    Text* dollaInforText = nullptr;
    Text* coinInforText = nullptr;
    Text* dollaValueGettedText = nullptr;
    Text* coinValueGettedText = nullptr;
    Text* detailValueGettedText = nullptr;

    void Show() override;
    void Hide() override;
    /// Answers once a run; every later question gets a no.
    bool CheckCanShow();
    void ApplicationFocus(bool hasFocus);

protected:
    void Awake() override;

private:
    void UpdateData();
    /// False when this showing has paid already.
    bool Pay(int coins);
    void PrepareHide();

    int coinGetted = 0;
    bool isGetted = false;
    bool isChecked = false;
    bool isPaid_ = false;
    /// The stamp of leaving of the absence on show, which a claim marks as paid.
    DateTime shownAbsenceLeftAt_;
};

}  // namespace wk
