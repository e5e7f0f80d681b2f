#pragma once

#include <functional>
#include <memory>
#include <string>

namespace wk {

/// A short sound with a small logo. A unit loads by itself.
class AudioAdUnit {
public:
    enum class Event { AvailabilityChanged, Show, Close, UserClose, Click, Reward };
    enum class Position { BottomCenter, TopLeft, TopRight };
    enum class ActionButton { None, Close, Mute };
    /// In fractions of the screen, from its top left.
    struct Area {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };
    struct Impression {
        std::string country;
        /// In US dollars for a thousand impressions.
        double revenue = 0;
    };

    std::function<void(Event)> onEvent;
    std::function<void(const Impression&)> onImpression;

    virtual ~AudioAdUnit() = default;

    /// The logo takes its size from the area.
    virtual void LinkLogo(Area area, Position position) = 0;
    virtual void SetActionButton(ActionButton button, float delaySeconds) = 0;
    virtual bool IsAdAvailable() const = 0;
    virtual void Show() = 0;
    /// Only a unit that is playing reports the close.
    virtual void Close() = 0;
    /// It raises nothing afterwards.
    virtual void Release() = 0;
};

class AudioAdKit {
public:
    enum class UnitType { AudioLogoAd };

    virtual ~AudioAdKit() = default;

    virtual void Start(const std::string& apiKey, const std::string& storeId, std::function<void()> ready) = 0;
    virtual void SetLogLevel(int level) = 0;
    virtual void SetGdprConsent(bool hasConsent) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    virtual std::shared_ptr<AudioAdUnit> CreateUnit(UnitType type) = 0;
};

}  // namespace wk
