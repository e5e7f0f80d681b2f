/*
 * Takes a skill button through use and cooldown: a tap fires the callback, then a tween counts
 * down on mask and text until ResetSkill clears them. SetData must come before the first tap,
 * which reads the skill's cooldown.
 */
#include "battle/pvp/hud/SkillPvpElementUI.h"

#include <fmt/format.h>

#include "data/SkillPvpData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wk {

void SkillPvpElementUI::SetData(const SkillPvpInfor& skill, Callback callback) {
    skillPvpInfor = &skill;
    clickCallback = std::move(callback);
}

void SkillPvpElementUI::ResetSkill() {
    coolDown_.Kill();
    isCoolDown = false;
    maskCoolDownImage->fillAmount = 0;
    coolDownText->node().SetActive(false);
}

void SkillPvpElementUI::Use() {
    // Set before the callback runs, so further taps do nothing until ResetSkill.
    if (std::exchange(isCoolDown, true)) return;
    Call(clickCallback);

    const float seconds = skillPvpInfor->secondCoolDown;
    coolDownText->node().SetActive(true);
    ShowSecondsLeft(seconds);
    coolDown_ = Tweens::Value(*this, seconds, 0, seconds, [this](float left) { ShowSecondsLeft(left); });
    coolDown_.Linear().OnComplete([this] { ResetSkill(); });
}

void SkillPvpElementUI::ShowSecondsLeft(float seconds) {
    maskCoolDownImage->fillAmount = seconds / skillPvpInfor->secondCoolDown;
    const int whole = static_cast<int>(seconds);
    // Fractions are cut off: 75.9 seconds show as 01:15.
    coolDownText->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

}  // namespace wk
