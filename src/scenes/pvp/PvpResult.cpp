/*
 * Builds the screen that closes a match: a title for either outcome, the monster on a plinth, a
 * bar of cup multiples with a pointer, and two buttons for claiming cups. Both titles are built
 * and stored apart, so that one layout serves a win and a loss. The bar and the buttons' labels
 * are handed to the screen component, which needs them to show the amounts.
 */
#include "battle/pvp/result/CompletePvpUI.h"
#include "battle/pvp/result/MultipleCup.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/kit/Kit.h"
#include "scenes/pvp/PvpScene.h"

namespace wk {
namespace {

// Five cards side by side, their centres running from -340 to 340 in steps of 170. Together they
// span 850 of the 890 wide track, leaving 20 at either end. They are stored from left to right, in
// the order in which they stand.
MultipleCup* BuildSweep(Node& screen) {
    constexpr float kPitch = 170;
    const std::pair<int, ui::Paint> options[] = {
        {2, ui::kBlue}, {3, ui::kGreen}, {5, ui::kGold}, {3, ui::kGreen}, {2, ui::kBlue}};
    auto& sweep = ui::Holder<MultipleCup>(screen, {.at = {0, -290}});
    ui::Pill(sweep, "track", {.size = {890, 160}, .color = ui::kInk});
    float x = -2 * kPitch;
    for (const auto& [multiple, paint] : options) {
        auto& option = ui::Holder<OptionMultipleCupCompletePvp>(sweep, {.at = {x, 0}, .size = {kPitch, 140}});
        ui::Card(option, "card", {.anchor = ui::kStretch, .color = paint.face});
        option.numberMultiple = multiple;
        option.numberMultipleText =
            ui::Label(option, "numberMultipleText", {.at = {0, 6}, .fontSize = 68, .style = ui::TextStyle::Outlined});
        sweep.optionMultipleCupCompletePvps.push_back(&option);
        x += kPitch;
    }
    // Hangs 86 below the centre of a track that reaches 80 down, so the pointer straddles its
    // lower edge.
    sweep.arrowObject = &ui::Image(sweep, "arrowObject", "pvp/prop/pointer", {.at = {0, -86}})->node();
    return &sweep;
}

// Returns the outer group, which switches the whole title, while the pop-in animates the inner
// heading. Whatever else is put under the outer group is left out of that motion.
Node* BuildTitle(Node& screen, std::string name, const std::string& term, ui::Paint paint) {
    Node* title = ui::Group(screen, std::move(name));
    Node* heading = ui::Group(title, "heading", {.at = {0, 770}});
    // The scale goes on the parent of the returned node, so the ribbon's width of 640 comes out as
    // 832.
    ui::Ribbon(heading, term, {.size = {640, 0}}, paint)->node().Parent()->SetScale(1.3f);
    ui::PopIn(heading);
    return title;
}

}  // namespace

CompletePvpUI& BuildPvpResult(Node& screens) {
    auto& screen = ui::Screen<CompletePvpUI>(screens, {.blocksTaps = true});
    Node& node = screen.node();
    ui::Backdrop(screen, "pvp/hall", std::nullopt);
    screen.winTitleObject = BuildTitle(node, "winTitleObject", "PvpVictory", ui::kGold);
    // A child of the winning title, so the rays appear and vanish with it.
    ui::Rays(screen.winTitleObject, {0, 280}, 800);
    screen.loseTitleObject = BuildTitle(node, "loseTitleObject", "PvpDefeat", ui::kBlue);
    ui::Image(screen, "plinth", "pvp/prop/plinth", {.at = {0, -80}});
    screen.characterManagerShowOnRawImage =
        &BuildMonsterViewInUI(node, "characterManagerShowOnRawImage", {0, -60}, 600);
    screen.winFX = ui::Effect(screen, "winFX", {ui::ConfettiRain()}, {.anchor = ui::kTop});

    screen.multipleCup = BuildSweep(node);
    screen.cupAdsClaimButton =
        ui::Button(screen, "cupAdsClaimButton",
                   {.at = {0, -520}, .size = {560, 170}, .paint = ui::kGold, .icon = "ui/icon/cup", .text = "+0"});
    ui::VideoTag(screen.cupAdsClaimButton);
    // The label belongs to the button, so it can be fetched only once the button is built.
    screen.numberCupAdsClaimText = ui::LabelOf(screen.cupAdsClaimButton);
    screen.cupOriginClaimButton =
        ui::Button(screen, "cupOriginClaimButton",
                   {.at = {0, -710}, .size = {560, 144}, .paint = ui::kBlue, .icon = "ui/icon/cup", .term = "Collect"});
    ui::PopIn(screen.cupOriginClaimButton);
    screen.numberCupOriginClaimText = ui::LabelOf(screen.cupOriginClaimButton);
    return screen;
}

}  // namespace wk
