/*
 * Stages a search for an opponent that is in fact drawn at random on the spot. Show resets the
 * screen and starts the search, RevealEnemy ends it after 1.5 seconds and frees the start button,
 * and StartMatching passes on to the splash and then to the editor. The opponent's badge is also
 * the store of its data: the splash and the duel screen both read it later.
 */
#include "battle/mix/LobbyBattleMixUI.h"

#include "ads/AdsManager.h"
#include "ads/consent/CMPController.h"
#include "ads/display/BannerCollapsible.h"
#include "ads/display/BannerMrec.h"
#include "battle/mix/BattleMixManager.h"
#include "battle/mix/MatchingBattleMixUI.h"
#include "battle/profile/InforHuman.h"
#include "battle/profile/InforUserPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"
#include "foundation/timing/TimingPlayMode.h"
#include "foundation/util/ListExtension.h"

namespace wk {

namespace {

constexpr float kSearchSeconds = 1.5f;
constexpr float kGrowSeconds = 0.2f;

}  // namespace

void LobbyBattleMixUI::Awake() {
    OnTap(startButton, [this] {
        // Off before the ad is asked for, so a second tap can't start the matching twice. InitData
        // keeps it off until an opponent is found.
        startButton->interactable = false;
        AfterInterstitial([this] { StartMatching(); });
    });
}

void LobbyBattleMixUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    Audio().Pause(TypeAudio::Music);
    BattleMixManager::Instance().battleMixTimingPlayMode->node().SetActive(true);
    InitData();
    CMPController::Instance().ShowCMP();
    BannerMrec::Instance().ToggleBannerMREC(true);
}

void LobbyBattleMixUI::InitData() {
    const AvatarUserDatas& avatars = Game().inforUserPopup->avatarUserDatas;
    // StartMatching hid this, and a replay comes back to the same screen.
    allObject->SetActive(true);
    startButton->interactable = false;
    startButton->node().Parent()->SetScale(0);
    userInfor->SetDataUser();
    enemyInfor->avatar->node().SetActive(false);
    enemyInfor->SetData(avatars.GetSpriteRandom(), "???");

    // A copy, because players' avatars are saved as indices into the original order, which
    // shuffling must not change.
    std::vector<const Picture*> avatarShuffe = avatars.avatarSprites;
    ListExtension::Shuffle(avatarShuffe);
    // The list must hold at least AvatarUserDatas::kFewest pictures, the size of the decoy array.
    for (std::size_t decoy = 0; decoy < fakeAvatarImages.size(); ++decoy)
        fakeAvatarImages[decoy]->picture = avatarShuffe[decoy];
    animationEnemyFindingObject->SetActive(true);

    AudioPlayer* findingAP = Audio().PlayLoopSound(Clips().findingBattleMixAudioClip);
    Tweens::Delay(*this, kSearchSeconds, [this, findingAP] {
        findingAP->Stop();
        RevealEnemy();
    });
}

void LobbyBattleMixUI::RevealEnemy() {
    enemyInfor->avatar->node().SetActive(true);
    animationEnemyFindingObject->SetActive(false);
    // Uses a single word of a random entry: "Star Dancer" gives "Star" or "Dancer".
    const std::vector<std::string> words =
        Split(ListExtension::GetRandom(BattleMixManager::Instance().allPlayerNameData.playerNameList), ' ');
    enemyInfor->SetData(enemyInfor->inforHumanData.avatarSprite, ListExtension::GetRandom(words));
    startButton->interactable = true;
    // InitData had shrunk the parent to nothing, so the button pops up only now.
    Tweens::Scale(*startButton->node().Parent(), 1, kGrowSeconds).SetEase(Ease::OutBack);
}

void LobbyBattleMixUI::StartMatching() {
    allObject->SetActive(false);
    BannerMrec::Instance().ToggleBannerMREC(false);
    Ads().ShowCollab(PositionShowCollab::PvP_Gameplay_Screen, false);
    // The lobby stays open under the splash and hides only when the splash is done, just before
    // the editor opens.
    BattleMixManager::Instance().matchingBattleMixUI->ShowCallbackMachingComplete([this] {
        BannerCollapsible::Instance().SetContinueToShowLoadDone();
        Hide();
        BattleMixManager::Instance().StartBattle();
    });
}

}  // namespace wk
