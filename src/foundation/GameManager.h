#pragma once

#include "data/AllSlotsInBodyData.h"
#include "dressup/catalogue/AllDataMonstersRemoteState.h"
#include "dressup/catalogue/PartOwnership.h"
#include "engine/core/Callback.h"
#include "engine/scene/Singleton.h"
#include "engine/tween/Tween.h"

namespace wk {

class AlbumManager;
class AlbumUI;
class AudioPlayer;
class AvatarUserPopup;
class CharacterManager;
class CompleteUI;
class DailyMissionPopup;
class DailyRewardPopup;
class EarnCoinsPopup;
class FadeBlackUI;
class GameplayController;
class GameplayUI;
class GiftManager;
class HomeUI;
class HomeUIOld;
class InforUserPopup;
class LanguageUI;
class MKTUI;
class NoticationLineFadeUI;
class NotificationPopup;
class QuestNotificationPopup;
class RateUI;
class RewardedPopup;
class ScaleCameraWithScreen;
class SellMonsterPopup;
class SetWallPaperUI;
class SettingPopup;
class ShareRecordUI;
class ShopUI;
class SmashManager;
class TransitionUI;
class TutorialManager;

enum class PhaseGame { Home, Edit, Show, Album };

/// The centre of the game scene: it knows the screens, and owns the phase, the coins and the turn counter.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr float kCoinSeconds = 0.2f;

    /// Opens the scene in no phase, for working on it.
    bool isWorkingEdit = false;

    CharacterManager* characterManager = nullptr;
    GameplayController* gameplayController = nullptr;
    /// The one reference that may be missing.
    AlbumManager* albumManager = nullptr;
    GiftManager* giftManager = nullptr;
    TutorialManager* tutorialManager = nullptr;
    SmashManager* smashManager = nullptr;
    ScaleCameraWithScreen* scaleCameraWithScreen = nullptr;
    Node* timingPlayModeGlanvorObject = nullptr;

    HomeUI* homeUI = nullptr;
    HomeUIOld* homeUIOld = nullptr;
    GameplayUI* gameplayUI = nullptr;
    CompleteUI* completeUI = nullptr;
    ShareRecordUI* shareRecordUI = nullptr;
    RewardedPopup* rewardedPopup = nullptr;
    EarnCoinsPopup* earnCoinsPopup = nullptr;
    NotificationPopup* notificationPopup = nullptr;
    SettingPopup* settingPopup = nullptr;
    TransitionUI* transitionUI = nullptr;
    Node* waitingPopup = nullptr;
    /// Swallows every tap while it is on.
    Node* ignoreRaycastUI = nullptr;
    MKTUI* mktUI = nullptr;
    SetWallPaperUI* setWallPaperUI = nullptr;
    LanguageUI* languageUI = nullptr;
    AlbumUI* albumUI = nullptr;
    FadeBlackUI* fadeBlackUI = nullptr;
    QuestNotificationPopup* questNotificationPopup = nullptr;
    RateUI* rateUI = nullptr;
    SellMonsterPopup* sellMonsterPopup = nullptr;
    NoticationLineFadeUI* noticationLineFadeUI = nullptr;
    ShopUI* shopUI = nullptr;
    DailyMissionPopup* dailyMissionPopup = nullptr;
    DailyRewardPopup* dailyRewardPopup = nullptr;
    InforUserPopup* inforUserPopup = nullptr;
    AvatarUserPopup* avatarUserPopup = nullptr;

    AllSlotsInBodyData allSlotsInBodyData;
    AllDataMonstersRemoteState allDataMonstersRemoteState;
    PartOwnership ownership;

    PhaseGame phaseGame = PhaseGame::Home;
    /// The stored balance: every change is stored and saved as it is made, and the counters count up to it.
    int coinTotal = 0;
    /// The number of the current dress-up turn, from 1.
    int turnPlay = 1;
    /// Raised with every step of the count and with each new balance.
    Event<int> callbackTextCoin;

    void ChangePhaseHome() { HandlePhase(PhaseGame::Home); }
    void ChangePhaseGameplay() { HandlePhase(PhaseGame::Edit); }
    void ChangePhaseComplete() { HandlePhase(PhaseGame::Show); }
    void ChangePhaseAlbum() { HandlePhase(PhaseGame::Album); }

    /// The one way to gain or spend coins. Checking a price is the caller's business.
    void AddValueCoin(int coinAdd, float duration = kCoinSeconds, bool isPlaySoundDontDuplicate = false,
                      Callback callbackFinish = {});
    /// A grant that is confirmed on screen before it is counted: stored at once, counted by the returned step.
    [[nodiscard]] Callback AddValueCoinCountLater(int coinAdd);
    /// Settles a running count first.
    bool CheckCanReduceCoin(int coinReduce);
    void SetValueCoin(int total);
    /// The balance the counters show once the running count has ended.
    int ShownCoins() const { return coinShown_; }

    void AddTurnPlayed(int count);
    bool IsUnlockTalking() const { return turnPlay > TurnUnlockTalking(); }
    /// How many monsters the player makes before the pet is offered.
    static int TurnUnlockTalking();
    /// How often the app has been launched.
    static int TurnGame();

    void UnlockAllItemsMix();
    /// Shows or hides the screens' buttons, for marketing captures.
    void SetStateUI(bool isState);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void GrantMarketingGifts();

    void HandlePhase(PhaseGame phase);
    void EnterHome();
    void EnterEdit();
    void EnterShow();
    void EnterAlbum();

    void StoreCoins(int coinAdd);
    void CountCoins(bool isGain, float duration, bool isPlaySoundDontDuplicate, Callback callbackFinish);
    void PlayCoinSound(bool isGain, bool avoidsDuplicate);
    void SettleCoins();

    int coinShown_ = 0;

    AudioPlayer* getCoinAP_ = nullptr;
    AudioPlayer* coinDropAP_ = nullptr;
};

}  // namespace wk
