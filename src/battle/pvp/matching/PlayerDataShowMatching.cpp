/*
 * Fills one player's card on the matching screen, with the name cut to fit. ShowRefs makes the
 * objects outside the card follow it when it is enabled or disabled.
 */
#include "battle/pvp/matching/PlayerDataShowMatching.h"

#include "battle/pvp/league/PlayerInforRankingData.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/StringExtension.h"

namespace wk {
namespace {

constexpr int kNameLength = 8;

}  // namespace

void PlayerDataShowMatching::SetData(const PlayerInforRankingData& row, const MonsterRef& monster, int power) {
    avatarImage->picture = row.avatarSprite;
    flagImage->picture = row.playerInforFakeRanking.flagSprite;
    nameText->SetText(StringExtension::Truncate(row.playerInforFakeRanking.ShownName(), kNameLength));
    powerText->SetText(std::to_string(power));
    // Cards are reused, so a null monster hides the figure instead of leaving the previous one
    // standing.
    characterManager->node().SetActive(monster != nullptr);
    if (monster) characterManager->HandleShowMatchingPvp(monster);
}

void PlayerDataShowMatching::ShowRefs(bool isShown) const {
    for (Node* object : refsObject) object->SetActive(isShown);
}

}  // namespace wk
