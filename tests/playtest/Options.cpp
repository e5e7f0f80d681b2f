/*
 * Settles a run's options from the script's first line and the command line, which wins.
 * ReadOptions parses the command line once to learn the script's path, fills a fresh set from the
 * script, then parses the command line over it. Describe gives both parsers the same options,
 * bound by reference to the PlaytestOptions that they fill.
 */
#include "playtest/Options.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace wk {
namespace {

constexpr std::string_view kOptionsMark = "# options:";

Clock::Instant ParseInstant(const std::string& text) {
    using namespace std::chrono;
    std::tm time{};
    std::istringstream stream(text);
    stream >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S");
    // A tm counts years from 1900 and months from 0, so 2026-03 arrives as 126 and 2. Only `ok`
    // refuses a day that its month lacks, such as 30 February.
    const auto date = year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    if (stream.get() != 'Z' || !date.ok()) {
        throw std::invalid_argument('"' + text + "\" is not a time such as 2026-03-10T12:00:00Z");
    }
    return sys_days(date) + hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec);
}

/// Paths are taken from `folder`.
void Describe(CLI::App& cli, PlaytestOptions& options, const std::filesystem::path& folder) {
    const auto add = [&cli](const char* name, const char* help, const std::function<void(const std::string&)>& set) {
        cli.add_option_function<std::string>(name, set, help);
    };
    // An absolute path replaces `folder`; with an empty `folder`, a relative one stays relative to
    // the working folder.
    add("--data-dir", "Keep the game's data here, not in a fresh folder",
        [&options, folder](const auto& text) { options.dataFolder = folder / text; });
    add("--services", "Steer the local services",
        [&options, folder](const auto& text) { options.servicesFile = folder / text; });
    add("--now", "The time at the start: 2026-03-10T12:00:00Z",
        [&options](const auto& text) { options.now = ParseInstant(text); });
    add("--size", "The picture's size: 540x960",
        [&options](const auto& text) { options.size = WindowSize::Parse(text); });
    cli.add_option("--seed", options.seed, "Seeds the game and the monkey: 1");
    cli.add_option("--scene", options.scene, "Launch into this scene");
}

PlaytestOptions OptionsInScript(const std::filesystem::path& script) {
    PlaytestOptions options;
    std::string line;
    // A script that cannot be read leaves the line empty, and so the defaults stand.
    std::getline(std::ifstream(script), line);
    if (line.starts_with(kOptionsMark)) {
        CLI::App cli;
        Describe(cli, options, script.parent_path());
        cli.parse(line.substr(kOptionsMark.size()));
    }
    return options;
}

}  // namespace

std::optional<PlaytestOptions> ReadOptions(int argc, char** argv) {
    PlaytestOptions options;
    CLI::App cli("Plays the game from a script, without a window. See docs/playtest.md.", "playtest");
    Describe(cli, options, {});
    cli.add_option("script", options.script, "Standard input when left out");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Asking for help arrives as an exception too, and `exit` prints the text.
        cli.exit(request);
        return std::nullopt;
    }
    // Now that the script is known, its options go first. A pipe can be read only once, so it has none.
    if (std::filesystem::is_regular_file(options.script)) {
        // This drops the script's path as well, which the second parse puts back. With `--seed 5`
        // in the script and `--seed 7` typed, the seed ends as 7; with none typed it stays 5.
        options = OptionsInScript(options.script);
        cli.parse(argc, argv);
    }
    return options;
}

}  // namespace wk
