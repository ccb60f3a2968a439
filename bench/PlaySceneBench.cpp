// The play scene as the program runs it, headless: a whole frame during steady play (engine and
// game, the draw list made but not rasterised), the heap allocations of a steady frame and of a
// piece lock, the start-up to the first drawn frame, and the resident memory of a long autoplay
// run.
//
// Goals: a steady frame within 300 us median; a frame blends at most 2.2 screens' worth of
// pixels in the window, and with its still layer kept at most 1.3 (the fill benchmark); no heap
// allocation in a steady frame, nor in a piece lock once the first pieces and celebrations have
// come and gone; start-up within 150 ms median; resident memory after 10,000 frames within
// 64 MiB and not growing from frame 10,000 to 40,000. Run with
//   build/release/stackfall_bench --benchmark_filter=PlayScene
// and the memory alone (resident memory is the whole process's, other benchmarks included):
//   build/release/stackfall_bench --benchmark_filter=PlaySceneResidentMemory
#include "Script/Game.h"
#include "Script/GameController.h"
#include "Script/LifeManagerUI.h"
#include "Script/View/AlertView.h"
#include "Script/View/SettingsView.h"
#include "bench/AllocationCounter.h"
#include "engine/ads/LocalAdService.h"
#include "engine/ads/ScopedAdService.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/DrawList.h"
#include "engine/render/OcclusionCuller.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/StillLayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "players/AutoPlayer.h"
#include "players/BuiltInPlayers.h"
#include "scene/PlayScene.h"
#include "scene/content/GameContent.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace Stackfall;

constexpr std::uint32_t Seed = 7;

// A program's worth of process state: a private data folder, the clock, input and device
// reset, the house advertisements installed as the program does, the log kept off the console.
class Program {
public:
    explicit Program(Engine::Ads::AdsMode ads = Engine::Ads::AdsMode::Local)
        : _ads(Engine::Ads::LocalAdService::Create({.mode = ads})) {
        _folder = std::filesystem::temp_directory_path() /
                  ("stackfall-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        Engine::ServicesStart start;
        start.dataFolder = _folder;
        start.preferencesOnDisk = true;
        start.reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        start.seed = Seed;
        start.consoleLog = false;
        Engine::Services::Start(start);
    }
    ~Program() {
        Engine::Services::Start();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    Engine::Ads::ScopedAdService _ads;
    std::filesystem::path _folder;
};

std::shared_ptr<const Content::GameContent> SharedContent() {
    static const auto content =
        std::make_shared<const Content::GameContent>(Content::GameContent::Create(""));
    return content;
}

PlaySceneOptions Played() {
    PlaySceneOptions options;
    options.seed = Seed;
    return options;
}

PlaySceneOptions Autoplay() {
    PlaySceneOptions options;
    options.seed = Seed;
    // Each build of a scene puts these players in it anew.
    static BuiltInPlayers players;
    options.players = &players;
    return options;
}

// Bytes the allocator has handed out and not had back, in MiB: live memory, without the pages
// that a freed block leaves resident.
double HeapInUseMiB() {
    return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Resident memory of this process, in MiB.
double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void BM_PlaySceneSteadyFrame(benchmark::State& state) {
    Program program;
    Engine::HeadlessBackend backend;
    Engine::Scene scene(backend);
    PlayScene::Build(scene, SharedContent(), Autoplay());
    // Past the first frames, with a stack on the board and the fonts' glyphs made.
    for (int frame = 0; frame < 600; ++frame)
        scene.Frame();
    for (auto _ : state)
        scene.Frame();
    state.SetLabel("autoplay, draw list without rasterising");
}
BENCHMARK(BM_PlaySceneSteadyFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The part of the screen a quad covers, clipped to the screen, in pixels.
double CoveredPixels(const Engine::DrawCommand& c, Engine::Vector2 screen) {
    const double w = std::min<double>(c.dst.x + c.dst.w, screen.x) - std::max<double>(c.dst.x, 0);
    const double h = std::min<double>(c.dst.y + c.dst.h, screen.y) - std::max<double>(c.dst.y, 0);
    return c.color.a > 0 && w > 0 && h > 0 ? w * h : 0.0;
}

// Screens' worth of the pixels of `commands` that a window blends or copies once the quads that
// opaque ones hide are left out.
double DrawnScreens(const std::vector<Engine::DrawCommand>& commands, Engine::Vector2 screen,
                    Engine::DrawList& drawn) {
    Engine::OcclusionCuller culler;
    culler.Cull(commands, drawn);
    double pixels = 0;
    for (const auto& command : drawn.Commands())
        pixels += CoveredPixels(command, screen);
    return pixels / (double(screen.x) * double(screen.y));
}

// The quads' whole area, outside the window included: what the scene asks the renderer for.
double AskedScreens(const std::vector<Engine::DrawCommand>& commands, Engine::Vector2 screen) {
    double pixels = 0;
    for (const auto& c : commands)
        pixels += c.color.a > 0 ? double(c.dst.w) * double(c.dst.h) : 0.0;
    return pixels / (double(screen.x) * double(screen.y));
}

enum class FillMoment { Play, GameOver };

// What a presented frame asks of the window's renderer, in the default window and in full
// screen on a landscape monitor, during steady play and under the game-over dialog while its
// burst flies (0.4 s in): its quads; the screens' worth of pixels the quads cover, outside the
// window included (asked) and inside it (listed); what the window blends or copies once the
// quads that opaque ones hide are left out, drawing every frame whole (drawn) and with its still
// layer kept in a picture (drawn_layered: one copy of the picture and the rest over it; the
// picture itself is drawn only when the layer changes); and the time the software rasteriser
// takes to paint the frame whole.
void BM_PlaySceneFrameFill(benchmark::State& state) {
    Program program;
    const Engine::Vector2 size{float(state.range(0)), float(state.range(1))};
    const auto moment = static_cast<FillMoment>(state.range(2));
    Engine::HeadlessBackend backend({.screenSize = size});
    Engine::Scene scene(backend);
    const PlayScene play = PlayScene::Build(scene, SharedContent(),
                                            moment == FillMoment::Play ? Autoplay() : Played());
    for (int frame = 0; frame < 600; ++frame)
        scene.Frame();
    if (moment == FillMoment::GameOver) {
        play.lives->ResetLivesTo(1);
        play.controller->OnLifeLost();
        for (int frame = 0; frame < 24; ++frame)
            scene.Frame();
    }
    const std::vector<Engine::DrawCommand>& listed = backend.LastFrame();
    const Engine::Vector2 screen = backend.ScreenSize();
    Engine::DrawList drawn;
    double layered = DrawnScreens(listed, screen, drawn);
    if (backend.LastLayerUse() != Engine::StillLayer::Use::None)
        layered = 1.0 + DrawnScreens(backend.Layers().Over(), screen, drawn);
    double listedPixels = 0;
    for (const auto& command : listed)
        listedPixels += CoveredPixels(command, screen);
    const double drawnScreens = DrawnScreens(listed, screen, drawn);
    drawn.clearColor = backend.LastClearColor();
    Engine::Texture target(int(screen.x), int(screen.y), "bench-target");
    for (auto _ : state) {
        Engine::SoftwareRasterizer::Draw(drawn, target);
        benchmark::DoNotOptimize(target.Pixels().data());
    }
    const double screenPixels = double(screen.x) * double(screen.y);
    state.counters["quads_listed"] = double(listed.size());
    state.counters["quads_drawn"] = double(drawn.Size());
    state.counters["screens_asked"] = AskedScreens(listed, screen);
    state.counters["screens_listed"] = listedPixels / screenPixels;
    state.counters["screens_drawn"] = drawnScreens;
    state.counters["screens_drawn_layered"] = layered;
    state.SetLabel(moment == FillMoment::Play ? "autoplay, software rasteriser"
                                              : "game-over dialog, software rasteriser");
}
BENCHMARK(BM_PlaySceneFrameFill)
    ->Args({540, 960, int(FillMoment::Play)})
    ->Args({1920, 1080, int(FillMoment::Play)})
    ->Args({540, 960, int(FillMoment::GameOver)})
    ->Args({1920, 1080, int(FillMoment::GameOver)})
    ->Unit(benchmark::kMicrosecond);

enum class PausedScreen { None, PauseMenu, Statistics, Controls, MoreOptions };

const char* PausedScreenName(PausedScreen screen) {
    switch (screen) {
    case PausedScreen::None:
        return "piece falling, no player";
    case PausedScreen::PauseMenu:
        return "pause menu";
    case PausedScreen::Statistics:
        return "STATISTICS screen";
    case PausedScreen::Controls:
        return "CONTROLS screen";
    case PausedScreen::MoreOptions:
        return "more options";
    }
    return "";
}

// From the pause menu to the screen, as its choices open it.
void OpenPausedScreen(GameController& controller, PausedScreen screen) {
    if (screen == PausedScreen::Statistics) {
        controller.alertView->Hide();
        controller.ShowStatisticsView();
    }
    if (screen == PausedScreen::Controls) {
        controller.alertView->Hide();
        controller.ShowControlsView();
    }
    if (screen == PausedScreen::MoreOptions) {
        controller.alertView->Hide();
        controller.ShowSettingsView({});
        controller.settingsView->moreButton->onClick.Raise();
    }
}

// Heap allocations of a steady frame of the whole play scene, with the piece falling under its
// own weight and nobody at the keys (the built-in player's planning is left out), or paused
// under the pause menu, the STATISTICS or CONTROLS screen or the settings' second page. A frame
// in which a piece locks and the next comes in, and the frame after it (the preview draws the
// new next piece), are events, not steady frames, and are counted apart. The warm-up lets the
// counters on screen show every digit once, so their glyphs are made.
void BM_PlaySceneSteadyFrameAllocations(benchmark::State& state) {
    const auto screen = static_cast<PausedScreen>(state.range(0));
    const bool paused = screen != PausedScreen::None;
    Program program;
    Engine::HeadlessBackend backend;
    Engine::Scene scene(backend);
    const PlayScene play = PlayScene::Build(scene, SharedContent(), Played());
    for (int frame = 0; frame < 900; ++frame)
        scene.Frame();
    if (paused) {
        play.controller->OnPauseButtonTap();
        OpenPausedScreen(*play.controller, screen);
        for (int frame = 0; frame < 120; ++frame) // the menu comes in and its texts are made
            scene.Frame();
    }
    const Model::Board& board = play.controller->GetGame()->Board();
    long long steadyFrames = 0, steadyAllocations = 0, eventFrames = 0, eventAllocations = 0;
    bool changedBefore = true;
    for (auto _ : state) {
        const Model::Piece* falling = board.Piece.get();
        const std::size_t blocks = board.Blocks().size();
        Bench::AllocationCounter::Start();
        scene.Frame();
        const long long made = Bench::AllocationCounter::Stop();
        const bool changed = board.Piece.get() != falling || board.Blocks().size() != blocks;
        const bool steady = !changed && !changedBefore;
        changedBefore = changed;
        (steady ? steadyFrames : eventFrames) += 1;
        (steady ? steadyAllocations : eventAllocations) += made;
    }
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? double(steadyAllocations) / double(steadyFrames) : 0.0;
    state.counters["steady_frames"] = double(steadyFrames);
    state.counters["allocs_per_event_frame"] =
        eventFrames ? double(eventAllocations) / double(eventFrames) : 0.0;
    state.SetLabel(PausedScreenName(screen));
    if (steadyAllocations != 0)
        state.SkipWithError("steady frames of the play scene allocated on the heap");
}
BENCHMARK(BM_PlaySceneSteadyFrameAllocations)
    ->Arg(int(PausedScreen::None))
    ->Arg(int(PausedScreen::PauseMenu))
    ->Arg(int(PausedScreen::Statistics))
    ->Arg(int(PausedScreen::Controls))
    ->Arg(int(PausedScreen::MoreOptions))
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

// Heap allocations of a piece lock in the whole play scene: the frame in which the piece locks,
// full rows clear (with the effects of two rows or more), the score texts change and the next
// piece comes in, and the frame after it, in which the preview shows the piece after that. The
// built-in player chooses the actions, but between the frames and outside the count (its
// planning is not the game's), and presses nothing in the frame after a lock; its dialog player
// answers the level's end. Locks that lose a life or complete a level (a dialog or a panel
// comes in) are left out, and so are the advertisements, whose loads keep a clock of their own.
// The warm-up lets the first pieces come and go and the counters show every digit.
void BM_PlaySceneAllocationsPerLock(benchmark::State& state) {
    Program program(Engine::Ads::AdsMode::None);
    Engine::HeadlessBackend backend;
    Engine::Scene scene(backend);
    BuiltInPlayers players;
    PlaySceneOptions options = Played();
    options.players = &players;
    const PlayScene play = PlayScene::Build(scene, SharedContent(), options);
    scene.Frame(); // the game is made in the first
    players.autoPlayer->SetEnabled(false);
    GameController& controller = *play.controller;
    Game& game = *controller.GetGame();
    const Model::Board& board = game.Board();
    const auto held = [&] {
        return game.IsPaused() || controller.isUIPanelOpen || controller.waitingForAd ||
               play.lives->IsGameOver();
    };
    bool counting = false; // the frame after a counted lock
    const auto frame = [&] {
        if (!held() && !counting)
            if (const auto action = players.autoPlayer->NextAction(game.Board()))
                game.SetNextAction(*action);
        Bench::AllocationCounter::Start();
        scene.Frame();
        return Bench::AllocationCounter::Stop();
    };
    for (int i = 0; i < 3000; ++i)
        frame();
    long long locks = 0, allocations = 0, rows = 0, lockFrameAllocations = 0, multiRowLocks = 0;
    for (auto _ : state) {
        const Model::Piece* falling = board.Piece.get();
        const std::int32_t lives = play.lives->currentLives;
        const std::int32_t lines = game.Level->Lines;
        const bool heldBefore = held();
        const long long made = frame();
        if (std::exchange(counting, false)) {
            allocations += made;
            continue;
        }
        // A level's end or a lost life holds play (a panel or a dialog comes in).
        if (board.Piece.get() == falling || heldBefore || held() ||
            play.lives->currentLives != lives || game.Level->Lines < lines)
            continue;
        ++locks;
        rows += game.Level->Lines - lines;
        multiRowLocks += game.Level->Lines - lines >= 2 ? 1 : 0;
        allocations += made;
        lockFrameAllocations += made;
        counting = true;
    }
    const double perLock = double(std::max(1LL, locks));
    state.counters["allocs_per_lock"] = double(allocations) / perLock;
    state.counters["allocs_in_lock_frame"] = double(lockFrameAllocations) / perLock;
    state.counters["locks"] = double(locks);
    state.counters["rows_cleared"] = double(rows);
    state.counters["multi_row_locks"] = double(multiRowLocks);
    state.SetLabel("the lock's frame and the next");
}
BENCHMARK(BM_PlaySceneAllocationsPerLock)->Iterations(30000)->Unit(benchmark::kMicrosecond);

// The program's path from nothing to its first presented frame: content, backend, scene, one
// frame.
void BM_PlaySceneStartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Program program;
        auto content =
            std::make_shared<const Content::GameContent>(Content::GameContent::Create(""));
        Engine::HeadlessBackend backend;
        Engine::Scene scene(backend);
        PlayScene::Build(scene, content, Autoplay());
        scene.Frame();
        benchmark::DoNotOptimize(backend.PresentedFrames());
    }
}
BENCHMARK(BM_PlaySceneStartUpToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Resident memory after 10,000 frames of autoplay and its change over the next 30,000, with
// the live heap's change beside it.
void BM_PlaySceneResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        Program program;
        Engine::HeadlessBackend backend;
        Engine::Scene scene(backend);
        PlayScene::Build(scene, SharedContent(), Autoplay());
        for (int frame = 0; frame < 10000; ++frame)
            scene.Frame();
        const double at10k = ResidentMiB(), heapAt10k = HeapInUseMiB();
        for (int frame = 10000; frame < 40000; ++frame)
            scene.Frame();
        const double at40k = ResidentMiB(), heapAt40k = HeapInUseMiB();
        state.counters["rss_10k_MiB"] = at10k;
        state.counters["rss_40k_MiB"] = at40k;
        state.counters["rss_growth_KiB"] = (at40k - at10k) * 1024.0;
        state.counters["heap_growth_KiB"] = (heapAt40k - heapAt10k) * 1024.0;
    }
}
BENCHMARK(BM_PlaySceneResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
