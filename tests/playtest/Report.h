#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/store/Preferences.h"

namespace wk {

class Phone;

Json ToJson(const std::vector<std::string>& texts);
Json ToJson(const Preferences::Value& value);
/// The screens, texts, controls, events and preferences.
Json Dump(Phone& phone);
/// What is on screen, in a few lines for a person.
std::string DescribeScreen(const Phone& phone);
/// Prints one line at once, for a reader at the other end of a pipe.
void Print(const Json& json);

}  // namespace wk
