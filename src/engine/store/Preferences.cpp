#include "engine/store/Preferences.h"

#include <utility>

#include "engine/core/Json.h"
#include "engine/core/RunState.h"
#include "platform/Files.h"

namespace wk {
namespace {

Preferences::Value ValueOf(const Json& json) {
    if (json.IsInteger()) return json.Int();
    if (json.IsNumber()) return json.Float();
    return json.String();
}

template <class T>
T Read(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(Files& files) : files_(files) {
    const std::optional<std::string> text = files.Read(kFileName);
    if (!text) return;
    try {
        const Json store = Json::Parse(*text);
        for (const auto& [key, value] : store.Members()) values_[key] = ValueOf(value);
    } catch (const JsonError&) {
        values_.clear();
        files.SetAside(kFileName);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Read(values_, key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Read(values_, key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(values_, key, std::string(fallback));
}

void Preferences::SetFloat(std::string_view key, float value) { Set(key, std::isfinite(value) ? value : 0); }

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_[std::string(key)] = std::move(value);
    isChanged_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) isChanged_ = true;
}

void Preferences::Save() {
    if (heldSaves_ > 0 || !std::exchange(isChanged_, false)) return;
    std::vector<Json::Member> members;
    members.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        members.push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
    }
    files_.Write(kFileName, Json::Object(std::move(members)).Dump());
}

Preferences& Prefs() { return Service<Preferences>(); }

}  // namespace wk
