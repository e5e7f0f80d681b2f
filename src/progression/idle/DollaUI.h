#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/util/StringExtension.h"

namespace wk {

/// A dolla counter.
class DollaUI : public Component {
public:
    Text* dollaText = nullptr;
    /// Has the state "GetGold".
    Animator* animator = nullptr;
    /// Has the state "Shine".
    Animator* uIShiny = nullptr;
    bool isRunEffectGetted = true;

    void SetTextCoin(int dolla) { dollaText->SetText(StringExtension::GetCoinFormatShow(dolla)); }
    void SetTextCoinWithFX(int dolla) {
        SetTextCoin(dolla);
        if (!isRunEffectGetted) return;
        animator->Play("GetGold");
        uIShiny->Play("Shine");
    }
};

}  // namespace wk
