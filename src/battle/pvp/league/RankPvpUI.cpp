/*
 * Fills the league screen each time it opens. UpdateData refreshes the league first, since both
 * the list and the podium read from it. It then scrolls the list close to the user's row and
 * copies the leading rows of the sorted list to the podium.
 */
#include "battle/pvp/league/RankPvpUI.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/league/ControllEndhancedListRanking.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/StringExtension.h"

namespace wk {
namespace {

constexpr int kNameLength = 13;
constexpr int kRowsAboveUser = 2;

void Fill(const RankPvpUI::PodiumPlace& place, const PlayerInforRankingData& row) {
    place.avatarImage->picture = row.avatarSprite;
    place.flagImage->picture = row.playerInforFakeRanking.flagLeaderboardSprite;
    place.nameText->SetText(StringExtension::Truncate(row.playerInforFakeRanking.ShownName(), kNameLength));
    place.cupText->SetText(std::to_string(row.totalCup));
}

}  // namespace

void RankPvpUI::Awake() {
    OnTap(backButton, [this] { Pvp().lobbyPvpUI->ReturnFrom(*this); });
}

void RankPvpUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    UpdateData();
}

void RankPvpUI::UpdateData() {
    Pvp().league.UpdateData();
    controllEndhanced->LoadData();
    // Leaves two rows above the user: index 10 jumps to 8, while index 1 would give -1 and is held
    // at 0.
    controllEndhanced->JumpToCell(
        std::max(0, controllEndhanced->GetDataIndex(PlayerInforFakeRanking::kUserId) - kRowsAboveUser));

    const RankingRows& sorted = Pvp().league.playerInforRankingDataSortedList;
    for (std::size_t index = 0; index < podium.size(); ++index) {
        // With only two rows in the league, the third place is hidden and the sorted list is not
        // read past its end.
        podium[index].object->SetActive(index < sorted.size());
        if (index < sorted.size()) Fill(podium[index], *sorted[index]);
    }
}

}  // namespace wk
