/*
 * Reads the command line into the options and hands them to the desktop runner. `Run` deals with
 * requests that end the program early, and `main` turns exceptions into a message and a failure
 * code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "desktop/Desktop.h"

namespace {

int Run(int argc, char** argv) {
    wk::DesktopOptions options;
    // Holds `options` by reference and is called during the parse.
    const auto setSize = [&](const std::string& text) { options.size = wk::WindowSize::Parse(text); };

    CLI::App cli("Make monsters, keep an album and look after a pet.", "wobblekin");
    // The literals are joined by the compiler, so the macro must be a string literal.
    cli.set_version_flag("--version", "Wobblekin " WOBBLEKIN_VERSION);
    cli.add_option("--data-dir", options.dataFolder, "Save here, not in $XDG_DATA_HOME/wobblekin")->type_name("DIR");
    cli.add_option("--services", options.servicesFile, "Steer the local services")->type_name("FILE");
    cli.add_option_function<std::string>("--size", setSize, "The window's size, such as 540x960")->type_name("WxH");
    cli.add_flag("--fullscreen", options.isFullscreen, "Fill the display");
    cli.add_option("--scene", options.scene, "Start in this scene, for development")->type_name("NAME");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions; `exit` prints the text and returns 0.
        // Bad arguments are not a `Success` and go on to `main`.
        return cli.exit(request);
    }
    wk::RunOnDesktop(options);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "wobblekin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
