#pragma once

#include <optional>
#include <string>

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Image;

/// For a video, captures the dancing monster, shows the capture and makes it the device's wallpaper.
class SetWallPaperUI : public UIBase {
public:
    Image* wallPaperImage = nullptr;
    Button* setLockScreenButton = nullptr;
    Button* setHomeScreenButton = nullptr;
    Button* setBothScreenButton = nullptr;
    Button* backSetWallpaperButton = nullptr;

    /// Starts a run, unless one is under way.
    void SetWallPaper();

protected:
    void Awake() override;
    void CallShowed() override;
    void CallHided() override;

private:
    enum class Choice { Lock, Home, Both, Back };

    Routine Run();
    Routine Capture();
    bool Apply(const std::string& png) const;

    bool isProcessingSetWallpaper_ = false;
    std::optional<Choice> choice_;
};

}  // namespace wk
