#pragma once

#include <string>
#include <vector>

namespace wk {

class SkeletonAnimation;
struct Picture;

enum class MainMonsterName { TVMan, CatBanana };

/// One look of the main monster. A single skeleton serves the pet, the gym and the battles.
struct MonsterMainInfor {
    std::string nameMonster;
    MainMonsterName mainMonsterName = MainMonsterName::TVMan;
    int id = 0;
    int sorting = 0;
    int dollaUpOneSecond = 0;
    std::string skeletonDataAsset;
    std::string skin;
    const Picture* iconChooseSprite = nullptr;
    const Picture* angryTopSprite = nullptr;
    const Picture* angryBottomSprite = nullptr;
    const Picture* iconGymShowingSprite = nullptr;

    /// Makes `view` show this monster, from scratch and with nothing playing.
    void ApplyTo(SkeletonAnimation& view) const;
};

struct MonsterMainData {
    std::vector<MonsterMainInfor> monsterMainInfors;

    static const MonsterMainData& Get();
    /// The first entry when none has that id.
    const MonsterMainInfor& WithId(int id) const;
};

}  // namespace wk
