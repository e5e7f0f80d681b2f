/*
 * Shows one gift as an icon with an amount and, on a claim, adds boosters or dolla to what is
 * saved; SetData has to run first, as ClaimGift pays out the type and value it stored.
 */
#include "battle/pvp/gift/GiftItemPvp.h"

#include "battle/pvp/BoosterInPvp.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {

void GiftItemPvp::SetData(TypeGiftPvp type, int amount) {
    typeGiftPvp = type;
    value = amount;
    valueText->SetText(Format("x{0}", value));
    boostersObject->SetActive(type == TypeGiftPvp::Booster);
    coinObject->SetActive(type == TypeGiftPvp::Coin);
    dollaObject->SetActive(type == TypeGiftPvp::Dolla);
}

void GiftItemPvp::ClaimGift() const {
    if (typeGiftPvp == TypeGiftPvp::Booster) {
        PlaySound(Clips().coinDropAudioClip);
        AddBoosters(value);
        // GiftPvpController::Open checks this same key to choose between the free offer and the
        // video.
        GetSetTimeSave::SetTime(DataGame::isCanAddBoosterPvp);
    } else if (typeGiftPvp == TypeGiftPvp::Dolla) {
        DRUtility::SetIntSave(DataGame::dollaTotal, SaturatedSum(Prefs().GetInt(DataGame::dollaTotal), value));
    }
}

}  // namespace wk
