// Costs of the platform pieces: laying out and emitting a label, and rasterising a whole
// headless frame for a screenshot.
#include "engine/render/BuiltinFont.h"
#include "engine/render/FontService.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlFontService.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Engine;

namespace {

void DrawLabels(benchmark::State& state, FontService* font) {
    FontService::Install(font);
    DrawList list;
    std::vector<TextLine> scratch;
    int frame = 0;
    for (auto _ : state) {
        list.Clear();
        // Ten labels whose text changes every frame, as on the play screen.
        for (int i = 0; i < 10; ++i) {
            const std::string text = "Puntuación " + std::to_string(frame * 7 + i);
            TextLayout::Draw(list, text, 48, {40, 100.0f * float(i), 600, 90},
                             TextAlign::MiddleCenter, Color::White(), true, true, scratch);
        }
        ++frame;
        benchmark::DoNotOptimize(list.Size());
    }
    FontService::Install(nullptr);
}

void BM_TenLabelsBuiltinFont(benchmark::State& state) {
    DrawLabels(state, nullptr);
}
BENCHMARK(BM_TenLabelsBuiltinFont);

void BM_TenLabelsTrueType(benchmark::State& state) {
    auto font = SdlFontService::Create();
    if (!font) {
        state.SkipWithError("no TrueType font");
        return;
    }
    DrawLabels(state, font.get());
}
BENCHMARK(BM_TenLabelsTrueType);

// About what the play screen draws: a background, 250 block sprites and 60 widgets.
void BM_RasterisePlayFrame(benchmark::State& state) {
    auto block = std::make_shared<Texture>(64, 64, "block");
    for (auto& p : block->Pixels())
        p = {200, 120, 40, 255};
    DrawList list;
    list.AddSolid({0, 0, 1080, 1920}, Color(0.1f, 0.1f, 0.2f, 1));
    for (int i = 0; i < 250; ++i) {
        const int column = i % 10, row = i / 10;
        list.AddTexture(*block, {float(40 + column * 80), float(200 + row * 64), 76, 60});
    }
    for (int i = 0; i < 60; ++i) {
        const int column = i % 6, row = i / 6;
        list.AddSolid({float(column * 170), float(1500 + row * 40), 160, 36}, Color(1, 1, 1, 0.5f));
    }
    Texture target(1080, 1920);
    for (auto _ : state) {
        SoftwareRasterizer::Draw(list, target);
        benchmark::DoNotOptimize(target.Pixels().data());
    }
}
BENCHMARK(BM_RasterisePlayFrame)->Unit(benchmark::kMillisecond);

} // namespace
