// One engine frame of a scene the size of the play screen: about 250 sprites (the board's
// blocks, the preview, the background), 60 interface elements and 10 labels whose text changes
// every frame, on a backend that does nothing, so only the engine's own work is timed.
// Heap allocations are counted; steady frames must make none.
#include "bench/AllocationCounter.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VerticalLayout.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>

namespace {

using namespace Engine;

// A stub backend, a label-rewriting component and a scene builder feed one benchmark that times
// Scene::Frame. The scene is built once per run and warmed up untimed, and allocation counting
// then brackets the timed loop, so even one heap allocation there turns the run into an error. The
// backend's clock moves only in WaitForNextFrame, by a fixed sixtieth of a second, so it does not
// depend on how fast the machine runs.
class NullBackend : public Backend {
public:
    void PumpEvents(std::vector<AppEvent>&) override {}
    double ClockSeconds() override { return _clock; }
    Vector2 ScreenSize() const override { return {1080, 1920}; }
    void Present(const DrawList& frame) override { benchmark::DoNotOptimize(frame.Size()); }
    bool SaveScreenshot(const std::string&) override { return false; }
    // Returns at once instead of sleeping, so no idle time enters the measurement.
    void WaitForNextFrame(int) override { _clock += 1.0 / 60.0; }

private:
    double _clock = 0;
};

// Rewrites its label every frame, as the score and level displays do.
class Counter : public Component {
public:
    // Not owned, and read without a null check, so it must be set before the first Update.
    Ui::Label* label = nullptr;
    int value = 0;
    void Update() override {
        value += 7;
        // clear() keeps the string's capacity, so the digits appended below reuse the same buffer
        // instead of allocating.
        label->text.clear();
        fmt::format_to(std::back_inserter(label->text), "{}", value);
    }
};

Ui::Rect& AddRect(SceneObject& parent, const char* name, Vector2 size, Vector2 at) {
    auto& r = parent.CreateChild(name).AddComponent<Ui::Rect>();
    r.sizeDelta = size;
    r.anchoredPosition = at;
    return r;
}

void BuildPlayScreen(Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    auto& background = scene.CreateObject("Background").AddComponent<SpriteRenderer>();
    background.sprite = BuiltinSprites::White();
    background.sortingOrder = -1000;
    background.Object().localScale = {300, 500, 1};

    auto& canvas = scene.CreateObject("Canvas").AddComponent<Ui::Canvas>();
    SceneObject& root = canvas.Object();

    // The board: 10 x 20 blocks and 10 shadow cells, sized in the board rectangle's units.
    auto& board = AddRect(root, "Board", {500, 1000}, {0, 100});
    board.Object().AddComponent<Ui::Image>().color = Color(0, 0, 0, 0.5f);
    const float s = 50;
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 10; ++column) {
            auto& block = board.Object().CreateChild("Block");
            auto& r = block.AddComponent<SpriteRenderer>();
            r.sprite = BuiltinSprites::White();
            // The sprite is rect.w / pixelsPerUnit units wide, so this scale makes it s - 2 = 48
            // units, leaving a gap of 2 between neighbours. A sprite 4 pixels wide at 100 pixels
            // per unit would get 1200, and 0.04 * 1200 = 48.
            const float scale = r.sprite->pixelsPerUnit / r.sprite->rect.w * (s - 2);
            block.localScale = {scale, scale, 0};
            // Cell centres measured from the middle of the 500 x 1000 board: columns run from -225
            // to 225 and rows from -475 to 475.
            block.localPosition = {s * column + s / 2 - 250, s * row + s / 2 - 500,
                                   row == 0 ? 1.0f : 0.0f};
        }
    for (int i = 0; i < 10; ++i) {
        auto& shadow = board.Object().CreateChild("Shadow").AddComponent<SpriteRenderer>();
        shadow.sprite = BuiltinSprites::White();
        shadow.color = Color(1, 1, 1, 0.3f);
        // The same centres and depth as the blocks of row 0, so the two sets overlap.
        shadow.Object().localPosition = {s * i - 225, -475, 1};
        shadow.Object().localScale = {48, 48, 0};
    }
    // The preview: 4 x 4 cells.
    auto& preview = AddRect(root, "Next", {200, 200}, {380, 700});
    for (int i = 0; i < 16; ++i) {
        auto& cell = preview.Object().CreateChild("Cell").AddComponent<SpriteRenderer>();
        cell.sprite = BuiltinSprites::White();
        // Cells fill row by row: i = 6 is column 2, row 1, centred at (25, -25).
        const int column = i % 4, row = i / 4;
        cell.Object().localPosition = {float(column) * 50 - 75, float(row) * 50 - 75, 0};
        cell.Object().localScale = {40, 40, 0};
    }
    // Interface: a button column, hearts and labels; 60 elements with the board and preview.
    auto& buttons = AddRect(root, "Buttons", {300, 800}, {-380, -300});
    auto& layout = buttons.Object().AddComponent<Ui::VerticalLayout>();
    layout.spacing = 10;
    for (int i = 0; i < 12; ++i) {
        auto& button = AddRect(buttons.Object(), "Button", {280, 60}, {});
        auto& image = button.Object().AddComponent<Ui::Image>();
        image.sprite = BuiltinSprites::UiBackground();
        image.type = Ui::ImageType::Sliced;
        button.Object().AddComponent<Ui::Button>();
        auto& caption = AddRect(button.Object(), "Text", {}, {});
        caption.Stretch();
        auto& text = caption.Object().AddComponent<Ui::Label>();
        text.text = "Button";
        text.alignment = TextAlign::MiddleCenter;
        text.fontSize = 28;
    }
    for (int i = 0; i < 10; ++i) {
        auto& heart = AddRect(root, "Heart", {60, 60}, {-450 + 70.0f * float(i), 880});
        heart.Object().AddComponent<Ui::Image>().sprite = BuiltinSprites::Particle();
    }
    for (int i = 0; i < 10; ++i) {
        auto& holder = AddRect(root, "Score", {300, 60}, {380, 400 - 70.0f * float(i)});
        auto& label = holder.Object().AddComponent<Ui::Label>();
        label.fontSize = 40;
        label.alignment = TextAlign::MiddleRight;
        // An int prints in at most 11 characters, so Counter never outgrows this buffer. Without
        // it, a growing number could force an allocation in a timed frame.
        label.text.reserve(32);
        auto& counter = holder.Object().AddComponent<Counter>();
        counter.label = &label;
        // The counters start 1000 apart and advance by the same step, so the ten labels show
        // different numbers.
        counter.value = i * 1000;
    }
}

void BM_PlayScreenFrame(benchmark::State& state) {
    // Declared before the scene, so it is destroyed after the scene that was given it.
    NullBackend backend;
    Scene scene(backend);
    scene.Build([&] { BuildPlayScreen(scene); });
    for (int i = 0; i < 120; ++i)
        scene.Frame(); // glyphs cached, buffers at their size
    long long frames = 0;
    Bench::AllocationCounter::Start();
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    // Stop comes before the counters below are filled, because adding entries to that map
    // allocates and would be counted.
    const long long allocations = Bench::AllocationCounter::Stop();
    // The total is tested below rather than this average: 3 allocations in 1000 frames show as
    // only 0.003 but still fail the run.
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0.0;
    state.counters["draw_commands"] = double(scene.LastDrawList().Size());
    if (allocations != 0)
        state.SkipWithError("steady frames allocated on the heap");
}
// Each repetition calls the function again with a fresh scene and warm-up; only aggregates such as
// mean and median are reported.
BENCHMARK(BM_PlayScreenFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
