#pragma once

#include "data/SlotLists.h"

namespace wk {

/// The whole part catalogue, as shipped in data/parts.json.
class AllSlotsInBodyData : public SlotLists {
public:
    static AllSlotsInBodyData Load();
};

}  // namespace wk
