#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wk {

/// What the phone can do with a picture: the wallpaper, the gallery and the share sheet. Pictures are PNG bytes.
class PhonePictures {
public:
    enum class Screen { Lock, Home };

    virtual ~PhonePictures() = default;

    virtual bool IsWallpaperSupported() const = 0;
    virtual bool IsWallpaperAllowed() const = 0;
    virtual void ClearWallpaper() = 0;
    [[nodiscard]] virtual bool SetWallpaper(Screen screen, const std::string& png) = 0;

    [[nodiscard]] virtual bool SaveToGallery(const std::string& title, const std::string& png) = 0;

    /// Offers a file of the data folder. `closed` runs once, in a later frame, when the player is back in the game.
    virtual void Share(std::string_view fileName, std::string_view dialogText, std::function<void()> closed) = 0;
};

}  // namespace wk
