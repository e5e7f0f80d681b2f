/*
 * Makes up a face by drawing one starting index and walking on by one from slot to slot through
 * shuffled lists. The lists are copied at the first call, so later changes to the catalogue do not
 * reach them.
 */
#include "dressup/monster/RandomLook.h"

#include "engine/core/Random.h"
#include "foundation/util/ListExtension.h"

namespace wk {

RandomLook::Face RandomLook::Next(const SlotLists& catalogue) {
    if (shuffled_.empty()) {
        for (const TypeOfBody type : kPictureTypes) {
            ListExtension::Shuffle(shuffled_.emplace_back(catalogue.GetSlotDatas(type)));
        }
    }
    const int leading = Random::Index(kPictureTypes);
    // When the head leads, the whole face stays unmirrored; otherwise each piece is mirrored or
    // not by its own draw.
    const bool mayMirror = kPictureTypes[leading] != TypeOfBody::Head;
    std::size_t index = Random::Index(shuffled_[leading]);

    Face face;
    for (std::size_t slot = 0; slot < face.size(); ++slot) {
        const std::vector<SlotData>& parts = shuffled_[slot];
        if (parts.empty()) continue;
        // The index came from another list and may be too high for this one: 5 in a list of 4
        // starts again at 0, and the next slot gets 1.
        if (index >= parts.size()) index = 0;
        face[slot] = {parts[index].sprite, mayMirror && Random::Range(0, 2) == 0};
        index = (index + 1) % parts.size();
    }
    return face;
}

}  // namespace wk
