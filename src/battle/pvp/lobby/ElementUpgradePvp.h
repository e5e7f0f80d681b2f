#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace wk {

class Image;
class Text;
struct SkillPvpInfor;

/// A skill's row in the lobby: its level, what it does, and the price of the next level.
class ElementUpgradePvp : public Component {
public:
    Image* iconImage = nullptr;
    Text* levelText = nullptr;
    Text* detailText = nullptr;
    Text* dollaUpgradeText = nullptr;
    const SkillPvpInfor* skillPvpInfor = nullptr;
    /// How the skill's percent stands in its detail; {0} is the number.
    std::string percentMarkup = "{0}%";

    void SetData(const SkillPvpInfor& skill);
    void UpdateData();

protected:
    void OnEnable() override { UpdateData(); }
};

}  // namespace wk
