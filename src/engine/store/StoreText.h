#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Preferences.h"

namespace wk {

/// The preference file's text, kept in blocks of neighbouring keys. The store is saved after nearly every change, so
/// a save writes again only the blocks that hold a change and joins the rest as they were.
class StoreText {
public:
    /// The block that holds this key, or would, is written again at the next save.
    void Changed(std::string_view key);
    /// The whole file: one object with the members in key order.
    std::string Write(const Preferences::Values& values);

private:
    struct Block {
        /// The first key of its range; each block reaches to the next one's first key.
        std::string firstKey;
        std::string text;
        std::size_t count = 0;
        bool isChanged = false;
    };

    void Divide(const Preferences::Values& values);
    void Fill(Block& block, Preferences::Values::const_iterator from, Preferences::Values::const_iterator to) const;

    std::vector<Block> blocks_;
};

}  // namespace wk
