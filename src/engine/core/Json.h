#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

/// Text that is not JSON, or a value of another kind than its reader asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value with checked reading. Objects keep their members in order.
class Json {
public:
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    /// Written as {"x": …, "y": …}.
    Json(Vec2 value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members);
    static Json Object();
    static Json Parse(std::string_view text);
    /// Compact text.
    std::string Dump() const;
    /// The same, added to `out`.
    void DumpTo(std::string& out) const;
    /// Adds what `Json(text).Dump()` gives, without making the value.
    static void DumpText(std::string_view text, std::string& out);

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsInteger() const { return kind_ == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || kind_ == Kind::Real; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Each of these throws JsonError when the value is of another kind, out of range or missing.
    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    /// Any number.
    double Number() const;
    /// Any number, brought into [lowest, highest]; a fraction is dropped.
    int ClampedInt(int lowest, int highest) const;
    const std::string& String() const;
    /// From [x, y] or {"x": …, "y": …}.
    Vec2 Vector() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    const Json& operator[](std::string_view name) const;

    /// The member of an object, or null when it has none of that name.
    const Json* Find(std::string_view name) const;
    /// The member of an object, or `fallback` when it has none of that name.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Json* member = Find(name);
        return member ? member->As<T>() : fallback;
    }
    std::string Get(std::string_view name, const char* fallback) const { return Get(name, std::string(fallback)); }
    /// The member brought into [lowest, highest], or `fallback` when there is none of that name.
    int GetClamped(std::string_view name, int fallback, int lowest, int highest) const {
        const Json* member = Find(name);
        return member ? member->ClampedInt(lowest, highest) : fallback;
    }

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, bool>) return Bool();
        if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) return static_cast<T>(Int());
        if constexpr (std::is_same_v<T, std::int64_t>) return Int64();
        if constexpr (std::is_floating_point_v<T>) return Float();
        if constexpr (std::is_same_v<T, std::string>) return String();
        if constexpr (std::is_same_v<T, Vec2>) return Vector();
    }

    void Add(Json item);
    /// Searches the members, as fits the small objects that code builds; reading a text is linear however large.
    void Set(std::string_view name, Json value);

private:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    void Require(bool isRightKind, const char* wanted) const;

    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace wk
