// The desktop program: command line, where data lives, and the frame loop. Today it runs the
// game headless (--headless), optionally played by the built-in player (--autoplay), and
// prints a one-line summary; the window comes with the SDL backend.
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "scene/AutoplaySession.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace {

// Exit status when the requested mode is not available in this build.
constexpr int ExitModeUnavailable = 2;
// About 190 days of frames at 60 per second.
constexpr long long MaxFrames = 1000000000;

struct Options {
    std::string dataDir;
    bool headless = false;
    bool autoplay = false;
    long long frames = 600;
    std::uint32_t seed = 0;
    bool seeded = false;
};

void InstallStorage(const Options& options) {
    if (!options.dataDir.empty())
        Engine::Storage::UseDataDirectory(options.dataDir);
    Engine::Storage::Preferences::UseFolder(Engine::Storage::ConfigFolder());
}

int RunHeadless(const Options& options) {
    Engine::Time::Reset();
    Engine::Time::SetTargetFrameRate(60);
    Stackfall::AutoplaySession session(options.seeded ? std::optional(options.seed) : std::nullopt);
    for (long long frame = 0; frame < options.frames; ++frame)
        session.RunFrame(options.autoplay);
    std::puts(session.Summary().c_str());
    return 0;
}

int Run(int argc, char** argv) {
    CLI::App app{"Stackfall: a falling-block puzzle game.", "stackfall"};
    app.set_version_flag("--version", "stackfall " STACKFALL_VERSION);
    Options options;
    app.add_option("--data-dir", options.dataDir,
                   "Keep the preferences and the saved game in DIR instead of the XDG folders")
        ->type_name("DIR");
    app.add_flag("--headless", options.headless,
                 "Run without a window or sound device, on a virtual 60 fps clock");
    app.add_flag("--autoplay", options.autoplay, "Let the built-in player play");
    app.add_option("--frames", options.frames, "Stop after N frames (headless; default 600)")
        ->type_name("N")
        ->check(CLI::Range(0LL, MaxFrames));
    auto* seed = app.add_option("--seed", options.seed, "Deal the pieces reproducibly from seed S")
                     ->type_name("S");
    CLI11_PARSE(app, argc, argv);
    options.seeded = seed->count() > 0;

    if (!options.headless) {
        std::fputs("stackfall: the game window is not available in this build yet; run with "
                   "--headless (see --help)\n",
                   stderr);
        return ExitModeUnavailable;
    }
    InstallStorage(options);
    const int status = RunHeadless(options);
    Engine::Storage::Preferences::Flush();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stackfall stopped: %s\n", e.what());
    } catch (...) {
        std::fputs("stackfall stopped: unknown error\n", stderr);
    }
    return 1;
}
