/*
 * Keeps small values by key in memory and writes them to one JSON file. The constructor fills the
 * map from the file, getters convert on reading, and setters mark the store as changed. `Save`
 * writes when something has changed and no `SaveTogether` is holding it back. StoreText is told of
 * each key that is set or deleted and makes the text to be written.
 */
#include "engine/store/Preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/RunState.h"
#include "engine/store/StoreText.h"
#include "platform/Files.h"

namespace wk {
namespace {

/// Enough of a value to find it in the file.
constexpr std::size_t kExcerpt = 40;

/// The store keeps 32-bit integers, floats and texts; any other value is of no use to a read.
std::optional<Preferences::Value> ValueOf(const Json& json) {
    // An integer is settled here either way, so 3000000000 is dropped and does not turn into a
    // float.
    if (json.IsInteger()) return std::in_range<int>(json.Int64()) ? std::optional(json.Int()) : std::nullopt;
    if (json.IsNumber()) {
        // Checked as a double, because converting a value beyond the float range is undefined.
        if (std::abs(json.Number()) > std::numeric_limits<float>::max()) return std::nullopt;
        return json.Float();
    }
    if (json.IsString()) return json.String();
    return std::nullopt;
}

std::string Excerpt(const Json& json) { return json.Dump().substr(0, kExcerpt); }

template <class T>
std::optional<T> Convert(const Preferences::Value& value) {
    // The type asked for is tried first. Otherwise 321.0 can be read as an int but 321.5 cannot,
    // and an int can be read as a float, rounded if it is above 2^24 and has no exact float. Texts
    // and numbers never stand in for each other.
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

Preferences::Preferences(Files& files) : files_(files), text_(std::make_unique<StoreText>()) {
    const std::optional<std::string> text = files.Read(kFileName);
    if (!text) return;
    bool isAnyDropped = false;
    try {
        const Json store = Json::Parse(*text);
        for (const auto& [key, json] : store.Members()) {
            if (std::optional<Value> value = ValueOf(json)) {
                // The file is written in key order, so each key goes in at the end.
                values_.emplace_hint(values_.end(), key, std::move(*value));
            } else {
                fmt::print(stderr, "{}: \"{}\" holds {}, which the store cannot keep; it reads as its default\n",
                           kFileName, key, Excerpt(json));
                isAnyDropped = true;
            }
        }
    } catch (const JsonError&) {
        values_.clear();
        files.SetAside(kFileName);
        return;
    }
    if (!isAnyDropped) return;
    // The file as it was is kept beside the store, which goes on at once with everything else it held.
    files.SetAside(kFileName);
    // The old file has to be set aside first, since this writes under the same name. If the write
    // fails, the mark makes the next `Save` try again.
    if (!files.WriteNow(kFileName, text_->Write(values_))) isChanged_ = true;
}

Json Preferences::ToJson(const Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

template <class T>
T Preferences::Read(std::string_view key, T fallback, const char* wanted) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const std::optional<T> value = Convert<T>(found->second)) return *value;
    // The set takes a key once, so a getter called every frame doesn't flood stderr. The stored
    // value stays as it is.
    if (named_.emplace(key).second) {
        fmt::print(stderr, "{}: \"{}\" holds {}, which is no {}; it reads as {}\n", kFileName, key,
                   Excerpt(ToJson(found->second)), wanted, Json(fallback).Dump());
    }
    return fallback;
}

// Defined here because the header only declares StoreText, and the unique_ptr needs the full type
// to delete it.
Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const { return Read(key, fallback, "32-bit integer"); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Read(key, fallback, "number"); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback), "text");
}

// JSON has no form for NaN or infinity, so they are stored as 0. NaN is also unequal to itself and
// would count as a change each time.
void Preferences::SetFloat(std::string_view key, float value) { Set(key, std::isfinite(value) ? value : 0); }

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Variants compare type as well as value, so an int 1 replaced by a float 1 is a change.
    if (found != values_.end() && found->second == value) return;
    values_[std::string(key)] = std::move(value);
    text_->Changed(key);
    isChanged_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) == 0) return;
    text_->Changed(key);
    isChanged_ = true;
}

void Preferences::Save() {
    // The hold is tested first, so `isChanged_` survives until the last `SaveTogether` ends and
    // calls this again. With the order reversed, the mark would be cleared and the change never
    // written.
    if (heldSaves_ > 0 || !std::exchange(isChanged_, false)) return;
    files_.Write(kFileName, text_->Write(values_));
}

Preferences& Prefs() { return Service<Preferences>(); }

}  // namespace wk
