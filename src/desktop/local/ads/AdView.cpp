/*
 * Keeps one canvas for each `AdView` and holds the game still under the ads that cover it. Covers
 * are counted in a state they share, so the game resumes only when the last one goes.
 */
#include "desktop/local/ads/AdView.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "foundation/Shortcuts.h"

namespace wk {

namespace {

struct Covers {
    int count = 0;
};

void SetGameHeard(bool isHeard) {
    AudioManager* audio = AudioManager::Find();
    if (!audio) return;
    // The player's own switches still count when the sound comes back.
    audio->StateMusic(isHeard && Flag(DataGame::stateMusic, true));
    audio->StateSounds(isHeard && Flag(DataGame::stateSoundFX, true));
}

}  // namespace

Node& AdView::Open(std::string name, Depth depth) {
    Close();
    node_ =
        &Canvas::Make(Scenes::Persistent(), std::move(name), {SortingLayer::System, static_cast<int>(depth)}).node();
    return *node_;
}

void AdView::Close() {
    // The handle is emptied first, so a second `Close` finds nothing to destroy.
    if (Node* node = std::exchange(node_, nullptr)) node->Destroy();
}

void CoversGame::OnEnable() {
    ++RunState<Covers>().count;
    DRUtility::SetPauseGame(TagTimeScaleSet::FullScreenAd);
    SetGameHeard(false);
}

void CoversGame::OnDisable() {
    // With two covers, closing one leaves 1 and the game stays paused.
    if (--RunState<Covers>().count > 0) return;
    DRUtility::SetResumeGame(TagTimeScaleSet::FullScreenAd);
    SetGameHeard(true);
}

void PlayAdSound(Node& node, std::string_view clip) {
    if (Flag(DataGame::stateSoundFX, true)) node.Add<AudioSource>().Play(AudioClip::Load(clip));
}

}  // namespace wk
