#pragma once

#include "dressup/monster/CharacterManager.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

/// The views that stand on the album's map.
class CharacterManagerPooling : public GenericObjectPool<CharacterManager> {};

}  // namespace wk
