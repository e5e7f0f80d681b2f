#pragma once

#include <optional>
#include <string>

#include "ads/attribution/Revenue.h"
#include "data/RemoteConfigDatas.h"
#include "engine/scene/Node.h"
#include "platform/ads/NativeAdLibrary.h"

namespace wk {

/// One object of the native-ad library. The name of its node is the address of the library's messages.
class NativeBridgeObject : public Component {
public:
    std::string androidNativeKeys;

    /// Without a library object, every later call does nothing.
    virtual void Init() = 0;
    void Receive(std::string_view message, const std::string& payload);

protected:
    struct Controls {
        NativeAdLibrary::ControlParams params;
        std::string closeButtonSize;
    };

    NativeBridgeObject(std::string_view label, Revenue::Events paidEvents) : label_(label), paidEvents_(paidEvents) {}

    virtual void HandleMessage(std::string_view message) = 0;

    const std::string& NativeKeys() const;
    const std::string& Address() const { return node().name; }
    /// The remote value's five fields, once for each object.
    std::optional<Controls> TakeControls(RemoteConfigDataEnum key);
    void Log(std::string_view text) const;

private:
    void SendDataTracking(const std::string& payload) const;

    std::string_view label_;
    Revenue::Events paidEvents_;
    bool isCTAComplete_ = false;
};

}  // namespace wk
