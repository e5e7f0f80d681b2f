/*
 * Builds the two pet popups, one for waiting and one for unlocking, and stores them in
 * TalkingManager. Both show a small animated copy of the chosen monster, which looks up its
 * appearance whenever it is enabled, so a change of monster shows at the next opening.
 * TalkingManager::Instance() must therefore be available by then. In the waiting popup the detail
 * text starts blank and the price at 0, to be filled in later.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"
#include "scenes/talking/PetParts.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/pet/PetAnimation.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/UnlockTalkingPopup.h"

namespace wk {
namespace {

/// A small likeness of the chosen main monster, looping one animation.
class PetLikeness : public SkeletonAnimation {
public:
    // The pointer is kept, not the text, so the string must outlive the node; both popups pass
    // PetAnimation constants.
    explicit PetLikeness(const char* animation) : SkeletonAnimation("pet"), animation_(animation) {}

protected:
    void OnEnable() override {
        // The look and the animation are set before the base class is enabled, so that it starts
        // with the chosen monster already in place.
        TalkingManager::Instance().monsterMainInfor.ApplyTo(*this);
        SetAnimation(animation_, true);
        SkeletonAnimation::OnEnable();
    }

private:
    const char* animation_;
};

void AddLikeness(Node& panel, const char* animation, float feetY, float scale) {
    Node& node = panel.AddChild("pet", {0, feetY});
    node.SetScale(scale);
    // Real time keeps the likeness moving even while game time is slowed or stopped.
    node.Add<PetLikeness>(animation).timeBase = TimeBase::Real;
}

AskWaitPlayTalkingPopup* BuildWaitPopup(Node& popups) {
    auto& popup = ui::Popup<AskWaitPlayTalkingPopup>(
        popups, {.size = {880, 1140}, .title = "AskWaitPlayTalkingTitle", .paint = ui::kRed, .at = {0, 20}});
    Node& panel = ui::PanelOf(popup);
    AddLikeness(panel, PetAnimation::kCry, 40, 0.42f);
    popup.detailText = ui::Label(panel, "detailText", {.at = {0, -66}, .size = {780, 150}});
    const Vec2 size{640, 150};
    popup.skipWithCoinButton = ui::Button(panel, "skipWithCoinButton", {.at = {0, -245}, .size = size, .text = "0"});
    popup.skipWithCoinText = ui::LabelOf(popup.skipWithCoinButton);
    popup.skipWithAdsButton = ui::Button(
        panel, "skipWithAdsButton",
        {.at = {0, -425}, .size = size, .paint = ui::kGold, .icon = "ui/icon/video", .term = "SkipWithVideo"});
    popup.homeButton = ui::CornerButton(popup, "homeButton", ui::kBlue, "ui/icon/home");
    ui::CoinCounter(popup, false);
    return &popup;
}

UnlockTalkingPopup* BuildUnlockPopup(Node& popups) {
    auto& popup = ui::Popup<UnlockTalkingPopup>(
        popups, {.size = {880, 1080}, .title = "UnlockTalkingTitle", .paint = ui::kPink, .at = {0, 130}});
    Node& panel = ui::PanelOf(popup);
    // Added before the likeness, and the sparkles after it, so that the pet stands between the
    // two.
    ui::Rays(panel, {0, 160}, 680);
    AddLikeness(panel, PetAnimation::kDance, -100, 0.5f);
    ui::Ambience(panel, "sparkles", {ui::Sparkles({700, 500})}, {{0, 160}});
    ui::Label(panel, "detail", {.at = {0, -205}, .size = {760, 150}, .term = "UnlockTalkingDetail", .fontSize = 48});
    popup.tryNowButton =
        ui::Button(panel, "tryNowButton", {.at = {0, -395}, .size = {560, 150}, .term = "UnlockTalkingTry"});
    popup.closeButton = ui::CloseButton(panel);
    return &popup;
}

}  // namespace

void BuildPetPopups(Node& popups, TalkingManager& pet) {
    pet.askWaitPlayTalkingPopup = BuildWaitPopup(popups);
    pet.unlockTalkingPopup = BuildUnlockPopup(popups);
}

}  // namespace wk
