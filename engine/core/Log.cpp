/*
 * Each message goes to stderr through one spdlog logger and, while capture is on, is also appended
 * to a list in memory that the two Contains searches scan. The console level and switch act on the
 * console alone, so the capture still keeps lines that the console hides. All of this is shared
 * state reached through State().
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace Engine {
namespace {

// On reaching this count Write drops the older half, so the 20001st line leaves 10001. Dropping
// half at a time makes the shifting of the remaining lines rare.
constexpr std::size_t MaxCapturedLines = 20000;

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::vector<LogLine> captured;
    bool consoleEnabled = true;
    bool captureEnabled = false;

    LogState() {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console = std::make_shared<spdlog::logger>("stackfall", sink);
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::info);
    }
};

// Built on the first call, so a static object in another file can log from its constructor.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Log::Write(LogLevel level, std::string text) {
    auto& state = State();
    // The text is already formatted; passing it as an argument to "{}" prints any braces in it as
    // they are instead of parsing them again.
    if (state.consoleEnabled)
        state.console->log(ToSpd(level), "{}", text);
    if (!state.captureEnabled)
        return;
    // A long soak run must not grow without bound: keep the most recent lines.
    if (state.captured.size() >= MaxCapturedLines)
        state.captured.erase(state.captured.begin(), state.captured.begin() + MaxCapturedLines / 2);
    state.captured.push_back(LogLine{level, std::move(text)});
}

void Log::SetConsoleLevel(LogLevel minimum) {
    State().console->set_level(ToSpd(minimum));
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

void Log::SetCaptureEnabled(bool enabled) {
    auto& state = State();
    state.captureEnabled = enabled;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    if (!enabled)
        std::vector<LogLine>().swap(state.captured);
}

// This is the live list: a later Write may move or trim it, so iterators and references to its
// lines must not be kept across logging.
const std::vector<LogLine>& Log::Captured() {
    return State().captured;
}

void Log::ClearCaptured() {
    State().captured.clear();
}

bool Log::Contains(std::string_view fragment) {
    for (const auto& line : State().captured)
        if (line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool Log::Contains(LogLevel level, std::string_view fragment) {
    for (const auto& line : State().captured)
        if (line.level == level && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace Engine
