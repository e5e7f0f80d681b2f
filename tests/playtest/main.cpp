/*
 * Plays a script from a file or standard input on one phone and turns the outcome into an exit
 * code.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playtest/Commands.h"
#include "playtest/Report.h"

namespace {

int Play(const wk::PlaytestOptions& options) {
    const bool isPiped = options.script.empty() || options.script == "-";
    std::ifstream file(options.script);
    // Opening a directory as a stream can succeed on some platforms, so that case is tested by
    // itself.
    if (!isPiped && (!file || is_directory(options.script)))
        throw wk::Failure("cannot read " + options.script.string());
    // A script is ended at once by Ctrl-C or a time-out, like any other tool.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    wk::Phone phone(options);
    // Caught here rather than in main because DescribeScreen needs the phone, which is gone once
    // Play is left.
    try {
        wk::RunScript(isPiped ? std::cin : file, isPiped ? "input" : options.script,
                      [&phone](wk::Arguments& line) { wk::Execute(phone, line); });
    } catch (const wk::Failure& failure) {
        std::cerr << failure.what() << '\n';
        std::cerr << wk::DescribeScreen(phone);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = wk::ReadOptions(argc, argv);
        // No options and no exception means there is nothing to play, which counts as success.
        return options ? Play(*options) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
