/*
 * Builds the ad controllers under one node of the persistent scene, so that they survive a change
 * of scene. Those that cover the screen take their cover from one shared canvas above the loading
 * screen. The native bridge gets one object for each entry in the project's lists of keys, and one
 * more for the banner. The consent controller comes last and stays hidden until something switches
 * it on.
 */
#include "ads/AdsManager.h"
#include "ads/attribution/AdjustManager.h"
#include "ads/audio/PlayOnController.h"
#include "ads/consent/CMPController.h"
#include "ads/display/AppOpenAdManager.h"
#include "ads/display/BannerCollapsible.h"
#include "ads/display/BannerMrec.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "ads/native/NativeAdsVLTController.h"
#include "ads/native/NativeBanner.h"
#include "ads/native/NativeCollap.h"
#include "ads/native/NativeInterstitial.h"
#include "data/InformationProject.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "scenes/ads/AdScenes.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

// The loading canvas uses the same layer without naming an order; 10 lifts the covers above it.
constexpr Sorting kAboveLoading{SortingLayer::Loading, 10};

// Adds a child that carries T and its keys. The number in the name counts the children already
// there, whatever their type: after two interstitials and one collapsible, the banner's number is
// 3.
template <class T>
T* AddBridgeObject(Node& bridge, const std::string& keys) {
    auto& object = bridge.AddChild(Format("{0}{1}", ui::NameOf<T>(), bridge.Children().size())).template Add<T>();
    object.androidNativeKeys = keys;
    return &object;
}

void BuildBridge(Node& ads) {
    auto& bridge = ui::Holder<NativeAdsVLTController>(ads);
    for (const std::string& keys : Project().androidNativeFullKeys) {
        bridge.nativeInterstitials.push_back(AddBridgeObject<NativeInterstitial>(bridge.node(), keys));
    }
    for (const std::string& keys : Project().androidNativeCollabKeys) {
        bridge.nativeCollaps.push_back(AddBridgeObject<NativeCollap>(bridge.node(), keys));
    }
    bridge.nativeBanner = AddBridgeObject<NativeBanner>(bridge.node(), Project().androidNativeBannerKeys);
}

}  // namespace

void BuildAdServices() {
    Node& ads = Scenes::Persistent().AddChild("Ads");
    Node& covers = Canvas::Make(ads, "AdCovers", kAboveLoading).node();
    ui::Holder<AdjustManager>(ads).adjustEventData = AdjustEventData::Load();
    ui::Holder<AdsManager>(ads).bgBetweenInter = ui::Blocker(covers, "bgBetweenInter");
    ui::Holder<IronSourceMediationController>(ads);
    ui::Holder<BannerMrec>(ads);
    ui::Holder<BannerCollapsible>(ads).waitLoadingUI = ui::LoadingOverlay(covers);
    ui::Holder<AppOpenAdManager>(ads).bgBlackCanvasObject =
        &ui::Hidden(ui::Shade(covers, "bgBlackCanvasObject", kBlack))->node();
    // BuildAdPlaces asks for this instance when the game scene is built, so it has to exist by
    // then.
    ui::Holder<PlayOnController>(ads);
    BuildBridge(ads);
    ui::Hidden(&ui::Holder<CMPController>(ads));
}

}  // namespace wk
