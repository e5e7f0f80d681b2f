/*
 * Reads a script line by line, splits each line into words and hands them to the caller's
 * function. Lines are pulled from a LineSource, which is either a stream or the stored body of a
 * `repeat`, so RunLines treats both alike and blocks can nest. Runner handles `include` and
 * `repeat` by calling RunLines again. An error thrown at any depth picks up the file and line of
 * each level on its way out.
 */
#include "playtest/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Strings.h"

namespace wk {
namespace {

namespace fs = std::filesystem;

/// Takes a quoted word off the front of `rest`.
std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    // Starts behind the opening quote. From `"a\"b" c` it returns `a"b` and leaves ` c`.
    for (std::size_t index = 1; index < rest.size(); ++index) {
        if (rest[index] == '"') {
            rest.remove_prefix(index + 1);
            return text;
        }
        // A backslash at the very end escapes nothing; the loop then runs out and the quote counts
        // as open.
        const bool isEscaped = rest[index] == '\\' && index + 1 < rest.size();
        const char letter = rest[isEscaped ? ++index : index];
        text += isEscaped && letter == 'n' ? '\n' : isEscaped && letter == 'b' ? '\b' : letter;
    }
    throw Failure("a quote is not closed");
}

// The number stays with the text, so an error inside a repeated block names the line where it was
// written.
struct Line {
    int number;
    std::string text;
};
using LineSource = std::function<std::optional<Line>()>;

class Runner {
public:
    explicit Runner(const std::function<void(Arguments&)>& execute) : execute_(execute) {}

    void RunStream(std::istream& stream, const fs::path& file) {
        int number = 0;
        RunLines(file, [&]() -> std::optional<Line> {
            std::string text;
            if (!std::getline(stream, text)) return std::nullopt;
            return Line{++number, text};
        });
    }

private:
    static constexpr int kDeepestInclude = 16;

    void RunLines(const fs::path& file, const LineSource& next) {
        while (const auto line = next()) {
            try {
                // `next` goes along because a `repeat` pulls its body from the same source; this
                // loop then carries on after the matching `end`.
                RunLine(*line, file, next);
            } catch (const std::exception& error) {
                // Each level adds its own line in front: first the `include` or `repeat`, then the
                // line inside it, and the cause last.
                throw Failure(
                    fmt::format("{}: line {}: {}\n{}", file.string(), line->number, Trim(line->text), error.what()));
            }
        }
    }

    void RunLine(const Line& line, const fs::path& file, const LineSource& next) {
        Arguments arguments(SplitWords(line.text), file.parent_path());
        if (arguments.Accept("include")) {
            Include(arguments.TakeFile());
        } else if (arguments.Accept("repeat")) {
            Repeat(static_cast<int>(arguments.TakeNumber()), file, next);
        } else if (arguments.Count() > 0) {
            execute_(arguments);
        }
        // Only the command knows how many words it needs, so leftovers show up after it has run.
        // For a blank line or a comment there are no words, and this passes.
        arguments.RequireEnd();
    }

    void Include(const fs::path& file) {
        // Stops a file that includes itself: the 16th nested include still runs and the 17th
        // throws. A throw skips the decrement below, but it also ends the whole run.
        if (++depth_ > kDeepestInclude) throw Failure("scripts include each other");
        std::ifstream stream(file);
        if (!stream) throw Failure("cannot read " + file.string());
        RunStream(stream, file);
        --depth_;
    }

    void Repeat(int times, const fs::path& file, const LineSource& next) {
        // Read before the count matters, so that `repeat 0` still skips its lines.
        const std::vector<Line> body = ReadBlock(next);
        for (int round = 0; round < times; ++round) {
            auto line = body.begin();
            RunLines(file, [&] { return line == body.end() ? std::nullopt : std::optional(*line++); });
        }
    }

    static std::vector<Line> ReadBlock(const LineSource& next) {
        std::vector<Line> body;
        // Counts the blocks still open: an inner `repeat` makes it 2, its `end` 1 again, and the
        // next `end` closes this block. The inner pair stays in the body, to be handled when the
        // body runs. Included files are not looked into, so a block must end where it began.
        int open = 1;
        while (const auto line = next()) {
            Arguments arguments(SplitWords(line->text), {});
            if (arguments.Accept("repeat")) ++open;
            if (arguments.Accept("end") && --open == 0) return body;
            body.push_back(*line);
        }
        throw Failure("its end is missing");
    }

    // Only a reference, so the function must outlive the Runner.
    const std::function<void(Arguments&)>& execute_;
    int depth_ = 0;
};

}  // namespace

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    // A `#` counts only where a word would start: `a#b` is one word, and text in quotes or after a
    // `{` may contain it.
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
        if (line.front() == '"') {
            words.push_back({TakeQuoted(line), true});
        } else {
            const std::string_view word = line.front() == '{' ? line : line.substr(0, line.find_first_of(" \t"));
            words.push_back({std::string(word)});
            line.remove_prefix(word.size());
        }
    }
    return words;
}

bool Arguments::Accept(std::string_view keyword) {
    // A quoted word is never a keyword, so "end" in quotes can be passed as plain text.
    if (Count() == 0 || words_[next_].isQuoted || words_[next_].text != keyword) return false;
    ++next_;
    return true;
}

// The reference points into this object's own words and lasts no longer than they do.
const Word& Arguments::Take() {
    if (Count() == 0) throw Failure("the line ends too early");
    return words_[next_++];
}

double Arguments::TakeNumber() {
    const std::string& text = TakeText();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parse stops at the first character that it cannot use, so "5px" is caught by what
    // follows the 5. Reading `*end` is valid even after the last character, where a string keeps
    // its zero. "inf" and "nan" do parse, hence the last test.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) throw Failure(text + " is not a number");
    return number;
}

double Arguments::TakeSeconds() {
    const double seconds = TakeNumber();
    if (seconds < 0) throw Failure("a time cannot be negative");
    return seconds;
}

fs::path Arguments::TakeFile() {
    const fs::path name = TakeText();
    return fs::exists(folder_ / name) ? folder_ / name : name;
}

void Arguments::RequireEnd() const {
    if (Count() > 0) throw Failure("there is no use for " + words_[next_].text);
}

void RunScript(std::istream& stream, const fs::path& file, const std::function<void(Arguments&)>& execute) {
    Runner(execute).RunStream(stream, file);
}

}  // namespace wk
