#include "battle/pvp/gift/GiftItemPvp.h"

#include "battle/pvp/BoosterInPvp.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"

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
        GetSetTimeSave::SetTime(DataGame::isCanAddBoosterPvp);
    } else if (typeGiftPvp == TypeGiftPvp::Dolla) {
        const std::int64_t total = std::int64_t{Prefs().GetInt(DataGame::dollaTotal)} + value;
        DRUtility::SetIntSave(DataGame::dollaTotal,
                              static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    }
}

}  // namespace wk
