/*
 * Looks up terms in the language chosen for the run. The constructor of Terms gathers the
 * translations from the locale folder, Choice holds the current language, and `Translate` joins
 * the two through an index into `kLanguages`.
 */
#include "engine/store/Localization.h"

#include <array>
#include <map>

#include "engine/core/RunState.h"
#include "engine/store/Assets.h"

namespace wk::Localization {
namespace {

// The order fixes the place of each translation in `Terms::texts`, and the first code is the
// fallback.
constexpr std::array<std::string_view, 3> kLanguages{"en", "vi", "ko"};

struct Choice {
    std::string code{kLanguages.front()};
    std::size_t index = 0;
};

struct Terms {
    std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>> texts;

    Terms() {
        for (const auto& file : std::filesystem::directory_iterator(Assets::Folder() / "locale")) {
            Assets::Load("locale/" + file.path().filename().string(), [this](const Json& terms) {
                for (const auto& [term, translations] : terms.Members()) Add(term, translations);
            });
        }
    }

    void Add(const std::string& term, const Json& translations) {
        // A term is asked for in each language here, when the files are read. One that occurs in
        // two files keeps the texts read last.
        for (std::size_t i = 0; i < kLanguages.size(); ++i) texts[term][i] = translations[kLanguages[i]].String();
    }
};

}  // namespace

const std::string& Language() { return RunState<Choice>().code; }

void SetLanguage(std::string_view code) {
    const auto* found = std::ranges::find(kLanguages, code);
    const auto index = static_cast<std::size_t>(found - kLanguages.begin());
    // Code and index change together: "vi" gives index 1, and an unlisted code gives "en" with 0.
    RunState<Choice>() = found == kLanguages.end() ? Choice{} : Choice{std::string(code), index};
}

const std::string& Translate(std::string_view term) {
    const auto& texts = RunState<Terms>().texts;
    const auto found = texts.find(term);
    if (found == texts.end()) throw std::invalid_argument("there is no term \"" + std::string(term) + "\"");
    return found->second[RunState<Choice>().index];
}

}  // namespace wk::Localization
