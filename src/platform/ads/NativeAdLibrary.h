#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wk {

/// The names of the library's messages. Only the last has a payload: micros and the currency code, joined by "|".
namespace NativeAdMessage {

inline constexpr std::string_view onAdLoading = "onAdLoading";
inline constexpr std::string_view onLoadSuccess = "onLoadSuccess";
inline constexpr std::string_view onLoadFail = "onLoadFail";
inline constexpr std::string_view onAdClosed = "onAdClosed";
inline constexpr std::string_view onAdShowFailed = "onAdShowFailed";
inline constexpr std::string_view onMinimize = "onMinimize";
inline constexpr std::string_view OnAdPaidEvent = "OnAdPaidEvent";

}  // namespace NativeAdMessage

/// Full-screen, collapsible and banner ads. An object answers with messages to the scene object named in the call.
class NativeAdLibrary {
public:
    /// Only the library knows what these mean.
    struct ControlParams {
        bool flag1 = false;
        bool flag2 = false;
        bool flag3 = false;
        std::string text;
    };

    class Ad {
    public:
        virtual ~Ad() = default;
        virtual void setupNativeKey(const std::string& keys) = 0;
    };

    class Full : public Ad {
    public:
        virtual void setControlParams(const ControlParams& params) = 0;
        virtual void setCloseButtonSize(const std::string& size) = 0;
        virtual void loadNativeFull(const std::string& objectName) = 0;
        virtual bool isNativeFullLoaded() const = 0;
        virtual void showNativeFull(const std::string& objectName) = 0;
    };

    class Collapse : public Ad {
    public:
        virtual void setControlParams(const ControlParams& params) = 0;
        virtual void setTimeReload(const std::string& milliseconds) = 0;
        virtual void loadCollapse(const std::string& objectName) = 0;
        virtual bool isNativeCollapseLoaded() const = 0;
        virtual void showCollapse(const std::string& objectName) = 0;
        virtual void hideNativeCollapse() = 0;
    };

    class Banner : public Ad {
    public:
        virtual void setAutoReload(bool reloads) = 0;
        virtual void setTimeReload(const std::string& milliseconds) = 0;
        virtual void loadNativeBanner(const std::string& objectName) = 0;
        virtual bool isNativeBannerLoaded() const = 0;
        virtual void showNativeBanner(const std::string& objectName) = 0;
        virtual void hideNativeBanner() = 0;
    };

    using Receiver =
        std::function<void(const std::string& objectName, std::string_view message, const std::string& payload)>;

    virtual ~NativeAdLibrary() = default;

    virtual void SetReceiver(Receiver receiver) = 0;
    // Null when the object cannot be created.
    virtual std::shared_ptr<Full> CreateFull() = 0;
    virtual std::shared_ptr<Collapse> CreateCollapse() = 0;
    virtual std::shared_ptr<Banner> CreateBanner() = 0;
};

}  // namespace wk
