#pragma once

#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/store/Preferences.h"
#include "foundation/Shortcuts.h"
#include "support/GameApp.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/TalkingUI.h"

namespace wk {

/// The whole game, for tests of the pet, with the wall clock and the microphone running along.
struct PetApp : GameApp {
    PetApp() { services.permission = ServicesConfig::Permission::Grant; }

    static TalkingManager& Pet() { return TalkingManager::Instance(); }
    static TalkingUI& Screen() { return *Pet().talkingUI; }
    static std::string Animation() { return std::string(Pet().skeletonAnimation->AnimationName()); }
    static bool IsBlocked() { return Game().ignoreRaycastUI->IsActive(); }
    static const FoodTalkingInfor& Food(FoodTalkingType type) { return FoodTalkingData::Get().OfType(type); }

    void Pass(float seconds) {
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            clock.Advance(kFrame);
            microphone.Advance(kFrame);
            Frames();
        }
    }

    void Away(std::chrono::seconds span) {
        app->SetFocus(false);
        clock.now += span;
        app->SetFocus(true);
    }

    /// Launches, and opens the pet in that room with its first coins paid.
    void Visit(StatusTalking room) {
        Launch();
        Pet().Enter(room);
        Pass(0.6f);
    }
};

}  // namespace wk
