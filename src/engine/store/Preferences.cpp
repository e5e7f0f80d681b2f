#include "engine/store/Preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/RunState.h"
#include "platform/Files.h"

namespace wk {
namespace {

/// Enough of a value to find it in the file.
constexpr std::size_t kExcerpt = 40;

Preferences::Value ValueOf(const Json& json) {
    if (json.IsInteger() && std::in_range<int>(json.Int64())) return json.Int();
    if (json.IsNumber() && !json.IsInteger() && std::abs(json.Number()) <= std::numeric_limits<float>::max()) {
        return json.Float();
    }
    if (json.IsString()) return json.String();
    return Preferences::Unreadable{json.Dump()};
}

struct JsonForm {
    Json operator()(const Preferences::Unreadable& value) const { return Json::Parse(value.json); }
    Json operator()(const auto& value) const { return Json(value); }
};

template <class T>
std::optional<T> Convert(const Preferences::Value& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    if constexpr (std::is_same_v<T, int>) {
        // Whole floats in [-2^31, 2^31) are exactly the ones that convert without loss.
        constexpr float kLimit = 2147483648.0f;
        const float* number = std::get_if<float>(&value);
        if (number && std::trunc(*number) == *number && *number >= -kLimit && *number < kLimit) {
            return static_cast<int>(*number);
        }
    }
    if constexpr (std::is_same_v<T, float>) {
        if (const int* number = std::get_if<int>(&value)) return static_cast<float>(*number);
    }
    return std::nullopt;
}

}  // namespace

Preferences::Preferences(Files& files) : files_(files) {
    const std::optional<std::string> text = files.Read(kFileName);
    if (!text) return;
    try {
        const Json store = Json::Parse(*text);
        // The file is written in key order, so each key goes in at the end.
        for (const auto& [key, value] : store.Members()) values_.emplace_hint(values_.end(), key, ValueOf(value));
    } catch (const JsonError&) {
        values_.clear();
        files.SetAside(kFileName);
    }
}

Json Preferences::ToJson(const Value& value) { return std::visit(JsonForm(), value); }

template <class T>
T Preferences::Read(std::string_view key, T fallback, const char* wanted) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const std::optional<T> value = Convert<T>(found->second)) return *value;
    if (named_.emplace(key).second) {
        fmt::print(stderr, "{}: \"{}\" holds {}, which is no {}; it reads as {}\n", kFileName, key,
                   ToJson(found->second).Dump().substr(0, kExcerpt), wanted, Json(fallback).Dump());
    }
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Read(key, fallback, "32-bit integer"); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Read(key, fallback, "number"); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback), "text");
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
    if (!std::exchange(isChanged_, false)) return;
    std::vector<Json::Member> members;
    members.reserve(values_.size());
    for (const auto& [key, value] : values_) members.push_back({key, ToJson(value)});
    files_.Write(kFileName, Json::Object(std::move(members)).Dump());
}

Preferences& Prefs() { return Service<Preferences>(); }

}  // namespace wk
