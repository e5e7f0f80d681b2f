#pragma once

#include <array>
#include <vector>

#include "data/SlotLists.h"

namespace wk {

/// Makes up faces for the home screen by walking through shuffled copies of the catalogue.
class RandomLook {
public:
    struct Piece {
        const Picture* picture = nullptr;
        bool isMirrored = false;
    };
    /// In the order of `kPictureTypes`.
    using Face = std::array<Piece, kPictureTypes.size()>;

    /// The lists are shuffled at the first call.
    Face Next(const SlotLists& catalogue);

private:
    std::vector<std::vector<SlotData>> shuffled_;
};

}  // namespace wk
