// The desktop program: the command line, where data lives, the platform (an SDL window, or the
// headless backend on a virtual 60 fps clock), the play scene and the frame loop.
//
// Stopping: closing the window, --frames N, SIGTERM and SIGINT all end the same way, with the
// application's quit delivered to the scene (the game is saved) before the scene goes.
// Under --autoplay=flows a quit from inside the game (the answer "no" to playing offline)
// starts the play scene again on the same data, as a player would start the program again.
#include "Script/Game.h"
#include "Script/GameController.h"
#include "Script/LifeManagerUI.h"
#include "Script/StatsRecorder.h"
#include "app/HelpFormatter.h"
#include "app/WindowMemory.h"
#include "engine/ads/LocalAdService.h"
#include "engine/ads/ScopedAdService.h"
#include "engine/core/Log.h"
#include "engine/core/Work.h"
#include "engine/device/Device.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlFontService.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/WebBackend.h"

#include <emscripten.h>
#endif
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveTally.h"
#include "players/AutoPlayer.h"
#include "players/BuiltInPlayers.h"
#include "players/FlowRun.h"
#include "scene/PlayScene.h"
#include "scene/ScreenShape.h"
#include "scene/content/AppIconArt.h"
#include "scene/content/GameContent.h"
#include "scene/content/HouseAds.h"
#include "scene/content/Languages.h"
#include "scene/dialogs/HouseAdCardBuilder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <future>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Exit status when no window can be opened.
constexpr int ExitNoDisplay = 2;
// Exit status when another copy of the game runs on the same data folder.
constexpr int ExitAlreadyRunning = 2;
// Exit status when the statistics cannot be read, or a headless run could save nothing.
constexpr int ExitDataFailure = 1;
// Exit status for a wrong option or value.
constexpr int ExitUsage = 2;
// Headless runs without --frames stop after this many frames.
constexpr long long DefaultHeadlessFrames = 600;
// The window's icon, large enough for a high-density task bar.
[[maybe_unused]] constexpr int WindowIconSize = 128;
// About 190 days of frames at 60 per second.
constexpr long long MaxFrames = 1000000000;

struct Options {
    std::string dataDir;
    std::string assetsDir = "assets";
    bool headless = false;
    std::string autoplay; // empty, "play" or "flows"
    std::optional<long long> frames;
    std::string screenshot;
    std::optional<std::uint32_t> seed;
    bool offline = false;
    std::string lang;
    std::string ads = "local";
    bool stats = false;
    std::string size; // "WxH"; empty: the backend's own
    bool fullscreen = false;
    std::string safeArea; // "X,Y,W,H" from the top-left corner; empty: the whole screen
};

// CLI11 validators of --frames, --seed, --size and --safe-area (an empty string is accepted,
// a message refuses).
// Decimal digits only, leading zeros dropped: CLI11's own conversion reads "010" as 8 and
// "0x10" as 16. A transform, as it rewrites the text.
CLI::Validator WholeNumber(unsigned long long max) {
    return CLI::Validator(
        [max](std::string& text) {
            const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
                return c >= '0' && c <= '9';
            });
            const std::string number =
                digits ? text.substr(std::min(text.find_first_not_of('0'), text.size() - 1)) : "";
            if (digits && number.size() <= 19 && std::stoull(number) <= max) {
                text = number;
                return std::string();
            }
            return fmt::format("{0} is not a whole number from 0 to {1}", text, max);
        },
        fmt::format("[0 - {0}]", max), "whole number");
}

std::string CheckSize(const std::string& text) {
    return Stackfall::ScreenShape::ParseSize(text)
               ? std::string()
               : fmt::format("expected WIDTHxHEIGHT, each 1 to {0}",
                             Stackfall::ScreenShape::MaxExtent);
}

std::string CheckArea(const std::string& text) {
    return Stackfall::ScreenShape::ParseArea(text)
               ? std::string()
               : std::string("expected X,Y,WIDTH,HEIGHT, whole pixels with a width and a height");
}

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    stopSignal = signal;
}

void InstallStopSignals() {
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The program's process-wide services: its folders, the network it sees, its random numbers.
void StartServices(const Options& options) {
    Engine::ServicesStart start;
    if (!options.dataDir.empty())
        start.dataFolder = options.dataDir;
    start.preferencesOnDisk = true;
    if (options.offline)
        start.reachability = Engine::NetworkReachability::NotReachable;
    start.seed = options.seed;
    Engine::Services::Start(start);
}

// "a, b or c".
std::string ListInWords(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i)
        out += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return out;
}

// Where the TrueType font was found, kept so that the next start need not ask fontconfig.
constexpr std::string_view FontFileKey = "Stackfall.font.file";
constexpr std::string_view FontFamilyKey = "Stackfall.font.family";

void UseRememberedFont() {
    Engine::SdlFontService::UseRememberedFont(
        {Engine::Storage::Preferences::GetString(FontFileKey, ""),
         Engine::Storage::Preferences::GetString(FontFamilyKey, "")});
}

void RememberFont() {
    if (const auto font = Engine::SdlFontService::FoundFont()) {
        Engine::Storage::Preferences::SetString(FontFileKey, font->path);
        Engine::Storage::Preferences::SetString(FontFamilyKey, font->family);
    }
}

// --lang, else the first language the environment names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
std::shared_ptr<const Stackfall::Model::Localization> Texts(const Options& options) {
    if (!options.lang.empty())
        return Stackfall::Content::Languages::TextsFor(options.lang);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return Stackfall::Content::Languages::TextsFor(value);
    }
    return Stackfall::Content::Languages::TextsFor("en");
}

std::unique_ptr<Engine::Backend> OpenBackend(const Options& options, std::string& error) {
    const auto size = Stackfall::ScreenShape::ParseSize(options.size);
    if (options.headless) {
        Engine::HeadlessOptions screen;
        if (size)
            screen.screenSize = *size;
        return std::make_unique<Engine::HeadlessBackend>(screen);
    }
#ifdef __EMSCRIPTEN__
    return Engine::WebBackend::Create(Engine::WebOptions{}, error);
#else
    Engine::SdlOptions window;
    if (size) {
        window.request.width = int(size->x);
        window.request.height = int(size->y);
    }
    window.request.fullscreen = options.fullscreen;
    window.remembered = Stackfall::WindowMemory::Load();
    window.appId = STACKFALL_APP_ID;
    window.icon = Stackfall::Content::AppIconArt::Draw(WindowIconSize);
    return Engine::SdlBackend::Create(window, error);
#endif
}

int GamesStarted(const std::optional<Stackfall::BuiltInPlayers>& players) {
    return players && players->autoPlayer ? players->autoPlayer->GamesStarted() : 1;
}

// "score=<n> lines=<n> level=<n> games=<n> frames=<n> lives=<n>" of the game in progress; the
// games count those of the program's earlier starts under --autoplay=flows too.
std::string Summary(const Stackfall::PlayScene& play,
                    const std::optional<Stackfall::BuiltInPlayers>& players, long long frames,
                    int gamesEarlier) {
    const Stackfall::Game* game = play.controller ? play.controller->GetGame() : nullptr;
    const int score = game && game->Score ? game->Score->Value : 0;
    const int lines = game && game->Level ? game->Level->Lines : 0;
    const int level = game && game->Level ? game->Level->Number() : 1;
    const int games = gamesEarlier + GamesStarted(players);
    const int lives = play.lives ? play.lives->currentLives : 0;
    return fmt::format("score={0} lines={1} level={2} games={3} frames={4} lives={5}", score, lines,
                       level, games, frames, lives);
}

bool ShouldStop(const Engine::Scene& scene) {
    return stopSignal != 0 || scene.QuitRequested() || Engine::Device::QuitRequested();
}

// Painting the content and building the scene leave megabytes of freed memory that the C
// library keeps for later; a steady frame allocates nothing, so it goes back to the system.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// --stats: the stored statistics, without a window. It only reads, so it needs no lock and
// may run beside the game.
int PrintStatistics(const Options& options) {
    Engine::ServicesStart start;
    if (!options.dataDir.empty())
        start.dataFolder = options.dataDir;
    Engine::Services::Start(start);
    namespace Storage = Engine::Storage;
    const auto folder = Storage::ConfigFolder();
    const std::string why =
        Storage::Preferences::UseFolder(folder, Storage::Preferences::Access::ReadOnly);
    if (!why.empty()) {
        std::fprintf(stderr, "stackfall: the statistics cannot be read from %s: %s\n",
                     (folder / Storage::Preferences::FileName).c_str(), why.c_str());
        return ExitDataFailure;
    }
    Stackfall::StatsRecorder stats;
    stats.Load();
    std::fputs(stats.Report().c_str(), stdout);
    return 0;
}

// The lock of the data folder, or none after saying that another copy of the game holds it. A
// lock that cannot be taken for another reason (a read-only folder) does not stop the game: it
// plays on, saving what it can.
std::optional<Engine::Storage::FolderLock> LockDataFolder(const Options& options) {
    namespace Storage = Engine::Storage;
    Storage::UseDataDirectory(options.dataDir.empty()
                                  ? std::nullopt
                                  : std::optional<std::filesystem::path>(options.dataDir));
    const auto folder = Storage::DataFolder();
    auto lock = Storage::FolderLock::Acquire(folder);
    if (lock.GetState() != Storage::FolderLock::State::Busy)
        return lock;
    std::fprintf(stderr, "stackfall: the game is already running on %s\n", folder.c_str());
    return std::nullopt;
}

// A headless run none of whose saves were written failed, whatever it played: the last line
// on standard error says why.
int SaveStatus(const Options& options) {
    namespace Storage = Engine::Storage;
    if (!options.headless || Storage::SaveTally::FailedCount() == 0 ||
        Storage::SaveTally::WrittenCount() > 0)
        return 0;
    std::fprintf(stderr, "stackfall: nothing could be saved in this run: %s\n",
                 Storage::SaveTally::LastFailure().c_str());
    return ExitDataFailure;
}

// The content made by earlier starts, kept in the cache folder. None in the browser, whose
// files are kept in IndexedDB (making the content there is not slower than reading it back), nor
// for a program without a build identifier.
std::shared_ptr<Stackfall::Content::ContentCache>
OpenContentCache(const Stackfall::Model::Localization& texts) {
#ifdef __EMSCRIPTEN__
    (void)texts;
    return nullptr;
#else
    using Stackfall::Content::ContentCache;
    const std::string key = Stackfall::Content::GameContent::CacheKey(texts);
    if (key.empty())
        return nullptr;
    return std::make_shared<ContentCache>(Engine::Storage::CacheFolder() / ContentCache::FileName,
                                          key);
#endif
}

// Writes the content cache on a worker when this run made what it lacked.
std::future<void> KeepContent(const std::shared_ptr<Stackfall::Content::ContentCache>& cache) {
    if (!cache || !cache->NeedsWrite())
        return {};
    return Engine::StartWork([cache] {
        std::string error;
        if (!cache->Write(&error))
            Engine::Log::Warning("⚠ The made content could not be kept for the next start ({0})",
                                 error);
    });
}

// One run of the program: what its frames need, made before the first and kept until the
// last. The desktop runs the frames in a loop; the browser, one per animation frame.
class ProgramRun {
public:
    explicit ProgramRun(Options options) : _options(std::move(options)) {}
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Everything up to the first frame; the exit status when the program ends before it.
    std::optional<int> Open();
    // Runs one frame, or ends the run when the window closes, a stop signal comes or the
    // frames have run: the application's quit is delivered (unless the window's close already
    // did) and false returned.
    bool Frame();
    // The screenshot, the summary line, the window's place and the preferences; the status.
    int Close();

private:
    void BuildScene();
    bool Stopping() const;
    bool PrintsSummary() const;

    Options _options;
    // Held for as long as the run lives.
    std::optional<Engine::Storage::FolderLock> _lock;
    std::shared_ptr<const Stackfall::Model::Localization> _texts;
    std::optional<Engine::Ads::ScopedAdService> _ads;
    std::unique_ptr<Engine::Backend> _backend;
    std::shared_ptr<const Stackfall::Content::GameContent> _content;
    std::future<void> _contentKept;
    Stackfall::PlaySceneOptions _sceneOptions;
    std::optional<Stackfall::FlowRun> _flows;
    std::optional<Stackfall::BuiltInPlayers> _players;
    std::unique_ptr<Engine::Scene> _scene;
    Stackfall::PlayScene _play;
    long long _frames = 0;
    long long _done = 0;
    int _gamesEarlier = 0;
};

std::optional<int> ProgramRun::Open() {
    if (_options.stats)
        return PrintStatistics(_options);
    _lock = LockDataFolder(_options);
    if (!_lock)
        return ExitAlreadyRunning;
    StartServices(_options);
    if (_lock->GetState() == Engine::Storage::FolderLock::State::Unknown)
        Engine::Log::Warning("⚠ The data folder {0} cannot be locked ({1}); its leftover "
                             "temporary files are left alone",
                             Engine::Storage::DataFolder().string(), _lock->Error());

    _texts = Texts(_options);
    // House advertisements for the game itself, shown on a card of their own.
    Engine::Ads::LocalAdServiceOptions adOptions;
    adOptions.mode =
        Engine::Ads::LocalAdService::ParseMode(_options.ads).value_or(Engine::Ads::AdsMode::Local);
    adOptions.houseAds = Stackfall::Content::HouseAds::Create(*_texts);
    adOptions.card = Stackfall::Dialogs::HouseAdCardBuilder::Look(*_texts);
    _ads.emplace(Engine::Ads::LocalAdService::Create(std::move(adOptions)));

    // The content is painted (or read from the cache) on a worker while the window opens.
    auto made = Engine::StartWork([this] {
        return Stackfall::Content::GameContent::Create(_options.assetsDir, *_texts,
                                                       OpenContentCache(*_texts));
    });
    std::string error;
    UseRememberedFont();
    _backend = OpenBackend(_options, error);
    if (!_backend) {
        // The backend's reason already points to --headless.
        std::fprintf(stderr, "stackfall: cannot open the game window: %s\n", error.c_str());
        return ExitNoDisplay;
    }

    if (const auto area = Stackfall::ScreenShape::ParseArea(_options.safeArea))
        Engine::Device::SetSafeArea(
            Stackfall::ScreenShape::FromBottom(*area, _backend->ScreenSize().y));

    _content = std::make_shared<const Stackfall::Content::GameContent>(made.get());
    _sceneOptions.seed = _options.seed;
    _sceneOptions.localization = _texts;
    if (_options.autoplay == "flows") {
        _flows.emplace(_options.seed);
        _flows->switchNetwork = !_options.offline;
        _flows->relaunchOnQuit = true;
    }
    if (!_options.autoplay.empty())
        _sceneOptions.players = &_players.emplace(_flows ? &*_flows : nullptr);
    _frames = _options.frames.value_or(_options.headless ? DefaultHeadlessFrames
                                                         : std::numeric_limits<long long>::max());
#ifdef __EMSCRIPTEN__
    // A hidden page gets no frames, so its pause (and the save) cannot wait for the next one.
    if (auto* page = dynamic_cast<Engine::WebBackend*>(_backend.get()))
        page->SetPageEventHandler([this](Engine::AppEvent event) {
            if (!_scene)
                return;
            _scene->SendAppEvent(event);
            Engine::Storage::Preferences::Flush();
        });
#endif
    BuildScene();
    return std::nullopt;
}

void ProgramRun::BuildScene() {
    _scene = std::make_unique<Engine::Scene>(*_backend);
    _play = Stackfall::PlayScene::Build(*_scene, _content, _sceneOptions);
}

bool ProgramRun::Stopping() const {
    return ShouldStop(*_scene) || _done >= _frames;
}

bool ProgramRun::Frame() {
    bool stop = Stopping();
    if (!stop) {
        try {
            _scene->Frame();
            if (++_done == 1) {
                ReturnFreedMemory();
                _contentKept = KeepContent(_content->cache);
            }
        } catch (const std::exception& e) {
            Engine::Log::Error("❌ stackfall stopped: {0}", e.what());
            stop = true;
        }
    }
    if (!stop)
        return true;
    if (!_scene->QuitRequested())
        _scene->SendAppEvent(Engine::AppEvent::Quit);
    // Under --autoplay=flows a quit from inside the game starts the play scene again.
    if (_flows && Engine::Device::QuitRequested() && stopSignal == 0 && _done < _frames) {
        ++_flows->counters.relaunches;
        _gamesEarlier += GamesStarted(_players);
        Engine::Device::ClearQuit();
        _play = {};
        _scene.reset();
        BuildScene();
        return true;
    }
    return false;
}

// Headless and built-in player runs end with the summary line; so does a page told how many
// frames to run, as the console is where it is read.
bool ProgramRun::PrintsSummary() const {
#ifdef __EMSCRIPTEN__
    if (_options.frames)
        return true;
#endif
    return _options.headless || _players;
}

int ProgramRun::Close() {
    int status = 0;
    if (!_options.screenshot.empty() && !_backend->SaveScreenshot(_options.screenshot))
        status = 1;
    if (PrintsSummary())
        std::puts((Summary(_play, _players, _done, _gamesEarlier) +
                   (_flows ? " " + _flows->counters.Summary() : ""))
                      .c_str());
    _play = {};
    _scene.reset();
    if (_contentKept.valid())
        _contentKept.wait();
    // A picture first asked for after the first frame may have found the cache damaged.
    if (auto again = KeepContent(_content->cache); again.valid())
        again.wait();
    if (const auto* window = dynamic_cast<const Engine::SdlBackend*>(_backend.get()))
        Stackfall::WindowMemory::Save(window->Placement());
    RememberFont();
    Engine::Storage::Preferences::Flush();
    if (const int saving = SaveStatus(_options); saving != 0)
        return saving;
    return status;
}

#ifdef __EMSCRIPTEN__
// The page calls the frames; the run lives on after main returns. Its end stops them and
// keeps the backend, so that the canvas goes on showing the last frame.
void RunInThePage(std::unique_ptr<ProgramRun> run) {
    static std::unique_ptr<ProgramRun> inThePage;
    inThePage = std::move(run);
    emscripten_set_main_loop(
        [] {
            if (inThePage->Frame())
                return;
            emscripten_cancel_main_loop();
            inThePage->Close();
        },
        0, false);
}
#endif

int Run(const Options& options) {
    auto run = std::make_unique<ProgramRun>(options);
    if (const auto status = run->Open())
        return *status;
#ifdef __EMSCRIPTEN__
    if (!options.headless) {
        RunInThePage(std::move(run));
        return 0;
    }
#endif
    while (run->Frame()) {
    }
    return run->Close();
}

// Anything wrong on the command line is one line and status 2.
int ReportUsage(std::string what) {
    std::replace(what.begin(), what.end(), '\n', ' ');
    std::fprintf(stderr, "stackfall: %s (see stackfall --help)\n", what.c_str());
    return ExitUsage;
}

// --help and --version print and succeed; every option's checks report through CLI11, so new
// options get the same one line.
int ReportParseError(const CLI::App& app, const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
        return app.exit(e);
    return ReportUsage(e.what());
}

bool IsOption(const CLI::App& app, std::string_view arg) {
    return arg.starts_with('-') &&
           app.get_option_no_throw(std::string(arg.substr(0, arg.find('=')))) != nullptr;
}

// The option that needs a value but is last or followed by another option. CLI11 would take
// the next option as the value and complain about that ("--frames --headless": "Value
// --headless not in range").
std::optional<std::string> OptionWithoutValue(const CLI::App& app, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        const CLI::Option* option =
            arg.find('=') == std::string_view::npos ? app.get_option_no_throw(argv[i]) : nullptr;
        if (option && option->get_items_expected_min() > 0 &&
            (i + 1 == argc || IsOption(app, argv[i + 1])))
            return std::string(arg);
    }
    return std::nullopt;
}

// An empty SDL_VIDEODRIVER names no driver: without a display it must not count as asking
// for SDL's invisible ones.
void IgnoreEmptyVideoDriver() {
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver == '\0')
        ::unsetenv("SDL_VIDEODRIVER");
}

int Main(int argc, char** argv) {
    CLI::App app{"Stackfall: a falling-block puzzle game.", "stackfall"};
    app.formatter(std::make_shared<Stackfall::HelpFormatter>());
    app.set_version_flag("--version", "stackfall " STACKFALL_VERSION);
    Options options;
    app.add_option("--data-dir", options.dataDir,
                   "Keep the preferences and the saved game in DIR instead of the XDG folders")
        ->type_name("DIR");
    app.add_option("--assets", options.assetsDir,
                   "Pictures (NAME.png) and sounds (NAME.wav) in DIR replace the generated ones "
                   "(default: assets, in the current folder)")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--headless", options.headless,
                 "Run without a window or sound device, on a virtual 60 fps clock");
    app.add_option("--frames", options.frames,
                   "Stop after N frames (0 to 1000000000), as if the window were closed "
                   "(headless default 600)")
        ->type_name("N")
        ->transform(WholeNumber(MaxFrames));
    app.add_option("--screenshot", options.screenshot, "Write the last frame to FILE as PNG")
        ->type_name("FILE");
    app.add_flag("--autoplay{play}", options.autoplay,
                 "Let the built-in player play, pressing the keys as a person would; "
                 "--autoplay=flows also loses, continues, restarts, pauses, changes the "
                 "settings, switches the network and minimises, at random moments from --seed")
        ->option_text("[=flows]")
        ->check(CLI::IsMember({"play", "flows"}));
    app.add_option("--seed", options.seed,
                   "Deal the pieces reproducibly from seed S (0 to 4294967295)")
        ->type_name("S")
        ->transform(WholeNumber(std::numeric_limits<std::uint32_t>::max()));
    app.add_flag("--offline", options.offline, "Report no network connection");
    const std::vector<std::string> languages = Stackfall::Content::Languages::Codes();
    app.add_option("--lang", options.lang,
                   "Language of the texts: " + ListInWords(languages) +
                       " (default: from the environment)")
        ->type_name("LANG")
        ->check(CLI::IsMember(languages));
    app.add_option("--ads", options.ads,
                   "local: house advertisements on a card of their own (the default); none: no "
                   "advertisements")
        ->type_name("MODE")
        ->check(CLI::IsMember({"local", "none"}))
        ->capture_default_str();
    app.add_flag("--stats", options.stats,
                 "Print the play statistics, one name=value per line, and exit");
    app.add_option("--size", options.size,
                   "Window size in pixels (headless: the virtual screen's size), e.g. 1920x1080")
        ->type_name("WxH")
        ->check(CLI::Validator(CheckSize, "WxH", "size"));
    app.add_flag("--fullscreen", options.fullscreen,
                 "Start in full screen (F11 and Alt+Enter switch it); the window remembers its "
                 "size, place and full screen from the last run unless --size or this says");
    app.add_option("--safe-area", options.safeArea,
                   "Developer: the part of the screen clear of notches and bars, in pixels from "
                   "the top-left corner, e.g. 0,100,1080,1720")
        ->type_name("X,Y,W,H")
        ->check(CLI::Validator(CheckArea, "X,Y,W,H", "safe area"));
    if (const auto option = OptionWithoutValue(app, argc, argv))
        return ReportUsage(*option + ": the value is missing");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return ReportParseError(app, e);
    }

    IgnoreEmptyVideoDriver();
    InstallStopSignals();
    return Run(options);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stackfall stopped: %s\n", e.what());
    } catch (...) {
        std::fputs("stackfall stopped: unknown error\n", stderr);
    }
    return 1;
}
