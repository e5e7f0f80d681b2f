#include "ads/native/NativeBridgeObject.h"

#include "data/InformationProject.h"
#include "engine/store/Preferences.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

namespace {

constexpr std::size_t kControlFields = 5;

std::optional<Money> ParsePaid(const std::string& payload) {
    const std::vector<std::string> parts = Split(payload, '|');
    const std::optional<std::int64_t> micros = parts.size() == 2 ? ParseInt64(parts[0]) : std::nullopt;
    if (!micros) return std::nullopt;
    return Money{Revenue::FromMicros(*micros), parts[1]};
}

}  // namespace

void NativeBridgeObject::Receive(std::string_view message, const std::string& payload) {
    Log(message);
    if (message != NativeAdMessage::OnAdPaidEvent) return HandleMessage(message);
    SendDataTracking(payload);
}

void NativeBridgeObject::SendDataTracking(const std::string& payload) const {
    const std::optional<Money> paid = ParsePaid(payload);
    if (!paid) return DebugCustom::LogWarning("OnAdPaidEvent received malformed message: " + payload);
    Revenue::Push(paidEvents_, paid->amount);
    Revenue::ReportLibraryAd(*paid);
}

const std::string& NativeBridgeObject::NativeKeys() const {
    return Project().isAdsTest ? Project().idTestNative : androidNativeKeys;
}

std::optional<NativeBridgeObject::Controls> NativeBridgeObject::TakeControls(RemoteConfigDataEnum key) {
    if (std::exchange(isCTAComplete_, true)) {
        Log("Da set cta truoc do r");
        return std::nullopt;
    }
    const std::string value = Prefs().GetString(KeyOf(key), "");
    Log("vValue" + value);
    std::vector<std::string> fields = Split(value, ',');
    if (fields.size() != kControlFields) {
        DebugCustom::LogError("NativeInter: fail count SetControlParram");
        return std::nullopt;
    }
    for (std::string& field : fields) field = std::string(Trim(field));
    return Controls{{fields[0] == "1", fields[1] == "1", fields[2] == "1", fields[3]}, fields[4]};
}

void NativeBridgeObject::Log(std::string_view text) const { DebugCustom::LogFormat("{0}: {1}", label_, text); }

}  // namespace wk
