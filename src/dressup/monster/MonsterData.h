#pragma once

#include <memory>
#include <string>

#include "data/SlotData.h"
#include "engine/core/Math.h"

namespace wk {

/// One part as it sits on a made monster.
struct BodyPart {
    TypeOfBody typeOfBody = TypeOfBody::Head;
    /// The catalogue id; 0 leaves the slot empty.
    int idTypeOfBody = 0;
    Vec2 posSet;
    float scale = 1;
    bool isDirectRight = true;

    friend bool operator==(const BodyPart&, const BodyPart&) = default;
};

struct MonsterData {
    /// The time stamp of its making, which also serves as its key.
    std::string id;
    BodyPart faceBP;
    BodyPart eyeBP;
    BodyPart mouthBP;
    BodyPart accBP;
    BodyPart bodyBP;
    int scoreMonster = 0;
    bool isDropedInAlbum = false;
    Vec2 posDropedInAlbum;

    BodyPart& Part(TypeOfBody type);
    const BodyPart& Part(TypeOfBody type) const;
    void UpdatePosDropedInAlbum(Vec2 position);

    friend bool operator==(const MonsterData&, const MonsterData&) = default;
};

/// Lists and views share one record, so that a change made through one shows in all.
using MonsterRef = std::shared_ptr<MonsterData>;

}  // namespace wk
