#include "engine/core/Json.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace wk {
namespace {

using Parsed = nlohmann::ordered_json;

/// Deeper nesting than any of our files has; a damaged file could otherwise exhaust the stack.
constexpr int kMaxDepth = 64;

Json Convert(const Parsed& value, int depth) {
    if (depth > kMaxDepth) throw JsonError("nested too deeply");
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    const bool isHuge =
        value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max();
    if (value.is_number_integer() && !isHuge) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_array()) {
        std::vector<Json> items;
        items.reserve(value.size());
        for (const Parsed& item : value) items.push_back(Convert(item, depth + 1));
        return Json::Array(std::move(items));
    }
    if (!value.is_object()) return {};
    std::vector<Json::Member> members;
    members.reserve(value.size());
    for (const auto& member : value.items()) members.push_back({member.key(), Convert(member.value(), depth + 1)});
    return Json::Object(std::move(members));
}

std::string Quoted(const std::string& text) {
    return Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
// Going through the shortest text keeps 0.1f from being written as 0.10000000149011612.
Json::Json(float value) : Json(std::strtod(fmt::to_string(value).c_str(), nullptr)) {}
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
    try {
        return Convert(Parsed::parse(text), 0);
    } catch (const Parsed::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const {
    std::vector<std::string> pieces;
    switch (kind_) {
        case Kind::Null: break;
        case Kind::Bool: return integer_ ? "true" : "false";
        case Kind::Integer: return fmt::to_string(integer_);
        case Kind::Real: return Parsed(std::isfinite(real_) ? real_ : 0.0).dump();
        case Kind::String: return Quoted(text_);
        case Kind::Array:
            for (const Json& item : items_) pieces.push_back(item.Dump());
            return fmt::format("[{}]", fmt::join(pieces, ","));
        case Kind::Object:
            for (const Member& member : members_) pieces.push_back(Quoted(member.name) + ":" + member.value.Dump());
            return fmt::format("{{{}}}", fmt::join(pieces, ","));
    }
    return "null";
}

void Json::Require(bool isRightKind, const char* wanted) const {
    constexpr int kExcerpt = 40;
    if (!isRightKind) throw JsonError(fmt::format("expected {} but found {}", wanted, Dump().substr(0, kExcerpt)));
}

bool Json::Bool() const {
    Require(IsBool(), "true or false");
    return integer_ != 0;
}

int Json::Int() const {
    Require(IsInteger() && std::in_range<int>(integer_), "a 32-bit integer");
    return static_cast<int>(integer_);
}

std::int64_t Json::Int64() const {
    Require(IsInteger(), "an integer");
    return integer_;
}

float Json::Float() const {
    Require(IsNumber() && std::abs(real_) <= std::numeric_limits<float>::max(), "a number");
    return IsInteger() ? static_cast<float>(integer_) : static_cast<float>(real_);
}

const std::string& Json::String() const {
    Require(IsString(), "a text");
    return text_;
}

Vec2 Json::Vector() const {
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
        found->value = std::move(value);
    }
}

}  // namespace wk
