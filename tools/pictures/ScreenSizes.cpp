// The play screen at the screen shapes people play on, from a small old phone to a 4K monitor,
// a phone with a notch (its safe area) included: mid-game, celebrating with the language's
// widest word, with the pause menu and with the game-over dialog, in every language.
#include "tools/pictures/PictureSets.h"
#include "tools/pictures/Pictures.h"

#include "tests/flows/DialogFlow.h"

#include "Script/Model/TextID.h"
#include "engine/device/Device.h"
#include "scene/ScreenShape.h"
#include "scene/content/WordArt.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Stackfall::Pictures {
namespace {

struct Shape {
    const char* name;
    Engine::Vector2 pixels;
    std::optional<Engine::RectF> safeArea; // from the top-left corner
};

struct Moment {
    const char* name;
    std::function<void(Testing::DialogFlow&)> reach;
};

const Moment Moments[] = {
    {"playing",
     [](Testing::DialogFlow& play) {
         // A few pieces down, so the board, the shadow and the preview all show.
         for (int piece = 0; piece < 4; ++piece) {
             play.Driver().StepSeconds(0.3);
             play.Driver().TapKey(piece % 2 == 0 ? Engine::Key::Left : Engine::Key::Right);
             play.Driver().Step();
             play.Driver().TapKey(Engine::Key::Space);
         }
         play.Driver().StepSeconds(0.5);
     }},
    {"paused",
     [](Testing::DialogFlow& play) {
         play.Driver().StepSeconds(1);
         play.Controller().OnPauseButtonTap();
         play.Driver().StepSeconds(1);
     }},
    {"celebrating",
     [](Testing::DialogFlow& play) {
         // The language's widest word, rising at its largest before it fades.
         play.Driver().StepSeconds(1);
         Engine::SpritePtr widest;
         for (std::string_view id : {Model::TextID::WordGreat, Model::TextID::WordAwesome,
                                     Model::TextID::WordAmazing, Model::TextID::WordPerfect}) {
             auto word = Content::WordArt::Word(play.Text(id), {1.0f, 0.93f, 0.35f},
                                                {1.0f, 0.5f, 0.1f}, std::string(id));
             if (!widest || word->Size().x > widest->Size().x)
                 widest = word;
         }
         GameEffectsManager& effects = *play.Controller().effectsManager;
         effects.levelUpWords = {widest};
         effects.PassLevel();
         play.Driver().StepSeconds(1.2);
     }},
    {"game-over",
     [](Testing::DialogFlow& play) {
         play.Driver().StepSeconds(1);
         play.LoseLastLife();
         play.Driver().StepSeconds(3); // past the sparks
     }},
};

bool WriteShot(const std::filesystem::path& file, const Language& language, const Shape& shape,
               const Moment& moment) {
    Engine::Testing::SceneDriverOptions screen;
    screen.font = Engine::HeadlessFont::PreferTrueType;
    screen.screenSize = shape.pixels;
    auto options = Testing::SeededPlay();
    options.localization = language.texts;
    Testing::DialogFlow play(true, screen, options);
    if (shape.safeArea)
        Engine::Device::SetSafeArea(ScreenShape::FromBottom(*shape.safeArea, shape.pixels.y));
    play.flow.Started();
    moment.reach(play);
    return play.Driver().Screenshot(file.string());
}

} // namespace

int WriteScreenShapes(const std::filesystem::path& folder) {
    const auto languages = Languages();
    const Shape shapes[] = {
        {"540x960", {540, 960}, std::nullopt},
        {"320x480", {320, 480}, std::nullopt},
        {"1080x2340-notch", {1080, 2340}, Engine::RectF{0, 120, 1080, 2130}},
        {"1536x2048", {1536, 2048}, std::nullopt},
        {"1920x1080", {1920, 1080}, std::nullopt},
        {"2560x1080", {2560, 1080}, std::nullopt},
        {"3840x2160", {3840, 2160}, std::nullopt},
    };
    int failures = 0;
    for (const auto& language : languages)
        for (const auto& shape : shapes)
            for (const auto& moment : Moments) {
                const std::string name = std::string("screen-") + shape.name + "-" + language.code +
                                         "-" + moment.name + ".png";
                failures += WriteShot(folder / name, language, shape, moment) ? 0 : 1;
            }
    Engine::Device::SetSafeArea(std::nullopt);
    return failures;
}

} // namespace Stackfall::Pictures
