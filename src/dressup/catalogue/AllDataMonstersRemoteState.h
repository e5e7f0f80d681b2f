#pragma once

#include "data/SlotLists.h"

namespace wk {

struct BodyPart;

/// The catalogue without the parts that the remote lists hide: what the player sees and can own.
class AllDataMonstersRemoteState : public SlotLists {
public:
    /// Lists that would leave no head or no body hide nothing of that type.
    void HandleDatasAllWithRemoteConfig(const SlotLists& catalogue);
    SlotData GetSlotDataByBodyPart(const BodyPart& bodyPart) const;
};

}  // namespace wk
