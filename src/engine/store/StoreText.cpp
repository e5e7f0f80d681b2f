/*
 * Turns the sorted preference map into one JSON object and keeps the text between saves, cut into
 * blocks. Changed marks the block of a key, and Write fills the marked blocks again from the map
 * and joins them all. A block remembers a key rather than a place in the map, so the map may
 * change between saves. Every key added, altered or removed has to pass through Changed before
 * Write, or its block keeps the old text.
 */
#include "engine/store/StoreText.h"

#include <algorithm>
#include <utility>

#include "engine/core/Json.h"

namespace wk {
namespace {

/// Small enough to write again at once, large enough that joining the blocks costs little more than a copy.
constexpr std::size_t kBlockKeys = 512;
/// A block that has grown past this many keys has the blocks divided again.
constexpr std::size_t kMostBlockKeys = 4 * kBlockKeys;

struct ValueWriter {
    std::string& out;
    void operator()(const std::string& value) const { Json::DumpText(value, out); }
    void operator()(auto value) const { Json(value).DumpTo(out); }
};

}  // namespace

void StoreText::Changed(std::string_view key) {
    if (blocks_.empty()) return;
    // The first block's key is empty and sorts before all others, so there is a block before
    // `after` even for a key below the whole map.
    const auto after = std::ranges::upper_bound(blocks_, key, std::less<>(), &Block::firstKey);
    std::prev(after)->isChanged = true;
}

std::string StoreText::Write(const Preferences::Values& values) {
    if (blocks_.empty()) Divide(values);
    for (auto block = blocks_.begin(); block != blocks_.end(); ++block) {
        if (!std::exchange(block->isChanged, false)) continue;
        const auto next = std::next(block);
        Fill(*block, values.lower_bound(block->firstKey),
             next == blocks_.end() ? values.end() : values.lower_bound(next->firstKey));
        // Divide fills every block afresh and replaces those that `block` and `next` point into,
        // so the loop must end here.
        if (block->count > kMostBlockKeys) {
            Divide(values);
            break;
        }
    }
    // Two braces and at most one comma for each block.
    std::size_t size = 2 + blocks_.size();
    for (const Block& block : blocks_) size += block.text.size();
    std::string text;
    text.reserve(size);
    text += '{';
    for (std::string_view comma; const Block& block : blocks_) {
        // Removals can empty a block, which would otherwise leave two commas in a row.
        if (block.count == 0) continue;
        text += std::exchange(comma, ",");
        text += block.text;
    }
    text += '}';
    return text;
}

void StoreText::Divide(const Preferences::Values& values) {
    blocks_.clear();
    for (auto from = values.begin(); from != values.end();) {
        auto to = from;
        // 1200 keys make blocks of 512, 512 and 176.
        for (std::size_t count = 0; count < kBlockKeys && to != values.end(); ++count) ++to;
        // The first block also holds every key below its first one.
        Block& block = blocks_.emplace_back(Block{.firstKey = blocks_.empty() ? std::string() : from->first});
        Fill(block, from, to);
        from = to;
    }
}

void StoreText::Fill(Block& block, Preferences::Values::const_iterator from,
                     Preferences::Values::const_iterator to) const {
    block.text.clear();
    block.count = 0;
    for (std::string_view comma; from != to; ++from, ++block.count) {
        block.text += std::exchange(comma, ",");
        Json::DumpText(from->first, block.text);
        block.text += ':';
        std::visit(ValueWriter{block.text}, from->second);
    }
}

}  // namespace wk
