/*
 * Runs one cell of the part list, from showing its lock to obtaining the part and putting it on.
 * SetData fills a new or reused cell and takes ownership from the stored key. A tap on an owned
 * part goes straight to the callback; a locked one is bought with coins or earned by a video, and
 * both routes write the key before UnlockItem redraws the cell, has the part put on and books the
 * unlock. Enabling and disabling start and clear the cell's tweens, which lets cells be pooled.
 */
#include "dressup/editor/ItemOfSlot.h"

#include "dressup/editor/GameplayUI.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/EarnCoinsPopup.h"

namespace wk {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kFlashSeconds = 2;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;
constexpr char kFlashTween[] = "UnlockItem";
constexpr char kPulseTween[] = "PickItem";

/// All cells share one voice, so that a tap cuts the last one short.
struct TapSound {
    AudioPlayer* tapItemAP = nullptr;

    void Stop() {
        if (AudioPlayer* player = std::exchange(tapItemAP, nullptr)) player->Stop();
    }
    void Play() {
        Stop();
        const auto& clips = Clips().tapItemsAudioClip;
        // The callback forgets a player that has finished, so a later Stop does not reach for it.
        tapItemAP = Audio().PlayOneShotReturnRef(clips[Random::Index(clips)], 1, 0, [this] { tapItemAP = nullptr; });
    }
};

}  // namespace

void ItemOfSlot::Awake() { button->onClick.Add(this, &ItemOfSlot::Tap); }

void ItemOfSlot::OnEnable() {
    // Runs again whenever a pooled cell is switched on, so reused cells grow in like new ones.
    node().SetScale(0);
    Tweens::Scale(node(), 1, kGrowSeconds);
}

void ItemOfSlot::OnDisable() {
    Tweens::Kill(node());
    node().SetScale(1);
    Tweens::Complete(Tweens::IdOf(*this, kFlashTween));
    UnPickItem();
    // The voice is shared, so disabling one cell also silences a tap that another has started.
    RunState<TapSound>().Stop();
}

void ItemOfSlot::SetData(const SlotData& part, ClickCallback callbackClick) {
    slotData = part;
    callbackClick_ = std::move(callbackClick);
    iconImage->picture = part.sprite;
    priceText->SetText(std::to_string(part.priceGold));
    // A part that the catalogue gives away gets its key the first time it is shown. From then on
    // the key decides: a Gold part with a key is Unlock, one without stays Gold.
    if (part.stateOfSlot == StateOfSlot::Unlock && !HasOwnershipKey(part)) WriteOwnershipKey(part);
    stateOfSlot = HasOwnershipKey(part) ? StateOfSlot::Unlock : part.stateOfSlot;
    SetStateFirst();
}

void ItemOfSlot::SetStateFirst() {
    ShowLock(stateOfSlot);
    focusObject->SetActive(false);
    unlockObject->SetActive(false);
    DeActiveEarnGold();
}

void ItemOfSlot::ShowLock(StateOfSlot state) {
    lockbackObject->SetActive(state != StateOfSlot::Unlock);
    lockGoldObject->SetActive(state == StateOfSlot::Gold);
    lockAdObject->SetActive(state == StateOfSlot::Ads);
}

void ItemOfSlot::Tap() {
    Game().gameplayUI->AbortItemsEarnCoin();
    if (!HasOwnershipKey(slotData)) return SetStateUpdate();
    RunState<TapSound>().Play();
    Call(callbackClick_, slotData);
}

void ItemOfSlot::SetStateUpdate() {
    PlayTap();
    if (stateOfSlot == StateOfSlot::Gold) Buy();
    // Buy leaves the state at Gold when coins are short and at Unlock once paid. Both stop here,
    // so a purchase never runs on into a video.
    if (stateOfSlot != StateOfSlot::Ads) return;
    // The part is copied because this cell may hold another one by the time the callback runs.
    WatchVideo(slotData.name, [this, part = slotData] {
        WriteOwnershipKey(part);
        // The list may have moved on to another step before the video began.
        if (IsLive() && slotData == part) return UnlockItem(true);
        Game().gameplayUI->CountUnlock(part);
    });
}

void ItemOfSlot::Buy() {
    // With too few coins nothing is written and the state stays Gold, so the next tap tries again.
    if (!Game().CheckCanReduceCoin(slotData.priceGold)) {
        earnGoldObject->SetActive(true);
        Game().earnCoinsPopup->Show();
        return;
    }
    LogEvent(DataGame::fbBUY_NAMEITEM, slotData.name);
    {
        // The price and the part are saved together, or neither is.
        const Preferences::SaveTogether together(Prefs());
        Game().AddValueCoin(-slotData.priceGold);
        WriteOwnershipKey(slotData);
    }
    UnlockItem(true);
}

void ItemOfSlot::UnlockItem(bool isSelected) {
    PlaySound(Clips().itemUnlockAudioClip);
    Vibration::Vibrate();
    stateOfSlot = StateOfSlot::Unlock;
    // Draws the lock from stateOfSlot, which must be Unlock by now, and hides unlockObject, so the
    // flash is switched on after it.
    SetStateFirst();
    unlockObject->SetActive(true);
    Tweens::Delay(*this, kFlashSeconds, [this] {
        unlockObject->SetActive(false);
    }).SetId(Tweens::IdOf(*this, kFlashTween));
    if (isSelected) Call(callbackClick_, slotData);
    Game().gameplayUI->CountUnlock(slotData);
}

void ItemOfSlot::PickItem() {
    // Clears a pulse that is already running, so picking the same cell twice does not stack two.
    UnPickItem();
    focusObject->SetActive(true);
    ShowLock(StateOfSlot::Unlock);
    // The child pulses, which leaves the node's own scale to the growth in OnEnable. One beat, to
    // 1.05 and back, takes 1 s.
    Tweens::Scale(node().Child(0), kPulseScale, kPulseSeconds)
        .Linear()
        .SetLoops(kForever, LoopType::Yoyo)
        .SetId(Tweens::IdOf(*this, kPulseTween));
}

void ItemOfSlot::UnPickItem() {
    focusObject->SetActive(false);
    Tweens::Kill(Tweens::IdOf(*this, kPulseTween));
    node().Child(0).SetScale(1);
}

void ItemOfSlot::DeActiveEarnGold() { earnGoldObject->SetActive(false); }

}  // namespace wk
