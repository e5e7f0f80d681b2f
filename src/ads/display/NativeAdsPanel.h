#pragma once

#include "engine/scene/Node.h"
#include "platform/ads/DisplayAdsKit.h"

namespace wk {

class Image;
class Text;

/// Shows a native ad in the game's own look, and fetches a new one every minute.
class NativeAdsPanel : public Component {
public:
    Node* loadingObject = nullptr;
    Node* loadedObject = nullptr;
    Image* rateStarImage = nullptr;
    // The rest are optional.
    Image* iconNativeAdsImage = nullptr;
    Image* imageNativeAdsImage = nullptr;
    Image* adChoicesImage = nullptr;
    Text* nameNativeAdsText = nullptr;
    Text* detailNativeAdsText = nullptr;
    Text* settingButtonText = nullptr;
    Component* uIShinyFX = nullptr;

    void Show();
    void Hide() { node().SetActive(false); }
    void UpdateNatives();
    /// Starts a refresh.
    void HandleInitCompleteAction();

protected:
    void Start() override;
    void OnEnable() override;

private:
    enum class Outcome { Pending, Loaded, Failed };

    void Request(std::size_t unit);
    void HandleLoad(std::shared_ptr<NativeAd> ad, const std::string& error);
    void RestartFill();
    Routine FillOnOutcome();
    void Fill(NativeAd& ad);

    /// The ad on display, and the one that waits to take its place.
    std::shared_ptr<NativeAd> nativeAdSave_;
    std::shared_ptr<NativeAd> nativeAd_;
    Outcome outcome_ = Outcome::Pending;
    std::size_t countResquestNative_ = 0;
};

}  // namespace wk
