/*
 * Loads the index of baked pictures into a map sorted by name and answers lookups with pointers
 * into it. Nothing here changes the map after loading, so those pointers stay good as long as the
 * map does.
 */
#include "engine/gfx/Picture.h"

#include <map>

#include "engine/core/RunState.h"
#include "engine/store/Assets.h"

namespace wk {
namespace {

using PictureIndex = std::map<std::string, Picture, std::less<>>;

Rect ReadRect(const Json& json) {
    // The order is min x, min y, max x, max y.
    const auto& edges = json.Items();
    return {{edges.at(0).Float(), edges.at(1).Float()}, {edges.at(2).Float(), edges.at(3).Float()}};
}

Borders ReadBorders(const Json& json) {
    // The order follows the fields of Borders: left, top, right, bottom. It differs from that of a
    // rectangle, where the bottom comes before the top.
    const auto& sides = json.Items();
    return {sides.at(0).Float(), sides.at(1).Float(), sides.at(2).Float(), sides.at(3).Float()};
}

PictureIndex ReadIndex(const Json& json) {
    PictureIndex index;
    for (const auto& [name, entry] : json.Members()) {
        Picture picture{.name = name,
                        .bounds = ReadRect(entry["bounds"]),
                        .ink = ReadRect(entry["ink"]),
                        .isOpaque = entry.Get("opaque", false),
                        .id = static_cast<int>(index.size())};
        if (const Json* slice = entry.Find("slice")) picture.slice = ReadBorders(*slice);
        for (const Json& scale : entry["scales"].Items()) picture.scales.push_back(scale.Float());
        index.emplace(name, std::move(picture));
    }
    return index;
}

struct BakedPictures {
    PictureIndex index = Assets::Load("pictures/index.json", ReadIndex);
};

}  // namespace

const Picture* Pictures::Find(std::string_view name) {
    const PictureIndex& index = RunState<BakedPictures>().index;
    // The transparent comparator of PictureIndex lets a string_view be looked up without building
    // a string.
    const auto found = index.find(name);
    return found == index.end() ? nullptr : &found->second;
}

const Picture* Pictures::Get(std::string_view name) {
    if (const Picture* picture = Find(name)) return picture;
    throw std::runtime_error("there is no picture \"" + std::string(name) + "\"");
}

}  // namespace wk
