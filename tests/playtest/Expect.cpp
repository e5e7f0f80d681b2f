/*
 * Carries out the `expect` lines of a play test script. Expect takes an optional `no` or `not`,
 * looks the next word up in kChecks and lets that check take the rest of the line. A check returns
 * a Finding, and Expect alone decides whether it is a failure, so the checks know nothing of the
 * negation. Numbers and counts go through Compare, which gives the relations one meaning
 * throughout.
 */
#include <cctype>
#include <map>

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Sight.h"

namespace wk {
namespace {

/// Whether what a check asks for holds, and what is so in either case.
struct Finding {
    bool holds;
    // Must be true whichever way the check went, because under `no` it is the message for a check
    // that holds.
    std::string fact;
};

/// Takes "3" or ">= 3" off the line, and tries `actual` against it.
bool Compare(double actual, Arguments& arguments) {
    constexpr double kTolerance = 1e-5;
    // A relation is looked for only when two or more words are left; a lone number means equality.
    const std::string relation = arguments.Count() > 1 ? arguments.TakeText() : "==";
    const double wanted = arguments.TakeNumber();
    const bool isWhole = std::trunc(actual) == actual && std::trunc(wanted) == wanted;
    // Whole numbers must match exactly: with the relative tolerance, 1000000 and 1000001 would
    // count as equal. Others get some room, so that a float holding 0.1 equals the 0.1 on the
    // line.
    const bool isSame = std::abs(actual - wanted) <= (isWhole ? 0 : kTolerance * std::max(1.0, std::abs(wanted)));
    if (relation == "==") return isSame;
    if (relation == "!=") return !isSame;
    // Values within the tolerance count as equal, so the strict relations reject them and <= and
    // >= accept them. A NaN satisfies != alone.
    if (relation == "<") return actual < wanted && !isSame;
    if (relation == "<=") return actual < wanted || isSame;
    if (relation == ">") return actual > wanted && !isSame;
    if (relation == ">=") return actual > wanted || isSame;
    throw Failure(relation + " is none of == != < <= > >=");
}

/// With nothing more on the line, any count but 0 will do.
bool CompareCount(std::ptrdiff_t count, Arguments& arguments) {
    return arguments.Count() > 0 ? Compare(static_cast<double>(count), arguments) : count > 0;
}

// A text broken over several lines can then be matched by a script line written with spaces.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// "10" stands in "10/20", but not in "100".
bool HasWords(const std::string& text, const std::string& words) {
    const auto isLetter = [&](std::size_t at) {
        return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
    };
    // A place splits a word when there are letters or digits on both sides of it. After "10" in
    // "100" stand 0 and 0, which splits; in "10/20" the slash does not.
    const auto splitsWord = [&](std::size_t at) { return at > 0 && isLetter(at - 1) && isLetter(at); };
    // The search goes on after a rejected place, so "10" is still found in "100 10".
    for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        if (!splitsWord(at) && !splitsWord(at + words.size())) return true;
    }
    return false;
}

Finding Shown(Phone& phone, Arguments& arguments) {
    phone.RequireRunning();
    const std::string& name = arguments.TakeText();
    const auto count = std::ssize(Sight::Find(name));
    return {CompareCount(count, arguments), count > 1 ? fmt::format("{} is shown {} times", name, count)
                                                      : name + (count > 0 ? " is shown" : " is not shown")};
}

// Takes the same words as `shown` and turns the result round: `hidden X >= 2` holds while one X is
// shown.
Finding Hidden(Phone& phone, Arguments& arguments) {
    const Finding shown = Shown(phone, arguments);
    return {!shown.holds, shown.fact};
}

// Looks once, without letting frames pass, and one tappable node among several of the name is
// enough.
Finding Tappable(Phone& phone, Arguments& arguments) {
    phone.RequireRunning();
    const std::string& name = arguments.TakeText();
    const auto takesTaps = [](Node* node) { return Sight::LiveTapPoint(*node).has_value(); };
    const bool holds = std::ranges::any_of(Sight::Find(name), takesTaps);
    return {holds, name + (holds ? " takes taps" : " takes no taps")};
}

Finding TextShown(Phone& phone, Arguments& arguments) {
    phone.RequireRunning();
    // With two words, some text under the named node must equal the second one entirely. With one
    // word, the whole scene is searched and the words may stand inside a longer text.
    const bool isScoped = arguments.Count() > 1;
    const std::vector<Node*> scopes = isScoped ? Sight::Find(arguments.TakeText()) : std::vector{&Scenes::Root()};
    const std::string wanted = OnOneLine(arguments.TakeText());
    std::vector<std::string> texts;
    for (const Node* scope : scopes) std::ranges::transform(Sight::Texts(*scope), std::back_inserter(texts), OnOneLine);
    const auto matches = [&](const std::string& text) { return isScoped ? text == wanted : HasWords(text, wanted); };
    const bool holds = std::ranges::any_of(texts, matches);
    if (isScoped) return {holds, "it reads " + ToJson(texts).Dump()};
    return {holds, fmt::format("{} text reads \"{}\"", holds ? "a" : "no", wanted)};
}

/// Large numbers are stored as text, and compare as numbers all the same.
double NumberIn(const Preferences::Value& value) {
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* real = std::get_if<float>(&value)) return *real;
    // Whole numbers are tried first because a float cannot hold all digits of a large one:
    // 16777217 would become 16777216. Text that is no number becomes NaN.
    if (const auto whole = ParseInt64(std::get<std::string>(value))) return static_cast<double>(*whole);
    return ParseFloat(std::get<std::string>(value)).value_or(NAN);
}

Finding Preference(Phone& phone, Arguments& arguments) {
    const std::string& key = arguments.TakeText();
    const Preferences::Values values = phone.ReadPreferences();
    const auto found = values.find(key);
    // An unset key fails whatever is asked of it, so `expect no pref` holds for it. The words left
    // are still taken off the line.
    if (found == values.end()) {
        while (arguments.Count() > 0) arguments.Take();
        return {false, key + " is not set"};
    }
    const std::string fact = key + " is " + ToJson(found->second).Dump();
    if (arguments.Count() == 0) return {true, fact};
    // Null for a stored number, which makes both `has` and the comparison with a text fail.
    const auto* text = std::get_if<std::string>(&found->second);
    if (arguments.Accept("has")) {
        const std::string& piece = arguments.TakeText();
        return {text && text->find(piece) != std::string::npos, fact};
    }
    // The word is read from a copy, so the line stays whole for Compare. A quoted word, or a
    // single one that is no number, is compared as text; `>= 3` goes on to Compare.
    if (const Word word = Arguments(arguments).Take();
        word.isQuoted || (arguments.Count() == 1 && !ParseFloat(word.text))) {
        arguments.Take();
        return {text && *text == word.text, fact};
    }
    return {Compare(NumberIn(found->second), arguments), fact};
}

Finding Among(const std::vector<std::string>& names, Arguments& arguments) {
    constexpr std::ptrdiff_t kListed = 20;
    const std::string& name = arguments.TakeText();
    const auto count = std::ranges::count(names, name);
    // The smaller of the two sizes keeps last() within the list when fewer than 20 names have
    // come.
    const auto latest = std::span(names).last(std::min(kListed, std::ssize(names)));
    return {CompareCount(count, arguments),
            fmt::format("{} came {} times; the latest are: {}", name, count, fmt::join(latest, " "))};
}

Finding Playback(Phone& phone, Arguments& arguments) {
    const RecordingAudio& audio = phone.audio;
    float peak = 0;
    // Samples swing to both sides of 0, so the peak is taken from their absolute values; a take
    // without samples has peak 0.
    for (const float sample : audio.take.Samples()) peak = std::max(peak, std::abs(sample));
    const std::map<std::string_view, double> measures{
        {"count", audio.takeCount}, {"seconds", audio.take.Length()}, {"peak", peak}, {"volume", audio.takeVolume}};
    const std::string fact = fmt::format("{} takes were played back; the last: {} seconds, peak {}, volume {}",
                                         audio.takeCount, audio.take.Length(), peak, audio.takeVolume);
    // Without a measure on the line, one playback or more is enough.
    if (arguments.Count() == 0) return {audio.takeCount > 0, fact};
    const auto measure = measures.find(arguments.TakeText());
    if (measure == measures.end()) throw Failure("a playback has count, seconds, peak and volume");
    return {Compare(measure->second, arguments), fact};
}

Finding File(Phone& phone, Arguments& arguments) {
    const std::string& name = arguments.TakeText();
    const std::string piece = arguments.Count() > 0 ? arguments.TakeText() : "";
    const auto bytes = phone.GetFiles().Read(name);
    // A missing file is a finding and not a Failure, so `expect no file X` holds for it.
    if (!bytes) return {false, "there is no file " + name};
    const bool holds = bytes->find(piece) != std::string::npos;
    return {holds, fmt::format("{} is there and {} \"{}\"", name, holds ? "has" : "lacks", piece)};
}

using Check = Finding (*)(Phone&, Arguments&);

// The checks share one signature so that Expect can call them alike; `event` and `sound` differ
// only in the list they pass to Among.
const std::map<std::string_view, Check> kChecks{
    {"shown", Shown},
    {"hidden", Hidden},
    {"tappable", Tappable},
    {"text", TextShown},
    {"pref", Preference},
    {"event", [](Phone& phone, Arguments& line) { return Among(phone.events, line); }},
    {"sound", [](Phone& phone, Arguments& line) { return Among(phone.audio.sounds, line); }},
    {"playback", Playback},
    {"file", File},
};

}  // namespace

void Expect(Phone& phone, Arguments& arguments) {
    const bool isNegated = arguments.Accept("no") || arguments.Accept("not");
    const std::string& name = arguments.TakeText();
    const auto check = kChecks.find(name);
    if (check == kChecks.end()) throw Failure("there is no check " + name);
    const Finding finding = check->second(phone, arguments);
    // Equal values mean the wrong outcome: a plain check that does not hold, or a negated one that
    // does. A Failure thrown inside a check, such as for an unknown relation, passes through
    // whether or not there is a `no`.
    if (finding.holds == isNegated) throw Failure(finding.fact);
}

}  // namespace wk
