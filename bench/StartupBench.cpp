// The start-up's phases one at a time, the heap allocations of a piece lock and the pace of
// presented frames. The whole process (libraries, start-up, memory, window CPU) is paired
// with a bare SDL2 program by bench/floor/compare.
//
// Goals: a piece lock allocates nothing once the first pieces have come and gone; the window
// presents 60.0 frames a second whatever the driver's vsync does. Run with
//   build/release/stackfall_bench --benchmark_filter='StartUp|PerLock|PresentsPerSecond'
// BM_StartUpContent and BM_StartUpShownBackground together are what BM_StartUpContentFromCache
// replaces on a later start.
#include "Script/Game.h"
#include "Script/Input/KeyboardInput.h"
#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Model/Board.h"
#include "bench/AllocationCounter.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlFontService.h"
#include "engine/services/Services.h"
#include "scene/PlayScene.h"
#include "scene/content/GameContent.h"
#include "tests/support/TemporaryStorage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using namespace Stackfall;

// What the first frame needs of the content (the rest is made later). The music goes on on
// its worker after Create returns; the wait for it when the content goes is not counted.
void BM_StartUpContent(benchmark::State& state) {
    for (auto _ : state) {
        auto content = Content::GameContent::Create("");
        benchmark::DoNotOptimize(content);
        state.PauseTiming();
        content = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpContent)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same, read from the content cache that an earlier start wrote (the first start makes it
// as above and writes the file after its first frame, on a worker).
void BM_StartUpContentFromCache(benchmark::State& state) {
    Stackfall::Testing::TemporaryStorage storage;
    const auto file = storage.Folder() / Content::ContentCache::FileName;
    {
        auto cache = std::make_shared<Content::ContentCache>(file, "bench");
        const auto content = Content::GameContent::Create("", {}, cache);
        std::string error;
        if (!cache->Write(&error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (auto _ : state) {
        auto content = Content::GameContent::Create(
            "", {}, std::make_shared<Content::ContentCache>(file, "bench"));
        benchmark::DoNotOptimize(content.backgrounds.Get(0));
        state.PauseTiming();
        content = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpContentFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

// The one background picture the first frame shows.
void BM_StartUpShownBackground(benchmark::State& state) {
    const auto content = Content::GameContent::Create("");
    for (auto _ : state) {
        content.backgrounds.KeepOnly(content.backgrounds.Size());
        benchmark::DoNotOptimize(content.backgrounds.Get(0));
    }
}
BENCHMARK(BM_StartUpShownBackground)->Unit(benchmark::kMillisecond);

// The TrueType font: finding the file and opening it.
void BM_StartUpFont(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::SdlFontService::Create());
}
BENCHMARK(BM_StartUpFont)->Unit(benchmark::kMillisecond);

// The play scene built on made content, to its first drawn frame.
void BM_StartUpFirstFrame(benchmark::State& state) {
    const auto content =
        std::make_shared<const Content::GameContent>(Content::GameContent::Create(""));
    Engine::ServicesStart quiet;
    quiet.consoleLog = false;
    for (auto _ : state) {
        Engine::Services::Start(quiet);
        Engine::HeadlessBackend backend;
        Engine::Scene scene(backend);
        PlayScene::Build(scene, content, {});
        scene.Frame();
        benchmark::DoNotOptimize(backend.PresentedFrames());
    }
    Engine::Services::Start();
}
BENCHMARK(BM_StartUpFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Heap allocations of a piece lock in the model: the piece is moved to a column of the deal's
// choosing and dropped, so rows fill and clear; a hard drop locks it, clears full rows and
// brings in the next piece and the preview's. The first locks fill the pools and are left out,
// and so are the locks that topped out (a new game) or completed a level.
void BM_AllocationsPerLock(benchmark::State& state) {
    Model::Board board(10, 20, std::make_shared<Model::BalancedRandomPieceProvider>(7));
    InputSystem::KeyboardInput keyboard;
    Game game(board, keyboard);
    bool restarted = false;
    game.LifeLostCallback = [&] {
        restarted = true;
        game.Start(true);
    };
    game.LevelUpEvent.Add([&](int) {
        restarted = true;
        game.StartNextLevel();
    });
    game.Start(true);
    std::uint32_t deal = 7;
    auto step = [&](Model::PlayerAction action) {
        game.SetNextAction(action);
        game.Update(1.0f / 60.0f);
    };
    auto lock = [&] {
        deal = deal * 1664525u + 1013904223u;
        const int shift = int(deal >> 28) % 9 - 4;
        for (int i = 0; i < std::abs(shift); ++i)
            step(shift < 0 ? Model::PlayerAction::MoveLeft : Model::PlayerAction::MoveRight);
        const Model::Piece* falling = board.Piece.get();
        for (int frame = 0; frame < 10 && board.Piece.get() == falling; ++frame)
            step(Model::PlayerAction::Fall);
    };
    for (int i = 0; i < 300; ++i)
        lock();
    long long locks = 0, allocations = 0, rows = 0;
    for (auto _ : state) {
        restarted = false;
        const int linesBefore = game.Level->Lines;
        Bench::AllocationCounter::Start();
        lock();
        const long long made = Bench::AllocationCounter::Stop();
        if (restarted)
            continue;
        allocations += made;
        rows += game.Level->Lines - linesBefore;
        ++locks;
    }
    state.counters["allocs_per_lock"] = double(allocations) / double(std::max(1LL, locks));
    state.counters["locks"] = double(locks);
    state.counters["rows_cleared"] = double(rows);
}
BENCHMARK(BM_AllocationsPerLock)->Iterations(3000);

// Frames presented per second by the SDL backend asking for vsync, on SDL's dummy video driver
// (whose present returns at once, as a virtual display's does), over two seconds.
void BM_PresentsPerSecond(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Engine::SdlOptions options;
    options.vsync = true;
    options.softwareRenderer = true;
    options.audio = false;
    std::string error;
    auto backend = Engine::SdlBackend::Create(options, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::DrawList frame;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        constexpr int Frames = 120;
        for (int i = 0; i < Frames; ++i) {
            frame.Clear();
            frame.AddSolid({float(i % 50), 10, 50, 50}, Engine::Color(1, 0, 0, 1));
            backend->Present(frame);
            backend->WaitForNextFrame(60);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.counters["presents_per_second"] = Frames / took.count();
    }
}
BENCHMARK(BM_PresentsPerSecond)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
