/*
 * Fills the leaderboard's views from rows that are already in ranked order. The list component
 * hands its scroller a callback that fills a cell from the row at the cell's index, and that index
 * also decides the medal and the place shown.
 */
#include "progression/leaderboard/LeaderboardViews.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "foundation/util/StringExtension.h"

namespace wk {
namespace {

/// A small fortune gets no exact place.
std::string RankText(int money, int index) {
    // Bounds rise and the first one above the money wins: 99,999 gives "1000+", 100,000 gives
    // "500+", and 1,000,000 at index 4 gives "5".
    constexpr std::pair<int, const char*> kBands[] = {{100'000, "1000+"}, {500'000, "500+"}, {1'000'000, "50+"}};
    for (const auto& [below, text] : kBands) {
        if (money < below) return text;
    }
    return std::to_string(index + 1);
}

void ShowFortune(const PlayerInforLeaderboardData& row, Image& flag, Text& money) {
    flag.picture = row.playerInforFakeLeaderboard.flagLeaderboardSprite;
    money.SetText(StringExtension::GetCoinFormatShow(row.totalMoney));
}

}  // namespace

void TopInLeaderboard::SetData(int numberTop, const PlayerInforLeaderboardData& row) {
    numberTopText->SetText(std::to_string(numberTop));
    ShowFortune(row, *flagImage, *moneyText);
}

void PlayerInforLeaderboardIdleCellView::SetData(const LeaderboardRows& rows, int startingIndex) {
    const PlayerInforLeaderboardData& row = rows[startingIndex];
    // Each medal is set on or off, since a reused cell may still show the one of its former row.
    // From index 3 on, all are off.
    for (int place = 0; place < std::ssize(bgTops); ++place) bgTops[place]->SetActive(place == startingIndex);
    indexText->SetText(RankText(row.totalMoney, startingIndex));
    namePlayerText->SetText(row.playerInforFakeLeaderboard.ShownName());
    ShowFortune(row, *flagImage, *moneyText);
}

void PlayerInforLeaderboardIdleCellView::SetColorPlayer() { bgCellImage->picture = playerSprite; }

void ControllEndhancedListLeaderboard::LoadData() {
    // Runs when a cell needs content, so the list must by then hold at least kRivals rows; the
    // index is not checked.
    scroller->fillCell = [this](Node& cell, int index) {
        cell.name = fmt::format("Cell {0} to {0}", index);
        cell.Get<PlayerInforLeaderboardIdleCellView>()->SetData(playerInforLeaderboardList, index);
    };
    scroller->Reload(PlayerInforLeaderboardDatas::kRivals);
}

void ControllEndhancedListLeaderboard::JumpToCell(int indexCell, float duration) {
    scroller->ScrollTo(indexCell, 0, duration).SetEase(Ease::OutQuad);
}

}  // namespace wk
