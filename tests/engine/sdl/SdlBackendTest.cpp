// The SDL backend on SDL's dummy video and audio drivers, so the real renderer, event and
// mixer paths run without a display or a sound card. Skipped where SDL cannot open a window.
#include "engine/sdl/SdlBackend.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/FontService.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlAudioService.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>

using namespace Engine;

namespace {

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A developer may pick a real driver (SDL_VIDEODRIVER=x11 under Xvfb).
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Input::Reset();
        Device::Reset();
        std::string error;
        SdlOptions options;
        options.vsync = false;
        // The software renderer needs no GL driver (GL drivers' own leaks would fail ASan).
        options.softwareRenderer = true;
        backend = SdlBackend::Create(options, error);
        if (!backend)
            GTEST_SKIP() << "no SDL video driver here: " << error;
    }
    void TearDown() override {
        backend.reset();
        Input::Reset();
        Device::Reset();
    }

    std::vector<AppEvent> Pump() {
        std::vector<AppEvent> events;
        Input::BeginFrame();
        backend->PumpEvents(events);
        return events;
    }

    // The frame as the SDL renderer drew it.
    TexturePtr Screenshot() {
        // Test processes run in parallel: one file name each.
        const auto path = std::filesystem::temp_directory_path() /
                          ("stackfall-sdl-shot-" + std::to_string(getpid()) + ".png");
        EXPECT_TRUE(backend->SaveScreenshot(path.string()));
        TexturePtr shot = ImageFile::LoadPng(path.string());
        std::filesystem::remove(path);
        return shot;
    }

    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, OpensTheWindowAndInstallsFontAndAudio) {
    EXPECT_EQ(backend->ScreenSize(), (Vector2{540, 960}));
    EXPECT_EQ(Device::ScreenSize(), (Vector2{540, 960}));
    EXPECT_STREQ(FontService::Get().Name(), "DejaVu Sans");
    ASSERT_NE(backend->Audio(), nullptr);
    EXPECT_EQ(&AudioService::Get(), backend->Audio());
    backend.reset();
    EXPECT_STREQ(FontService::Get().Name(), "built-in");
    EXPECT_EQ(dynamic_cast<SdlAudioService*>(&AudioService::Get()), nullptr);
}

TEST_F(SdlBackendTest, DrawsLikeTheSoftwareRasterizer) {
    auto checker = std::make_shared<Texture>(2, 2, "checker");
    checker->smooth = false;
    checker->At(0, 0) = checker->At(1, 1) = {255, 255, 255, 255};
    checker->At(1, 0) = checker->At(0, 1) = {255, 0, 0, 255};
    DrawList frame;
    frame.clearColor = Color(0.1f, 0.2f, 0.3f, 1);
    frame.AddSolid({20, 20, 100, 60}, Color(1, 0.5f, 0, 1));
    frame.AddSolid({60, 40, 100, 60}, Color(0, 0, 1, 0.5f)); // blended over the orange
    frame.AddTexture(*checker, {200, 20, 80, 80}, Color(0, 1, 0, 1));
    frame.Add({checker.get(), {0, 0, 2, 2}, {300, 200, 160, 80}, Color::White(), 90});
    std::vector<TextLine> scratch;
    TextLayout::Draw(frame, "Añadir", 48, {20, 400, 500, 100}, TextAlign::UpperLeft, Color::White(),
                     false, false, scratch);
    backend->Present(frame);
    const TexturePtr shot = Screenshot();
    ASSERT_NE(shot, nullptr);

    Texture expected(540, 960);
    SoftwareRasterizer::Draw(frame, expected);
    // Points inside shapes, away from edges where the two may round differently.
    const int points[][2] = {{10, 10},  {40, 30},  {90, 50},   {140, 70},  {210, 30},  {270, 30},
                             {210, 90}, {270, 90}, {350, 180}, {410, 180}, {350, 300}, {410, 300}};
    for (const auto& p : points) {
        const Rgba8 got = shot->At(p[0], p[1]);
        const Rgba8 want = expected.At(p[0], p[1]);
        EXPECT_NEAR(got.r, want.r, 2) << p[0] << "," << p[1];
        EXPECT_NEAR(got.g, want.g, 2) << p[0] << "," << p[1];
        EXPECT_NEAR(got.b, want.b, 2) << p[0] << "," << p[1];
    }
    // The text drew: enough white pixels where the word is.
    int ink = 0;
    for (int y = 400; y < 470; ++y)
        for (int x = 20; x < 300; ++x)
            ink += shot->At(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(ink, 500);
}

TEST_F(SdlBackendTest, ReuploadsATextureWhenItsVersionChanges) {
    auto texture = std::make_shared<Texture>(1, 1, "swatch");
    texture->At(0, 0) = {255, 0, 0, 255};
    DrawList frame;
    frame.AddTexture(*texture, {0, 0, 50, 50});
    backend->Present(frame);
    backend->Present(frame);
    EXPECT_EQ(backend->CachedTextures(), 1u);
    const auto pixel = [&] {
        const TexturePtr shot = Screenshot();
        return shot ? shot->At(25, 25) : Rgba8{};
    };
    EXPECT_EQ(pixel(), (Rgba8{255, 0, 0, 255}));
    texture->At(0, 0) = {0, 255, 0, 255};
    backend->Present(frame); // not marked changed: the cached copy stays
    EXPECT_EQ(pixel(), (Rgba8{255, 0, 0, 255}));
    texture->MarkChanged();
    backend->Present(frame);
    EXPECT_EQ(pixel(), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(backend->CachedTextures(), 1u);
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

SDL_Event AxisEvent(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST_F(SdlBackendTest, KeysAndControllerFeedInput) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        Key key;
        bool down, held;
    };
    const Case cases[] = {
        {"left arrow", {KeyEvent(SDL_KEYDOWN, SDLK_LEFT)}, Key::Left, true, true},
        {"letter", {KeyEvent(SDL_KEYDOWN, SDLK_p)}, Key::P, true, true},
        {"released", {KeyEvent(SDL_KEYUP, SDLK_p)}, Key::P, false, false},
        {"pad A is up",
         {ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)},
         Key::Up,
         true,
         true},
        {"pad B is space",
         {ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B)},
         Key::Space,
         true,
         true},
        {"start is escape",
         {ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START)},
         Key::Escape,
         true,
         true},
        {"d-pad right",
         {ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
         Key::Right,
         true,
         true},
        {"stick down", {AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 30000)}, Key::Down, true, true},
        {"stick inside the hysteresis",
         {AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 13000)},
         Key::Down,
         false,
         true},
        {"stick back", {AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 0)}, Key::Down, false, false},
        // The keyboard and the pad both hold Left: letting go of one keeps it held.
        {"two sources",
         {ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
          KeyEvent(SDL_KEYUP, SDLK_LEFT)},
         Key::Left,
         false,
         true},
        {"alt+enter is the window's",
         {KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)},
         Key::Return,
         false,
         false},
    };
    for (const auto& c : cases) {
        for (auto e : c.events)
            SDL_PushEvent(&e);
        Pump();
        EXPECT_EQ(Input::KeyDown(c.key), c.down) << c.name;
        EXPECT_EQ(Input::KeyHeld(c.key), c.held) << c.name;
    }
    EXPECT_TRUE(backend->IsFullscreen()) << "alt+enter toggles full screen";
    auto f11 = KeyEvent(SDL_KEYDOWN, SDLK_F11);
    SDL_PushEvent(&f11);
    Pump();
    EXPECT_FALSE(backend->IsFullscreen());
}

TEST_F(SdlBackendTest, MouseIsTouchZeroInDrawablePixelsFromTheBottom) {
    Pump(); // under a real display, where the pointer was when the window opened
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.windowID = backend->WindowId();
    e.button.x = 100;
    e.button.y = 160;
    SDL_PushEvent(&e);
    Pump();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 800}));
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    Pump();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// On a high-density display the window has fewer points than its output has pixels; a pointer
// lands on the output pixel under it, counted from the bottom.
TEST(SdlBackendPointer, WindowPointsMapToOutputPixelsFromTheBottom) {
    struct Case {
        Vector2 point, windowPoints, outputPixels, expected;
    };
    const Case cases[] = {
        {{100, 160}, {540, 960}, {540, 960}, {100, 800}},               // one pixel a point
        {{100, 160}, {540, 960}, {1080, 1920}, {200, 1600}},            // twice as dense
        {{0, 0}, {540, 960}, {1080, 1920}, {0, 1920}},                  // top-left corner
        {{540, 960}, {540, 960}, {1080, 1920}, {1080, 0}},              // bottom-right corner
        {{10.5f, 20.25f}, {800, 600}, {1200, 900}, {15.75f, 869.625f}}, // 1.5x, fractions
    };
    for (const Case& k : cases) {
        const Vector2 got = SdlBackend::PointToPixels(k.point, k.windowPoints, k.outputPixels);
        EXPECT_FLOAT_EQ(got.x, k.expected.x) << k.point.x << "," << k.point.y;
        EXPECT_FLOAT_EQ(got.y, k.expected.y) << k.point.x << "," << k.point.y;
    }
}

TEST_F(SdlBackendTest, FingersAreTouchesFromOneUp) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    SDL_PushEvent(&e);
    Pump();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{135, 240}));
    e.type = SDL_FINGERUP;
    SDL_PushEvent(&e);
    Pump();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// A virtual game controller: plugged in, pressed and rumbled through SDL's own paths.
struct VirtualPad {
    int rumbles = 0;
    static int SDLCALL Rumble(void* self, Uint16, Uint16) {
        ++static_cast<VirtualPad*>(self)->rumbles;
        return 0;
    }
};

TEST_F(SdlBackendTest, ControllersPlugInMapButtonsAndRumble) {
    VirtualPad pad;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "virtual pad";
    desc.userdata = &pad;
    desc.Rumble = &VirtualPad::Rumble;
    // The test window never has the focus, and SDL drops pad input for unfocused programs.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
        GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    Pump();
    EXPECT_EQ(backend->OpenControllers(), 1);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32000);
    Pump();
    EXPECT_TRUE(Input::KeyDown(Key::Space));
    EXPECT_TRUE(Input::KeyDown(Key::Left));

    Device::Vibrate();
    EXPECT_EQ(pad.rumbles, 1);

    // Unplugged while held: what it held is let go.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(backend->OpenControllers(), 0);
    EXPECT_FALSE(Input::KeyHeld(Key::Space));
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
}

TEST_F(SdlBackendTest, WindowEventsBecomeApplicationEvents) {
    const auto windowEvent = [&](Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        e.window.windowID = backend->WindowId();
        SDL_PushEvent(&e);
    };
    Pump(); // whatever the window said when it opened
    auto held = KeyEvent(SDL_KEYDOWN, SDLK_DOWN);
    SDL_PushEvent(&held);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(Pump(), (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::Pause}));
    EXPECT_FALSE(Device::HasFocus());
    EXPECT_FALSE(Input::KeyHeld(Key::Down)) << "keys are let go when the focus goes";
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(Pump(), (std::vector<AppEvent>{AppEvent::Resume, AppEvent::FocusGained}));
    EXPECT_TRUE(Device::HasFocus());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(Pump(), (std::vector<AppEvent>{AppEvent::Quit}));
    EXPECT_TRUE(Device::QuitRequested());
}

// CPU time of the calling thread, in seconds.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

TEST_F(SdlBackendTest, PacesFramesToTheTargetRateAsleep) {
    // Every wait ends at least one period after the one before, however late the caller is,
    // so six frames at 50 per second take at least 0.12 s (only the lower bound is certain).
    const double start = backend->ClockSeconds();
    const double cpuStart = ThreadCpuSeconds();
    for (int i = 0; i < 6; ++i)
        backend->WaitForNextFrame(50);
    const double waited = backend->ClockSeconds() - start;
    EXPECT_GE(waited, 6 * 0.02);
    // A sleeping wait costs microseconds; one that spins on the clock for even the last
    // millisecond of each frame costs 5 % of the time.
    EXPECT_LT(ThreadCpuSeconds() - cpuStart, waited / 100);
}

// What shows of a picture under an opaque board is the same to the pixel as when the board is
// just short of opaque, and so are the quads half over the board's edge. (A renderer that
// samples across a texture rectangle's edge draws the picture around the board; SDL's software
// renderer, here, clamps to the rectangle and so draws it whole.)
TEST_F(SdlBackendTest, APictureDrawnAroundAnOpaqueBoardLooksTheSameWhereItShows) {
    auto picture = std::make_shared<Texture>(54, 96, "gradient");
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x)
            picture->At(x, y) = {std::uint8_t(x * 4), std::uint8_t(y * 2), std::uint8_t(x + y),
                                 255};
    const RectF board{100.3f, 200.7f, 300.2f, 400.6f};
    const auto frameWithBoard = [&](float boardAlpha) {
        DrawList frame;
        frame.AddTexture(*picture, {-20.5f, -30.25f, 580, 1020});
        frame.AddSolid({80, 180, 60, 60}, Color(1, 1, 1, 0.5f)); // over the board's corner
        frame.AddSolid(board, Color(0.1f, 0.1f, 0.2f, boardAlpha));
        return frame;
    };
    backend->Present(frameWithBoard(1));
    const TexturePtr around = Screenshot();
    backend->Present(frameWithBoard(0.999f));
    const TexturePtr whole = Screenshot();
    ASSERT_NE(around, nullptr);
    ASSERT_NE(whole, nullptr);
    int differing = 0, outside = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            if (board.Contains(float(x) + 0.5f, float(y) + 0.5f))
                continue;
            ++outside;
            const Rgba8 a = around->At(x, y), b = whole->At(x, y);
            differing +=
                std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1 ? 1
                                                                                              : 0;
        }
    EXPECT_GT(outside, 300000);
    EXPECT_EQ(differing, 0);
}

// Quads side by side at fractional edges, as the parts of a nine-slice are, leave no gap
// between them and cover the pixels whose centres they cover.
TEST_F(SdlBackendTest, QuadsSideBySideAtFractionalEdgesMeetWithoutAGap) {
    DrawList frame;
    frame.clearColor = Color(0, 1, 0, 1);
    float x = 10.6f;
    for (const float w : {20.3f, 17.45f, 9.9f, 33.33f}) {
        frame.AddSolid({x, 10.4f, w, 30.2f}, Color(1, 0, 0, 1));
        x += w;
    }
    backend->Present(frame);
    const TexturePtr shot = Screenshot();
    ASSERT_NE(shot, nullptr);
    // Pixel centres from 11.5 to 90.5 (x ends at 91.58) and 10.5 to 39.5 (y ends at 40.6).
    for (int py = 9; py <= 41; ++py)
        for (int px = 9; px <= 93; ++px) {
            const bool inside = px >= 11 && px <= 91 && py >= 10 && py <= 40;
            EXPECT_EQ(shot->At(px, py).r > 128, inside) << px << "," << py;
        }
}

TEST_F(SdlBackendTest, AFrameEqualToTheOneOnScreenIsNotDrawnAgain) {
    DrawList frame;
    frame.AddSolid({10, 10, 50, 50}, Color(1, 0, 0, 1));
    backend->Present(frame);
    backend->Present(frame);
    EXPECT_EQ(backend->DrawnFrames(), 1);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = backend->WindowId();
    SDL_PushEvent(&exposed);
    Pump();
    backend->Present(frame);
    EXPECT_EQ(backend->DrawnFrames(), 2) << "an exposed window is drawn again";
    frame.AddSolid({0, 0, 5, 5}, Color::White());
    backend->Present(frame);
    EXPECT_EQ(backend->DrawnFrames(), 3);
    // The screenshot still shows the frame on screen.
    const TexturePtr shot = Screenshot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->At(30, 30), (Rgba8{255, 0, 0, 255}));
}

// The still layer drawn into the renderer's picture and copied to the window, with the rest
// drawn over it, gives the pixels of the frames drawn whole.
TEST_F(SdlBackendTest, TheStillLayersPictureGivesThePixelsOfTheFrameDrawnWhole) {
    auto picture = std::make_shared<Texture>(54, 96, "gradient");
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x)
            picture->At(x, y) = {std::uint8_t(x * 4), std::uint8_t(y * 2), std::uint8_t(x + y),
                                 255};
    const auto frameWith = [&](float movingX) {
        DrawList frame;
        frame.AddTexture(*picture, {0, 0, 540, 960});
        frame.MarkStillFrom(0);
        frame.AddSolid({movingX, 300, 80, 40.5f}, Color(1, 0.2f, 0.1f, 0.6f));
        frame.AddSolid({300.5f, 500.25f, 200, 300}, Color(0.1f, 0.3f, 0.8f, 0.55f));
        frame.MarkStillFrom(2); // the panel, clear of the moving quad
        frame.AddSolid({120, 310, 100, 20}, Color(1, 1, 1, 0.4f));
        frame.MarkStillFrom(3); // a label over the moving quad
        return frame;
    };
    const auto drawn = [&](bool stillLayer) {
        backend.reset();
        std::string error;
        SdlOptions options;
        options.vsync = false;
        options.softwareRenderer = true;
        options.stillLayer = stillLayer;
        backend = SdlBackend::Create(options, error);
        EXPECT_NE(backend, nullptr) << error;
        for (const float x : {100.0f, 101.5f, 103.25f, 104.0f})
            backend->Present(frameWith(x));
        return std::make_pair(Screenshot(), backend->LastLayerUse());
    };
    const auto [layered, use] = drawn(true);
    const auto [whole, none] = drawn(false);
    ASSERT_NE(layered, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(use, StillLayer::Use::Keep);
    EXPECT_EQ(none, StillLayer::Use::None);
    EXPECT_TRUE(layered->Pixels() == whole->Pixels());
}

TEST_F(SdlBackendTest, OneShotsOverlapAndClipsAreConvertedOnce) {
    SdlAudioService* audio = backend->Audio();
    ASSERT_NE(audio, nullptr);
    if (!audio->HasDevice())
        GTEST_SKIP() << "no dummy audio driver";
    const SoundClip blip("blip", std::vector<std::int16_t>(44100, 1000));
    const SoundClip drone("drone", std::vector<std::int16_t>(4410, 500));
    for (int i = 0; i < 3; ++i)
        audio->PlayOneShot(blip, 0.5f);
    EXPECT_EQ(audio->PlayingOneShots(), 3);
    EXPECT_EQ(audio->CachedClips(), 1u);
    audio->PlayMusic(drone, 0.3f);
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->PlayingOneShots(), 3) << "music has its own channel";
    for (int i = 0; i < SdlAudioService::OneShotChannels + 5; ++i)
        audio->PlayOneShot(blip, 1);
    EXPECT_EQ(audio->PlayingOneShots(), SdlAudioService::OneShotChannels);
    audio->StopMusic();
    EXPECT_FALSE(audio->MusicPlaying());
}

} // namespace
