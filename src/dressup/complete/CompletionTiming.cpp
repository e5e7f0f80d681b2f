#include "dressup/complete/CompletionTiming.h"

#include "engine/core/Strings.h"

namespace wk {
namespace {

/// The pause keeps the ways out shut, and the roll keeps back the saved monster and the tutorials.
constexpr float kLongest = 60;

bool IsUsable(std::optional<float> value) { return value && *value >= 0 && *value <= kLongest; }

}  // namespace

CompletionTiming CompletionTiming::Parse(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ',');
    if (fields.size() < 3) return {};
    const std::optional<float> rollTarget = ParseFloat(fields[1]);
    const std::optional<float> pause = ParseFloat(fields[2]);
    return IsUsable(rollTarget) && IsUsable(pause) ? CompletionTiming{*rollTarget, *pause} : CompletionTiming{};
}

}  // namespace wk
