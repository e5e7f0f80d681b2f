/*
 * Fills a skill's row; SetData binds the skill, and UpdateData reads it afresh, also whenever the
 * row is enabled.
 */
#include "battle/pvp/lobby/ElementUpgradePvp.h"

#include "data/SkillPvpData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {

void ElementUpgradePvp::SetData(const SkillPvpInfor& skill) {
    // Only the address is kept, so the skill must outlive the row.
    skillPvpInfor = &skill;
    iconImage->picture = skill.iconSprite;
    UpdateData();
}

void ElementUpgradePvp::UpdateData() {
    // The row can be enabled before SetData has run.
    if (!skillPvpInfor || skillPvpInfor->nameSkill == NameSkillPvpInfor::None) return;
    // The g format drops trailing zeros, so 20.0 reads "20%" and 12.5 reads "12.5%".
    const std::string percent = Format(percentMarkup, fmt::format("{:g}", skillPvpInfor->GetPercent()));
    levelText->SetText(Format(Translate("LevelShort"), skillPvpInfor->GetLevel()));
    detailText->SetText(Format(Translate(skillPvpInfor->deitalTerm), percent));
    dollaUpgradeText->SetText(Format("<sprite=0> {0}", skillPvpInfor->GetDollaUpgrade()));
}

}  // namespace wk
