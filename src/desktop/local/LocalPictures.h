#pragma once

#include "desktop/local/ServicesConfig.h"
#include "platform/PhonePictures.h"

namespace wk {

/// The wallpapers and the gallery are PNG files in the data folder; the share sheet shows the picture
/// and logs where it is.
class LocalPictures final : public PhonePictures {
public:
    explicit LocalPictures(ServicesConfig::Wallpaper steering) : steering_(steering) {}

    bool IsWallpaperSupported() const override { return steering_ != ServicesConfig::Wallpaper::Unsupported; }
    bool IsWallpaperAllowed() const override { return steering_ != ServicesConfig::Wallpaper::Forbidden; }
    void ClearWallpaper() override;
    bool SetWallpaper(Screen screen, const std::string& png) override;
    bool SaveToGallery(const std::string& title, const std::string& png) override;
    void Share(std::string_view fileName, std::string_view dialogText, std::function<void()> closed) override;

private:
    ServicesConfig::Wallpaper steering_;
};

}  // namespace wk
