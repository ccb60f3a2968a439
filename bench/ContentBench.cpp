// Start-up cost of the generated content: everything at once, and its larger parts.
#include "scene/content/BackgroundArt.h"
#include "scene/content/GameContent.h"
#include "scene/content/MusicTrack.h"
#include "scene/content/SoundEffects.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Stackfall::Content;

void BM_GameContentCreate(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GameContent::Create(""));
    state.SetLabel("sprites, backgrounds, sounds, music, themes");
}
// Wall time, and the CPU time of all the threads that take part.
BENCHMARK(BM_GameContentCreate)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_Background(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BackgroundArt::Picture(int(state.range(0))));
    state.SetLabel(BackgroundArt::Names()[std::size_t(state.range(0))]);
}
BENCHMARK(BM_Background)->DenseRange(0, BackgroundArt::Count - 1)->Unit(benchmark::kMillisecond);

void BM_Music(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MusicTrack::Create());
}
BENCHMARK(BM_Music)->Unit(benchmark::kMillisecond);

void BM_LevelUpSound(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SoundEffects::LevelUp());
}
BENCHMARK(BM_LevelUpSound)->Unit(benchmark::kMillisecond);

} // namespace
