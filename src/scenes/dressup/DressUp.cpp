/*
 * Puts together the dressing-up part of the game: its data, the main monster and the three
 * screens. The monster must come before the screens, because the editor screen sets its close-up
 * through the game's characterManager.
 */
#include "scenes/dressup/DressUp.h"

#include "dressup/editor/TimingPlayModeGlanvor.h"
#include "dressup/monster/CharacterManager.h"
#include "foundation/GameManager.h"
#include "scenes/GameScene.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/kit/Kit.h"

namespace wk {

void BuildDressUp(const GameScene& scene) {
    GameManager& game = scene.game;
    game.allSlotsInBodyData = AllSlotsInBodyData::Load();
    game.timingPlayModeGlanvorObject = ui::Hidden(&ui::Holder<TimingPlayModeGlanvor>(scene.managers).node());

    game.characterManager = ui::Hidden(&BuildMonsterView(scene.world));
    ui::Sprite(game.characterManager, "shadow", "editor/shadow", {.at = {0, MonsterView::kFeet}})
        ->node()
        .SetSiblingIndex(0);

    BuildHomeScreen(scene);
    BuildEditorScreen(scene);
    BuildCompleteScreen(scene);
}

Animator* Wiggle(Node& icon) {
    auto& animator = icon.Add<Animator>();
    animator.defaultState = "Wiggle";
    // The shake ends at 0.8 and the last rotation key holds the icon still until 1.8, which gives
    // a rest of one second before the clip loops.
    animator.clips[animator.defaultState] = {
        {{&icon,
          Property::Rotation,
          {{0, 0}, {0.12f, 14}, {0.3f, -14}, {0.48f, 10}, {0.66f, -6}, {0.8f, 0}, {1.8f, 0}}},
         {&icon, Property::Scale, {{0, 1}, {0.2f, 1.2f}, {0.6f, 1.2f}, {0.8f, 1}}}},
        true};
    return &animator;
}

}  // namespace wk
