#pragma once

#include <vector>

#include "battle/smash/GoldDropInSmash.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

class GoldDropInSmashPooling : public GenericObjectPool<GoldDropInSmash> {};

/// The coins that lie in the arena.
class GoldDropInSmashController : public Component {
public:
    GoldDropInSmashPooling* goldDropPooling = nullptr;
    /// The push that a new coin gets.
    float powerForceUltimate = 0;
    std::vector<GoldDropInSmash*> goldDropInSmashes;

    /// Does nothing while 20 lie about.
    void SpawnGoldDrop(Vec2 pos);
    /// Shrinks them all away and says how many there were.
    int DestroyAllGoldDrop();
};

}  // namespace wk
