#pragma once

#include <string>
#include <string_view>

/// The terms of all files in assets/locale.
namespace wk::Localization {

/// "en" until set.
const std::string& Language();
/// A code that the texts don't have reads as "en".
void SetLanguage(std::string_view code);
/// Throws for a term that no file has. The result lasts as long as the app.
const std::string& Translate(std::string_view term);

}  // namespace wk::Localization
