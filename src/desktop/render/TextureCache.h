#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "desktop/render/Raster.h"
#include "desktop/render/SdlHandles.h"

namespace wk {

struct TextureKey {
    enum class Kind { Picture, Bitmap, BodyGlyph, TitleGlyph };

    Kind kind = Kind::Picture;
    int id = 0;
    int size = 0;
    int spread = 0;

    friend auto operator<=>(const TextureKey&, const TextureKey&) = default;
};

/// Where a raster went.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    Rect covers;
    /// From the units of `covers` to texture coordinates.
    Affine toTexture;
};

/// Keeps what was drawn lately in textures: small rasters share atlases, large ones have their own.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Calls `load` for the raster if it is not there. The region holds until the next `BeginFrame`.
    template <class Load>
    const TextureRegion& Get(const TextureKey& key, Load load) {
        const auto found = entries_.find(key);
        const Entry& entry = found != entries_.end() ? found->second : Add(key, load());
        entry.sheet->lastUsed = frame_;
        return entry.region;
    }

    /// The region of a raster that is there already, or null.
    const TextureRegion* Find(const TextureKey& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return nullptr;
        found->second.sheet->lastUsed = frame_;
        return &found->second.region;
    }
    /// Whether this frame has loaded so many pixels that what can wait for the next should.
    bool IsFrameFull() const;

    /// Frees what has gone unused for long, and what is over the budget.
    void BeginFrame();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };
    struct Sheet {
        TexturePtr texture;
        SDL_Point size{};
        std::vector<Shelf> shelves;
        std::int64_t lastUsed = 0;
    };
    struct Entry {
        Sheet* sheet = nullptr;
        TextureRegion region;
    };
    struct Place {
        Sheet* sheet = nullptr;
        SDL_Point corner{};
    };

    static std::optional<SDL_Point> Shelve(Sheet& atlas, int width, int height);

    const Entry& Add(const TextureKey& key, const Raster& raster);
    Place FindPlace(int width, int height);
    Sheet& FindSingle(int width, int height);
    Sheet& AddSheet(std::list<Sheet>& sheets, int width, int height);
    void Drop(std::list<Sheet>& sheets, std::list<Sheet>::iterator sheet);
    void Forget(const Sheet& sheet);
    bool IsOverBudget() const;

    SDL_Renderer* renderer_;
    std::list<Sheet> atlases_;
    std::list<Sheet> singles_;
    std::map<TextureKey, Entry> entries_;
    std::int64_t frame_ = 0;
    std::int64_t pixelsThisFrame_ = 0;
};

}  // namespace wk
