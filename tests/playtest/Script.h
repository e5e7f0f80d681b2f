#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wk {

/// A line that cannot be understood, or a check that does not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool isQuoted = false;
};

/// Splits at blanks, up to a `#`. A "quoted" word knows \n, \b, \" and \\; a word that opens with `{` is the rest.
std::vector<Word> SplitWords(std::string_view line);

/// The words of one line, taken from the left. Taking one that is missing or of the wrong kind throws.
class Arguments {
public:
    Arguments(std::vector<Word> words, std::filesystem::path folder)
        : words_(std::move(words)), folder_(std::move(folder)) {}

    std::size_t Count() const { return words_.size() - next_; }
    /// Takes the next word if it is this one.
    bool Accept(std::string_view keyword);
    const Word& Take();
    const std::string& TakeText() { return Take().text; }
    double TakeNumber();
    /// A number that is not negative.
    double TakeSeconds();
    double TakeSeconds(double fallback) { return Count() > 0 ? TakeSeconds() : fallback; }
    /// A file to read: beside the script or, failing that, from the working folder.
    std::filesystem::path TakeFile();
    void RequireEnd() const;

private:
    std::vector<Word> words_;
    std::size_t next_ = 0;
    std::filesystem::path folder_;
};

/// Hands each line to `execute` as it is read, and sees to `include` and `repeat` itself.
/// What a line throws comes out as a Failure that names the line.
void RunScript(std::istream& stream, const std::filesystem::path& file, const std::function<void(Arguments&)>& execute);

}  // namespace wk
