/*
 * Fills one ranking cell from a league row or from another cell. The cell shares its row with the
 * league, so cups added through UpdateCupText count there too. Hidden cells stay active and only
 * turn transparent.
 */
#include "battle/pvp/league/PlayerInforCellViewPvp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/SaturatedSum.h"
#include "foundation/util/StringExtension.h"

namespace wk {
namespace {

constexpr int kLastNumberedRank = 999;
constexpr int kNameLength = 15;

}  // namespace

void PlayerInforCellViewPvp::SetData(const RankingRow& row) {
    playerInforRankingData = row;
    // The arrival's row is hidden but still gets its texts and pictures below; only a gap returns
    // early.
    row && row->Id() != PlayerInforRankingData::kArrivalId ? Show() : Hide();
    if (!row) return;
    // Negative ids take the user's picture, the arrival's -2 among them.
    bgCellImage->picture = row->Id() < 0 ? userSprite : otherSprite;
    indexText->SetText(row->numberRank > kLastNumberedRank ? "1000+" : std::to_string(row->numberRank));
    namePlayerText->SetText(StringExtension::Truncate(row->playerInforFakeRanking.ShownName(), kNameLength));
    totalCupText->SetText(std::to_string(row->totalCup));
    flagImage->picture = row->playerInforFakeRanking.flagLeaderboardSprite;
}

// Copies the looks but not the row, so UpdateCupText here still acts on the row this cell held
// before.
void PlayerInforCellViewPvp::SetDataCopy(const PlayerInforCellViewPvp& other) {
    indexText->SetText(other.indexText->GetText());
    namePlayerText->SetText(other.namePlayerText->GetText());
    totalCupText->SetText(other.totalCupText->GetText());
    flagImage->picture = other.flagImage->picture;
    bgCellImage->picture = other.bgCellImage->picture;
    Show();
}

void PlayerInforCellViewPvp::UpdateCupText(int addCup) {
    if (!playerInforRankingData) return;
    playerInforRankingData->totalCup = SaturatedSum(playerInforRankingData->totalCup, addCup);
    totalCupText->SetText(std::to_string(playerInforRankingData->totalCup));
}

}  // namespace wk
