/*
 * Steps backwards or forwards around the ring of codes. The new language is applied and stored
 * before the event goes out, so listeners already read texts in it.
 */
#include "foundation/settings/LanguageUI.h"

#include "foundation/Shortcuts.h"
#include "foundation/settings/LanguageCode.h"

namespace wk {

void LanguageUI::Awake() {
    OnTap(prevButton, [this] { Step(-1); });
    OnTap(nextButton, [this] { Step(1); });
}

void LanguageUI::Step(int steps) {
    const auto& names = kLanguageCodeNames;
    const auto languageCodeCurrent = std::ranges::find(names, Localization::Language()) - names.begin();
    // Adding the size keeps the sum from going negative: from en, (0 + 3 - 1) % 3 = 2, which is
    // ko.
    const std::string_view code =
        names.at(static_cast<std::size_t>(languageCodeCurrent + std::ssize(names) + steps) % names.size());
    Localization::SetLanguage(code);
    DRUtility::SetStringSave(DataGame::language, code);
    callbackLanguageChange();
}

}  // namespace wk
