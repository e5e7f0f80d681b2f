/*
 * Serves full screen, collapsible and banner native ads through a library that talks back in text
 * messages. LocalLibrary makes the ads and owns the receiver they refer to. A load goes through
 * Fetch, which reports loading and then success or failure, and showing draws a house ad and sends
 * a payment message. Each message is addressed with the object name given to the call that caused
 * it. A load succeeds only if setupNativeKey has supplied keys by the time its answer comes.
 */
#include "desktop/local/ads/AdView.h"
#include "desktop/local/ads/HouseAd.h"
#include "desktop/local/ads/HouseAdViews.h"
#include "desktop/local/ads/LocalAds.h"
#include "engine/core/RunState.h"
#include "engine/core/Strings.h"
#include "platform/ads/NativeAdLibrary.h"

namespace wk {

namespace {

using namespace LocalAds;
using namespace NativeAdMessage;
using Library = NativeAdLibrary;

constexpr char kKit[] = "nativeAds";

/// What the three classes share. The bridge keeps their objects for the whole run.
template <class Base>
class LibraryAd : public Base {
public:
    // Keeps a reference, not a copy, so a receiver set after the ad was made is still the one
    // used. The LocalLibrary that owns it must outlive the ad.
    explicit LibraryAd(const Library::Receiver& receiver) : receiver_(receiver) {}

    void setupNativeKey(const std::string& keys) override {
        Record(kKit, "setupNativeKey", Json::Object({{"keys", keys}}));
        hasKeys_ = !keys.empty();
    }

protected:
    void Fetch(const char* call, const std::string& objectName) {
        Record(kKit, call);
        Send(objectName, onAdLoading);
        // The name is copied, since the caller's string may be gone when the answer comes.
        Load([this, objectName](bool isFilled) {
            isLoaded_ = isFilled && hasKeys_;
            receiver_(objectName, isLoaded_ ? onLoadSuccess : onLoadFail, "");
        });
    }
    void Send(const std::string& objectName, std::string_view message, const std::string& payload = {}) const {
        // Binding copies the receiver and the strings, but message is only a view, so its text
        // must outlive the wait, as a constant does.
        Later(std::bind_front(receiver_, objectName, message, payload));
    }
    // The payload is the price in micros and the currency, such as 5000|USD for a price of 5000.
    void Pay(const std::string& objectName) const { Send(objectName, OnAdPaidEvent, Format("{0}|USD", kPriceMicros)); }
    static void RecordControls(const Library::ControlParams& params) {
        Record(
            kKit, "setControlParams",
            Json::Object({{"flags", Json::Array({params.flag1, params.flag2, params.flag3})}, {"text", params.text}}));
    }

    bool isLoaded_ = false;
    AdView view_;

private:
    const Library::Receiver& receiver_;
    bool hasKeys_ = false;
};

class LocalFull final : public LibraryAd<Library::Full> {
public:
    using LibraryAd::LibraryAd;

    void setControlParams(const Library::ControlParams& params) override { RecordControls(params); }
    void setCloseButtonSize(const std::string& size) override {
        Record(kKit, "setCloseButtonSize", Json::Object({{"size", size}}));
    }
    void loadNativeFull(const std::string& objectName) override { Fetch("loadNativeFull", objectName); }
    bool isNativeFullLoaded() const override { return isLoaded_; }

    void showNativeFull(const std::string& objectName) override {
        Record(kKit, "showNativeFull");
        // The load is spent first, so a failed showing also calls for a new load.
        if (!std::exchange(isLoaded_, false) || FailsToShow()) return Send(objectName, onAdShowFailed);
        HouseAdViews::FullScreen(view_.Open("NativeFullAd", AdView::Depth::FullScreen), HouseAd::Next(),
                                 [this, objectName] {
                                     view_.Close();
                                     Send(objectName, onAdClosed);
                                 });
        Pay(objectName);
    }
};

class LocalCollapse final : public LibraryAd<Library::Collapse> {
public:
    using LibraryAd::LibraryAd;

    void setControlParams(const Library::ControlParams& params) override { RecordControls(params); }
    void setTimeReload(const std::string&) override { Record(kKit, "setTimeReload"); }
    void loadCollapse(const std::string& objectName) override { Fetch("loadCollapse", objectName); }
    bool isNativeCollapseLoaded() const override { return isLoaded_; }
    void hideNativeCollapse() override { view_.Close(); }

    void showCollapse(const std::string& objectName) override {
        Record(kKit, "showCollapse");
        isLoaded_ = false;
        // Kept for the callback, so the banner shows the same ad as the expanded view did.
        const HouseAd* ad = &HouseAd::Next();
        HouseAdViews::Expanded(view_.Open("NativeCollabAd", AdView::Depth::Collab), *ad, [this, ad, objectName] {
            // Opens the same view again at the banner's depth. No payment is sent here, as
            // showCollapse pays once for both forms.
            HouseAdViews::Banner(view_.Open("NativeCollabAd", AdView::Depth::Banner), *ad);
            Send(objectName, onMinimize);
        });
        Pay(objectName);
    }
};

class LocalBanner final : public LibraryAd<Library::Banner> {
public:
    using LibraryAd::LibraryAd;

    void setAutoReload(bool) override { Record(kKit, "setAutoReload"); }
    void setTimeReload(const std::string&) override { Record(kKit, "setTimeReload"); }
    void loadNativeBanner(const std::string& objectName) override { Fetch("loadNativeBanner", objectName); }
    bool isNativeBannerLoaded() const override { return isLoaded_; }

    void showNativeBanner(const std::string& objectName) override {
        if (view_.IsOpen()) return;
        Record(kKit, "showNativeBanner");
        HouseAdViews::Banner(view_.Open("NativeBannerAd", AdView::Depth::Banner), HouseAd::Next());
        Pay(objectName);
    }

    void hideNativeBanner() override {
        view_.Close();
        // Showing leaves this flag alone, so it is hiding that makes a new load necessary.
        isLoaded_ = false;
    }
};

class LocalLibrary final : public Library {
public:
    void SetReceiver(Receiver receiver) override { receiver_ = std::move(receiver); }
    std::shared_ptr<Full> CreateFull() override { return std::make_shared<LocalFull>(receiver_); }
    std::shared_ptr<Collapse> CreateCollapse() override { return std::make_shared<LocalCollapse>(receiver_); }
    std::shared_ptr<Banner> CreateBanner() override { return std::make_shared<LocalBanner>(receiver_); }

private:
    // The ads hold a reference to this member, so SetReceiver assigns to it in place.
    Receiver receiver_;
};

}  // namespace

void LocalAds::ProvideNativeAdLibrary() { Provide<NativeAdLibrary>(std::make_shared<LocalLibrary>()); }

}  // namespace wk
