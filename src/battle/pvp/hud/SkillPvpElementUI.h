/*
 * Declares a skill button that ignores taps from one use until its cooldown runs out or is reset.
 */
#pragma once

#include "battle/pvp/hud/PvpActionButton.h"
#include "engine/tween/Tween.h"

namespace wk {

class Image;
class Text;
struct SkillPvpInfor;

/// A skill's button, which cools down after each use.
class SkillPvpElementUI : public PvpActionButton {
public:
    Image* maskCoolDownImage = nullptr;
    Text* coolDownText = nullptr;
    // Not owned: SetData keeps only the address, so the skill's data must outlive its use here.
    const SkillPvpInfor* skillPvpInfor = nullptr;
    bool isCoolDown = false;

    void SetData(const SkillPvpInfor& skill, Callback callback);
    void ResetSkill();

protected:
    void Use() override;

private:
    void ShowSecondsLeft(float seconds);

    Tween coolDown_;
};

}  // namespace wk
