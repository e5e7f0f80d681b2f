// Finds the names of pictures, sounds, tables, skeletons and terms in the code and the tables, and looks each one up.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "engine/core/Strings.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/store/Assets.h"
#include "engine/store/Localization.h"
#include "engine/text/RichText.h"
#include "support/OffscreenApp.h"

namespace wk {
namespace {

namespace fs = std::filesystem;

const fs::path kProject = WOBBLEKIN_SOURCE_DIR;

// Throws when the folder does not exist, so a renamed folder fails the tests instead of leaving
// them nothing to check.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kProject / folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

/// The first group of each match.
std::multiset<std::string> FindAll(const std::string& text, const std::regex& pattern) {
    // Equal matches are all kept: a text with {0} twice differs from one that has it once, while
    // the order of the placeholders does not matter.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// The name is whatever the pattern's first group caught, which may include the closing quote and a
// following " +". The place is path:line, for the failure message.
struct Reference {
    std::string name;
    std::string place;
};

// Works line by line, so a call whose literal stands on the next line is not found.
std::vector<Reference> FindReferences(const std::string& expression) {
    const std::regex pattern(expression);
    std::vector<Reference> references;
    for (const char* folder : {"src", "assets/data"}) {
        for (const fs::path& path : FilesUnder(folder)) {
            std::ifstream file(path);
            int number = 0;
            for (std::string line; std::getline(file, line);) {
                ++number;
                // Each pattern needs a quote, so lines without one can skip the slow regex.
                // Directives and whole-line comments are left out, but a comment behind code is
                // still searched.
                if (line.find('"') == line.npos || line.starts_with('#') || Trim(line).starts_with("//")) continue;
                for (const std::string& name : FindAll(line, pattern)) {
                    references.push_back({name, fmt::format("{}:{}", path.string(), number)});
                }
            }
        }
    }
    return references;
}

/// Every picture and sound, and every folder that holds any.
std::set<std::string> BakedNames() {
    std::set<std::string> names;
    for (const char* file : {"pictures/index.json", "audio/index.json"}) {
        const Json index = Assets::ReadJson(file);
        for (const Json::Member& member : index.Members()) {
            // Climbs to the top folder: "a/b/c" adds "a/b/c", "a/b" and "a". This ends only
            // because the names are relative; the parent of "/" is "/" again.
            for (fs::path name = member.name; !name.empty(); name = name.parent_path()) names.insert(name.string());
        }
    }
    return names;
}

/// A name that is completed as the game runs, by `+` or by filling in braces, must fit at least one asset.
bool Resolves(const std::string& literal, const std::set<std::string>& names) {
    // The literal may still carry its closing quote and " +"; the name is the part before the
    // quote.
    const std::string name = literal.substr(0, literal.find('"'));
    const bool isContinued = literal.ends_with('+') || name.ends_with('/') || name.ends_with('_');
    if (!isContinued && name.find('{') == name.npos) return names.contains(name);
    // Each pair of braces matches anything, as does the rest of a continued name: "a/b_{}" becomes
    // "a/b_.*", and so does "a/b_" followed by +.
    const std::regex pattern(std::regex_replace(name, std::regex(R"(\{[^}]*\})"), ".*") + (isContinued ? ".*" : ""));
    return std::ranges::any_of(names, [&](const std::string& baked) { return std::regex_match(baked, pattern); });
}

class AssetReferences : public testing::Test {
protected:
    OffscreenApp host{90, 160};
};

TEST_F(AssetReferences, EveryPictureSoundAndTableExists) {
    const std::set<std::string> names = BakedNames();
    for (const auto& [literal, place] : FindReferences(R"re("(\w+/[\w/{}:-]*"(?: \+)?))re")) {
        // Plenty of strings with a slash are no assets. Only those whose first part is a known
        // asset folder are judged.
        const bool isInAssetFolder = names.contains(literal.substr(0, literal.find('/')));
        EXPECT_TRUE(!isInAssetFolder || Resolves(literal, names)) << place << ": \"" << literal;
    }
    // What goes straight into a loading call must be an asset, so these names are checked even
    // without a slash or with a misspelt folder, which the loop above lets pass.
    const char* const asked = R"re((?:Pictures::Get|AudioClip::Load|<Image>|<Sprite>)\("([^"]*"(?: \+)?))re";
    for (const auto& [literal, place] : FindReferences(asked)) {
        EXPECT_TRUE(Resolves(literal, names)) << place << ": \"" << literal;
    }
    // The baked names cover pictures and sounds only, so tables are looked up on disk.
    for (const auto& [file, place] : FindReferences(R"re("(data/[\w/]+\.json)")re")) {
        EXPECT_TRUE(fs::exists(kProject / "assets" / file)) << place << ": " << file;
    }
}

TEST_F(AssetReferences, EverySkeletonLoadsWithItsPictures) {
    for (const fs::path& file : FilesUnder("assets/skeletons"))
        EXPECT_NO_THROW(SkeletonData::Get(file.stem().string()));
    // The loop above covers skeletons that nobody asks for; this one covers names that have no
    // file.
    for (const auto& [name, place] : FindReferences(R"re((?:SkeletonAnimation>|SetSkeleton)\("(\w+)")re")) {
        EXPECT_NO_THROW(SkeletonData::Get(name)) << place;
    }
}

TEST_F(AssetReferences, EveryTermThatIsAskedForExists) {
    // The lookahead at the end skips a literal continued with +, since it is only part of a term.
    for (const auto& [term, place] :
         FindReferences(R"re((?:Translate\(|SetTerm\(|\.title = |[tT]erm"?(?: =|:) )"([^"]+)"(?! \+))re")) {
        EXPECT_NO_THROW(Localization::Translate(term)) << place;
    }
}

TEST_F(AssetReferences, EveryTermIsWholeInEveryLanguage) {
    const std::regex placeholder(R"((\{\d+\}|<sprite=\d+>))");
    std::set<std::string> terms;
    for (const fs::path& file : FilesUnder("assets/locale")) {
        const Json table = Assets::ReadJson("locale/" + file.filename().string());
        for (const auto& [term, texts] : table.Members()) {
            SCOPED_TRACE(file.string() + ": " + term);
            // The set spans all the files, so a term repeated in another table is caught too.
            EXPECT_TRUE(terms.insert(term).second) << "is defined twice";
            for (const char* language : {"en", "vi", "ko"}) {
                // A missing language reads as an empty text, so one check covers both.
                const std::string text = texts.Get(language, "");
                EXPECT_NE(text, "") << language;
                EXPECT_EQ(FindAll(text, placeholder), FindAll(texts.Get("en", ""), placeholder)) << language;
                // Tags are removed first because they are never drawn, and a line break needs no
                // glyph.
                for (const char32_t character : DecodeUtf8(WithoutTags(text))) {
                    EXPECT_TRUE(character == U'\n' || host.painter.Fonts().CanDraw(Font::Body, character))
                        << "no font draws " << EncodeUtf8({&character, 1});
                }
            }
        }
    }
}

}  // namespace
}  // namespace wk
