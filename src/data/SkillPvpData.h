#pragma once

#include <string>
#include <vector>

namespace wk {

struct Picture;

enum class NameSkillPvpInfor { None, Boom, Health };

struct SkillPvpInfor {
    NameSkillPvpInfor nameSkill = NameSkillPvpInfor::None;
    int id = 0;
    float secondCoolDown = 0;
    const Picture* iconSprite = nullptr;
    /// The term that describes it, with {0} for the percentage.
    std::string deitalTerm;
    int dollaUpLevelStart = 0;
    int dollaUpOnLevel = 0;
    float pecentStart = 0;
    float pecentOnLevel = 0;

    int GetLevel() const;
    void UpLevel(int levelAdd) const;
    int GetDollaUpgrade() const { return dollaUpLevelStart + dollaUpOnLevel * (GetLevel() - 1); }
    float GetPercent() const { return pecentStart + pecentOnLevel * static_cast<float>(GetLevel() - 1); }
    /// The skill's percentage of `whole`, rounded down.
    int ShareOf(int whole) const { return static_cast<int>(GetPercent() * static_cast<float>(whole) / 100); }
};

struct SkillPvpData {
    std::vector<SkillPvpInfor> skillPvpInfors;

    static SkillPvpData Load();
    /// Throws when the table lacks the skill.
    const SkillPvpInfor& First(NameSkillPvpInfor nameSkill) const;
};

}  // namespace wk
