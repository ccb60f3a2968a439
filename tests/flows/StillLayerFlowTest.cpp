// The play screen drawn with its still layer kept in a picture, as a window draws it, gives the
// very pixels of the screen drawn whole: in play (hearts beating, a piece falling) and under the
// game-over dialog while its burst flies, on a phone, a tall phone and a desktop screen.
#include "engine/render/ImageFile.h"
#include "tests/flows/DialogFlow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace Stackfall::Testing {
namespace {

using Engine::StillLayer;

struct Shot {
    Engine::TexturePtr picture;
    StillLayer::Use use = StillLayer::Use::None;
};

Shot Take(Engine::Vector2 size, bool stillLayer, const std::function<void(DialogFlow&)>& play) {
    Engine::Testing::SceneDriverOptions options;
    options.screenSize = size;
    options.seed = 11;
    options.stillLayer = stillLayer;
    DialogFlow flow(true, options);
    flow.flow.Started();
    play(flow);
    const auto path = std::filesystem::temp_directory_path() /
                      ("stackfall-still-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(flow.Driver().Screenshot(path.string()));
    Shot shot{Engine::ImageFile::LoadPng(path.string()), flow.Driver().Backend().LastLayerUse()};
    std::filesystem::remove(path);
    return shot;
}

TEST(StillLayerFlow, TheScreenLooksTheSameWithTheStillLayerKeptAsDrawnWhole) {
    struct Moment {
        const char* name;
        std::function<void(DialogFlow&)> play;
    };
    const Moment moments[] = {
        {"play", [](DialogFlow& f) { f.Driver().StepSeconds(2.5); }},
        {"game over",
         [](DialogFlow& f) {
             f.LoseLastLife();
             f.Driver().StepSeconds(0.4);
         }},
    };
    const Engine::Vector2 sizes[] = {{540, 960}, {1080, 2340}, {1920, 1080}};
    for (const Engine::Vector2 size : sizes)
        for (const Moment& moment : moments) {
            const std::string where = std::string(moment.name) + " at " +
                                      std::to_string(int(size.x)) + "x" +
                                      std::to_string(int(size.y));
            const Shot layered = Take(size, true, moment.play);
            const Shot whole = Take(size, false, moment.play);
            ASSERT_TRUE(layered.picture && whole.picture) << where;
            EXPECT_EQ(layered.use, StillLayer::Use::Keep) << where << ": the picture was kept";
            EXPECT_EQ(whole.use, StillLayer::Use::None) << where;
            int differing = 0;
            for (std::size_t i = 0; i < whole.picture->Pixels().size(); ++i)
                differing += whole.picture->Pixels()[i] == layered.picture->Pixels()[i] ? 0 : 1;
            EXPECT_EQ(differing, 0) << where;
        }
}

} // namespace
} // namespace Stackfall::Testing
