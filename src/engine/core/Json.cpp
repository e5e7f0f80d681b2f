/*
 * Holds a JSON value under a kind tag and converts it from and to text. For reading, the library
 * reports events to Builder, which keeps a stack of open containers and puts each finished value
 * into the one around it. For writing, Append walks the tree and leaves null, booleans and reals
 * to Dump, which sends the other kinds back to Append. The typed readers check the kind first and
 * throw JsonError when it is wrong.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <variant>

namespace wk {
namespace {

using Parsed = nlohmann::ordered_json;

/// Deeper nesting than any of our files has; a damaged file could otherwise exhaust the stack.
constexpr int kMaxDepth = 64;

/// Objects this small are searched for a repeated name; larger ones keep an index, so reading stays linear.
constexpr std::size_t kIndexedFrom = 16;

/// The members of an object being read. A name given twice keeps its first place and its last value.
class OpenObject {
public:
    void Put(std::string name, Json value) {
        if (!IsAfterLast(name)) {
            if (const auto place = PlaceOf(name)) {
                members_[*place].value = std::move(value);
                return;
            }
        }
        // Empty means that no index has been needed yet. `PlaceOf` builds it from all the members
        // at once, and from then on it must learn of each new one.
        if (!index_.empty()) index_.emplace(name, members_.size());
        members_.push_back({std::move(name), std::move(value)});
    }
    Json Take() { return Json::Object(std::move(members_)); }

private:
    /// While the names come in order, as in the files we write, none can be a repeat and nothing is searched.
    bool IsAfterLast(const std::string& name) {
        // Once false it stays false, because the last name is then no longer sure to be the
        // greatest. After a, b, c a second b fails the test, is found at place 1 and replaces the
        // value there. The strict comparison also catches a name repeated at once.
        isInOrder_ = isInOrder_ && (members_.empty() || members_.back().name < name);
        return isInOrder_;
    }
    std::optional<std::size_t> PlaceOf(const std::string& name) {
        if (members_.size() < kIndexedFrom) {
            const auto found = std::ranges::find(members_, name, &Json::Member::name);
            return found == members_.end() ? std::nullopt : std::optional<std::size_t>(found - members_.begin());
        }
        // Built on the first search among 16 or more members, so an object whose names come in
        // order never pays for it.
        if (index_.empty()) {
            for (std::size_t place = 0; place < members_.size(); ++place) index_.emplace(members_[place].name, place);
        }
        const auto found = index_.find(name);
        return found == index_.end() ? std::nullopt : std::optional(found->second);
    }

    std::vector<Json::Member> members_;
    std::unordered_map<std::string, std::size_t> index_;
    bool isInOrder_ = true;
};

/// Builds our values straight from the parser's events, with no tree of its own in between.
class Builder {
public:
    using Number = Parsed::number_integer_t;
    using Unsigned = Parsed::number_unsigned_t;
    using Real = Parsed::number_float_t;
    using Text = Parsed::string_t;

    Json Take() { return std::move(root_); }

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Number value) { return Put(std::int64_t{value}); }
    bool number_unsigned(Unsigned value) {
        // A number above the 64-bit signed range becomes a real, which may lose its last digits
        // but does not wrap to a negative.
        if (value > static_cast<Unsigned>(std::numeric_limits<std::int64_t>::max())) {
            return Put(static_cast<double>(value));
        }
        return Put(static_cast<std::int64_t>(value));
    }
    bool number_float(Real value, const Text&) { return Put(value); }
    bool string(Text& value) { return Put(std::move(value)); }
    bool binary(Parsed::binary_t&) { throw JsonError("binary values are not JSON"); }
    bool start_object(std::size_t) { return Start(OpenObject()); }
    bool start_array(std::size_t) { return Start(Json::Array()); }
    bool key(Text& name) {
        // The name waits in its own level until the value is complete. A nested object opens
        // another level, so its keys do not overwrite this one.
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw JsonError(error.what());
    }

private:
    struct Level {
        // An object stays an OpenObject until it is closed, so that repeated names can be found
        // quickly; an array is a Json from the start.
        std::variant<Json, OpenObject> value;
        std::string key;
    };

    void RequireDepth() const {
        // With 64 containers open, values still go in. A 65th can be opened, but anything put
        // inside it throws.
        if (open_.size() > kMaxDepth) throw JsonError("nested too deeply");
    }
    bool Put(Json value) {
        RequireDepth();
        // With no container open, the value is the whole document.
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Level& parent = open_.back(); auto* object = std::get_if<OpenObject>(&parent.value)) {
            object->Put(std::move(parent.key), std::move(value));
        } else {
            std::get<Json>(parent.value).Add(std::move(value));
        }
        return true;
    }
    bool Start(std::variant<Json, OpenObject> container) {
        RequireDepth();
        open_.push_back({std::move(container), {}});
        return true;
    }
    bool Close() {
        auto* object = std::get_if<OpenObject>(&open_.back().value);
        // The content must be moved out before `pop_back`, since `object` points into the level
        // that this destroys. The finished container then goes into its parent like any other
        // value.
        Json done = object ? object->Take() : std::move(std::get<Json>(open_.back().value));
        open_.pop_back();
        return Put(std::move(done));
    }

    Json root_;
    std::vector<Level> open_;
};

/// Plain ASCII goes as it is; anything else the library escapes, and mends where it is not UTF-8.
void AppendQuoted(std::string_view text, std::string& out) {
    // The cast matters where `char` is signed: bytes from 0x80 up would be negative there.
    const bool isPlain = std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (!isPlain) {
        // -1 asks for no indentation, and `false` keeps valid UTF-8 as it is instead of writing
        // numeric escapes. With `replace`, a broken sequence becomes U+FFFD, where the default
        // handler would throw.
        out += Parsed(std::string(text)).dump(-1, ' ', false, Parsed::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// Into one text, which keeps a large save from being copied piece by piece at every level.
void Append(const Json& value, std::string& out) {
    if (value.IsArray()) {
        out += '[';
        // `comma` is empty for the first item and "," from then on, so [1,2] gets one separator
        // and an empty array none.
        for (std::string_view comma; const Json& item : value.Items()) {
            out += std::exchange(comma, ",");
            Append(item, out);
        }
        out += ']';
    } else if (value.IsObject()) {
        out += '{';
        for (std::string_view comma; const Json::Member& member : value.Members()) {
            out += std::exchange(comma, ",");
            AppendQuoted(member.name, out);
            out += ':';
            Append(member.value, out);
        }
        out += '}';
    } else if (value.IsString()) {
        AppendQuoted(value.String(), out);
    } else if (value.IsInteger()) {
        fmt::format_to(std::back_inserter(out), "{}", value.Int64());
    } else {
        // Dump must write these kinds itself: if it passed one back to Append, the two would call
        // each other without end.
        out += value.Dump();
    }
}

}  // namespace

Json::Json() = default;
// Booleans share `integer_` with the integers, as 0 or 1.
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
// Going through the shortest text keeps 0.1f from being written as 0.10000000149011612.
Json::Json(float value) : Json(std::strtod(fmt::to_string(value).c_str(), nullptr)) {}
// Written as an object with x and y, a form that `Vector` reads back.
Json::Json(Vec2 value) : Json(Object({{"x", value.x}, {"y", value.y}})) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind_ = Kind::Array;
    array.items_ = std::move(items);
    return array;
}

Json Json::Object(std::vector<Member> members) {
    Json object;
    object.kind_ = Kind::Object;
    object.members_ = std::move(members);
    return object;
}

Json Json::Object() { return Object({}); }

Json Json::Parse(std::string_view text) {
    Builder builder;
    try {
        Parsed::sax_parse(text, &builder);
    } catch (const Parsed::exception& error) {
        // Exceptions of the library's own type leave here as JsonError.
        throw JsonError(error.what());
    }
    return builder.Take();
}

// Adds to what `out` already holds.
void Json::DumpTo(std::string& out) const { Append(*this, out); }

void Json::DumpText(std::string_view text, std::string& out) { AppendQuoted(text, out); }

std::string Json::Dump() const {
    switch (kind_) {
        case Kind::Null: return "null";
        case Kind::Bool: return integer_ ? "true" : "false";
        // JSON has no infinity or NaN, so either is written as 0.0.
        case Kind::Real: return Parsed(std::isfinite(real_) ? real_ : 0.0).dump();
        default: break;
    }
    std::string out;
    Append(*this, out);
    return out;
}

void Json::Require(bool isRightKind, const char* wanted) const {
    constexpr int kExcerpt = 40;
    // The value is turned into text only on failure, and the message quotes its first 40 bytes at
    // most.
    if (!isRightKind) throw JsonError(fmt::format("expected {} but found {}", wanted, Dump().substr(0, kExcerpt)));
}

bool Json::Bool() const {
    Require(IsBool(), "true or false");
    return integer_ != 0;
}

int Json::Int() const {
    // Throws instead of wrapping: 3000000000 is an integer but does not fit.
    Require(IsInteger() && std::in_range<int>(integer_), "a 32-bit integer");
    return static_cast<int>(integer_);
}

std::int64_t Json::Int64() const {
    Require(IsInteger(), "an integer");
    return integer_;
}

float Json::Float() const {
    // The limit refuses a real such as 1e39, which no float can hold, and NaN too, since it fails
    // the comparison.
    Require(IsNumber() && std::abs(real_) <= std::numeric_limits<float>::max(), "a number");
    return IsInteger() ? static_cast<float>(integer_) : static_cast<float>(real_);
}

double Json::Number() const {
    Require(IsNumber(), "a number");
    return IsInteger() ? static_cast<double>(integer_) : real_;
}

// Needs `lowest` to be no greater than `highest`. Clamping comes before narrowing, so 5000000000
// with a highest of 100 gives 100. A real loses its fraction afterwards: 2.9 becomes 2.
int Json::ClampedInt(int lowest, int highest) const {
    if (IsInteger()) return static_cast<int>(std::clamp<std::int64_t>(integer_, lowest, highest));
    return static_cast<int>(std::clamp<double>(Number(), lowest, highest));
}

const std::string& Json::String() const {
    Require(IsString(), "a text");
    return text_;
}

Vec2 Json::Vector() const {
    // Takes both [3, 4] and {"x": 3, "y": 4}.
    if (IsArray() && items_.size() == 2) return {items_[0].Float(), items_[1].Float()};
    return {Get("x", 0.0f), Get("y", 0.0f)};
}

const std::vector<Json>& Json::Items() const {
    Require(IsArray(), "an array");
    return items_;
}

const std::vector<Json::Member>& Json::Members() const {
    Require(IsObject(), "an object");
    return members_;
}

const Json& Json::operator[](std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw JsonError(fmt::format("\"{}\" is missing", name));
}

// Null means only that the name is absent; a value that is no object throws in `Members`. The
// search is linear. The result points into `members_`, so adding a member to this object can leave
// it dangling, as it can a reference from `operator[]`.
const Json* Json::Find(std::string_view name) const {
    const auto found = std::ranges::find(Members(), name, &Member::name);
    return found == members_.end() ? nullptr : &found->value;
}

void Json::Add(Json item) {
    Require(IsArray(), "an array");
    items_.push_back(std::move(item));
}

void Json::Set(std::string_view name, Json value) {
    Require(IsObject(), "an object");
    const auto found = std::ranges::find(members_, name, &Member::name);
    if (found == members_.end()) {
        members_.push_back({std::string(name), std::move(value)});
    } else {
        // Replacing in place keeps the order of the members; a new name goes to the end.
        found->value = std::move(value);
    }
}

}  // namespace wk
