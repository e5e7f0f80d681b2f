#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace wk {

class Files;
class Json;

/// The key-value store. A key that is absent, or holds what its reader cannot use, reads as the caller's default.
class Preferences {
public:
    /// A stored value that fits no kind of read (true, null, a list, or an integer beyond 32 bits), as it was written.
    struct Unreadable {
        std::string json;
        bool operator==(const Unreadable&) const = default;
    };
    using Value = std::variant<int, float, std::string, Unreadable>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr const char* kFileName = "preferences.json";

    /// The value as the file holds it.
    static Json ToJson(const Value& value);

    /// Reads the store; one that is not a JSON object is set aside.
    explicit Preferences(Files& files);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    /// Also a whole number written with a fraction part, such as 321.0.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Also an integer.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    const Values& All() const { return values_; }

    /// Writes nothing when nothing has changed.
    void Save();

private:
    template <class T>
    T Read(std::string_view key, T fallback, const char* wanted) const;
    void Set(std::string_view key, Value value);

    Files& files_;
    Values values_;
    bool isChanged_ = false;
    /// Keys already named on stderr for holding what their reader could not use.
    mutable std::set<std::string, std::less<>> named_;
};

/// The running app's store.
Preferences& Prefs();

}  // namespace wk
