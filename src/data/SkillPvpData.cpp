/*
 * Reads the table of skills from JSON and keeps each skill's level in the preferences. The level
 * is stored under the skill's id and not in the struct, which is why UpLevel can be const. Price
 * and percentage are worked out from GetLevel at each call, so they follow an upgrade without a
 * reload.
 */
#include "data/SkillPvpData.h"

#include "engine/gfx/Picture.h"
#include "engine/store/Assets.h"
#include "engine/store/Preferences.h"

namespace wk {
namespace {

/// Out of reach of play; a stored level above it would overflow the price.
constexpr int kHighestLevel = 10'000;

std::string LevelKey(int id) { return "Level_SkillPvp_" + std::to_string(id); }

NameSkillPvpInfor ParseName(const std::string& name) {
    if (name == "Boom") return NameSkillPvpInfor::Boom;
    if (name == "Health") return NameSkillPvpInfor::Health;
    throw JsonError("there is no skill \"" + name + '"');
}

SkillPvpInfor ParseSkill(const Json& json) {
    return {.nameSkill = ParseName(json["nameSkill"].String()),
            .id = json["id"].Int(),
            .secondCoolDown = json["secondCoolDown"].Float(),
            .iconSprite = Pictures::Get(json["iconSprite"].String()),
            .deitalTerm = json["deitalTerm"].String(),
            .dollaUpLevelStart = json["dollaUpLevelStart"].Int(),
            .dollaUpOnLevel = json["dollaUpOnLevel"].Int(),
            .pecentStart = json["pecentStart"].Float(),
            .pecentOnLevel = json["pecentOnLevel"].Float()};
}

}  // namespace

// A skill with no stored level is at 1, and a stored -3 also reads as 1, so the `GetLevel() - 1`
// in the price cannot be negative.
int SkillPvpInfor::GetLevel() const { return std::clamp(Prefs().GetInt(LevelKey(id), 1), 1, kHighestLevel); }

void SkillPvpInfor::UpLevel(int levelAdd) const {
    Prefs().SetInt(LevelKey(id), GetLevel() + levelAdd);
    Prefs().Save();
}

SkillPvpData SkillPvpData::Load() {
    return Assets::Load("data/pvp_skills.json", [](const Json& json) {
        SkillPvpData data;
        for (const Json& skill : json["skillPvpInfors"].Items()) data.skillPvpInfors.push_back(ParseSkill(skill));
        return data;
    });
}

// The reference points into the vector, so it must not outlive this table.
const SkillPvpInfor& SkillPvpData::First(NameSkillPvpInfor nameSkill) const {
    const auto found = std::ranges::find(skillPvpInfors, nameSkill, &SkillPvpInfor::nameSkill);
    if (found == skillPvpInfors.end()) throw std::runtime_error("the table of skills is incomplete");
    return *found;
}

}  // namespace wk
