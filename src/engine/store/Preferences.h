#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace wk {

class Files;
class Json;
class StoreText;

/// The key-value store. A key that is absent, or holds what its reader cannot use, reads as the caller's default.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr const char* kFileName = "preferences.json";

    /// The value as the file holds it.
    static Json ToJson(const Value& value);

    /// Reads the store. One that is not a JSON object is set aside. A value that the store cannot keep (true, null, a
    /// list, a number out of range) is left out and named on stderr; the file as it was is then set aside too, and the
    /// rest is written again at once.
    explicit Preferences(Files& files);
    ~Preferences();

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

    /// Writes nothing when nothing has changed, and waits while a `SaveTogether` lives.
    void Save();

    /// Holds the saves back while it lives and saves once at its end, so that the writes of one step, such as a
    /// reward and the mark that it was taken, reach the file together or not at all.
    class SaveTogether {
    public:
        explicit SaveTogether(Preferences& store) : store_(store) { ++store_.heldSaves_; }
        ~SaveTogether() {
            if (--store_.heldSaves_ == 0) store_.Save();
        }
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;

    private:
        Preferences& store_;
    };

private:
    template <class T>
    T Read(std::string_view key, T fallback, const char* wanted) const;
    void Set(std::string_view key, Value value);

    Files& files_;
    Values values_;
    bool isChanged_ = false;
    int heldSaves_ = 0;
    std::unique_ptr<StoreText> text_;
    /// Keys already named on stderr for holding what their reader could not use.
    mutable std::set<std::string, std::less<>> named_;
};

/// The running app's store.
Preferences& Prefs();

}  // namespace wk
