/*
 * Runs the start-up as a chain of coroutines. PlayTitle brings in the title and then awaits Load,
 * which starts the progress bar, waits for the remote values and adds the game scene while the bar
 * holds. ResumeLoad lets the bar run on, and once full it calls CallbackResumeLoad, which turns to
 * the home screen and clears the loading scene away.
 */
#include "foundation/loading/LoadToGamePlay.h"

#include "ads/AdsManager.h"
#include "ads/consent/CMPController.h"
#include "ads/display/BannerMrec.h"
#include "data/InformationProject.h"
#include "dressup/home/HomeUI.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameManager.h"
#include "foundation/SceneNames.h"
#include "foundation/Shortcuts.h"
#include "foundation/loading/LoadingPanel.h"
#include "foundation/services/FirebaseRemote.h"
#include "foundation/util/DebugCustom.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {

namespace {

constexpr Vec2 kTitleEntrance{0, 250};
constexpr float kTitleRest = 0.1f;
constexpr float kRevealSeconds = 0.5f;
constexpr int kHoldPercent = 85;
constexpr float kBarHeadStart = 0.05f;
constexpr float kLingerSeconds = 1;

}  // namespace

void LoadToGamePlay::Awake() {
    Input::SetMultiTouch(false);
    Logger::SetEnabled(Project().showDebugLog);
    DebugCustom::SetAction(Project().showDebugLog);
    // Keeps the title's place in the layout for PlayTitle, which moves it back to that height.
    posStartTitle_ = std::exchange(titleObject->position, kTitleEntrance);
    animAndLoadingCG->alpha = 0;
    DRUtility::SetIntSave(DataGame::turnGame, SaturatedSum(GameManager::TurnGame(), 1));
    androidTitleLoadingSG->node().SetActive(false);
}

void LoadToGamePlay::Start() {
    LoadingPanel::Instance().Show();
    StartRoutine(PlayTitle());
}

Routine LoadToGamePlay::PlayTitle() {
    androidTitleLoadingSG->node().SetActive(true);
    const TrackEntry& entrance = androidTitleLoadingSG->SetAnimation("Start", false);
    androidTitleLoadingSG->AddAnimation("Idle", true);
    // Waits for "Start" alone; the queued "Idle" loops and would have no end to wait for.
    co_await entrance.Done();
    co_await Seconds(kTitleRest);

    Tweens::LocalMoveY(*titleObject, posStartTitle_.y, kRevealSeconds).Linear();
    const Tween reveal = Tweens::Fade(*animAndLoadingCG, 1, kRevealSeconds).Linear();
    co_await reveal.Done();
    co_await Load();
}

Routine LoadToGamePlay::Load() {
    LoadingPanel& panel = LoadingPanel::Instance();
    // With the default 3 s and the panel's 60 percent, the bar takes 1.8 s to reach 85 and holds
    // there until ResumeLoad.
    panel.ShowLoading(
        durationLoad, kHoldPercent, [this] { hasBarMoved_ = true; }, true, [this] { CallbackResumeLoad(); });
    co_await Seconds(kBarHeadStart);
    enviromentsObject->SetActive(true);
    co_await NextFrame();

    CMPController::Instance().node().SetActive(true);
    // There is no time limit here: the game scene isn't loaded until the fetched flag is up and
    // the bar has made its first step.
    co_await Until([this] { return FirebaseRemote::IsFirebaseFetched() && hasBarMoved_; });

    BannerMrec::Instance().ToggleBannerMREC(true);
    Scenes::LoadAdditive(kGameScene);
    // The loaded scene alone isn't enough, because CallbackResumeLoad goes through GameManager to
    // the home screen.
    co_await Until([] { return Scenes::IsLoaded(kGameScene) && GameManager::Find(); });
    Canvas::ForceUpdateCanvases();
    // Last, since the bar may reach 100 and call back only when the game scene is ready.
    panel.ResumeLoad();
}

void LoadToGamePlay::CallbackResumeLoad() {
    BannerMrec::Instance().ToggleBannerMREC(false);
    Ads().ToggleBanner(true);
    Ads().ShowSplashAd();
    GameManager::Instance().homeUI->UpdateStateObjectsInHome();
    // The full bar stays for one more second. CanHide then releases RunBar, which destroys the
    // panel's canvas.
    Tweens::Delay(*this, kLingerSeconds, [] {
        LoadingPanel::Instance().CanHide();
        Scenes::Unload(kLoadingScene);
    });
}

}  // namespace wk
