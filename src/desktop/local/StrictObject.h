#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace wk {

/// Reads an object whose keys are all optional, and in which a key that nobody asks for is an error.
class StrictObject {
public:
    using Reader = std::function<void(StrictObject&)>;

    static void Read(const Json& json, const Reader& reader);

    template <class T>
    void Value(std::string_view key, T& value) {
        With(key, [&](const Json& json) { value = json.As<T>(); });
    }
    /// `words` name the enumerators in their order.
    template <class Enum>
    void Choice(std::string_view key, Enum& value, const std::vector<std::string_view>& words) {
        With(key, [&](const Json& json) { value = static_cast<Enum>(IndexOf(json.String(), words)); });
    }
    void Duration(std::string_view key, float& seconds);
    /// An object whose keys are someone else's to check.
    void AnyObject(std::string_view key, Json& value);
    void Section(std::string_view key, const Reader& reader);

private:
    explicit StrictObject(const Json& json) : json_(json) {}

    static int IndexOf(const std::string& word, const std::vector<std::string_view>& words);
    void With(std::string_view key, const std::function<void(const Json&)>& read);

    const Json& json_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace wk
