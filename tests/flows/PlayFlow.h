// The real play scene on a SceneDriver, as flow tests drive it: the content is made once for
// the whole test run, the deal is seeded, and the scene is rebuilt on every restart.
#pragma once

#include "Script/Game.h"
#include "Script/GameController.h"
#include "Script/GameState.h"
#include "Script/LifeManagerUI.h"
#include "Script/SaveManager.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/SceneDriver.h"
#include "players/AutoPlayer.h"
#include "scene/PlayScene.h"
#include "scene/content/GameContent.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

// Readable failures for the saved-game record.
inline void PrintTo(const GameState& s, std::ostream* out) {
    *out << "{score " << s.score << ", lines " << s.levelLines << ", lives " << s.lives
         << ", phase " << static_cast<int>(s.phase) << "}";
}

namespace Stackfall::Testing {

inline std::shared_ptr<const Content::GameContent> SharedContent() {
    static const auto content =
        std::make_shared<const Content::GameContent>(Content::GameContent::Create(""));
    return content;
}

inline PlaySceneOptions SeededPlay(std::uint32_t seed = 7) {
    PlaySceneOptions options;
    options.seed = seed;
    return options;
}

class PlayFlow {
public:
    explicit PlayFlow(PlaySceneOptions options = SeededPlay(),
                      Engine::Testing::SceneDriverOptions driverOptions = {})
        : _options(std::move(options)),
          driver([this](Engine::Scene& scene) { Rebuild(scene); }, std::move(driverOptions)) {}

    // Steps the first frame, in which the controller builds and restores the game.
    PlayFlow& Started() {
        driver.Step();
        return *this;
    }

    GameController& Controller() const { return *play.controller; }
    Game& GetGame() const { return *play.controller->GetGame(); }
    Model::Board& Board() const { return GetGame().Board(); }
    LifeManagerUI& Lives() const { return *play.lives; }

    // The saved game as the file holds it now; none without a readable file.
    std::optional<GameState> SavedGame() const {
        const auto read = Engine::Storage::ReadAllText(driver.DataFolder() / SaveManager::FileName);
        if (!read.Ok())
            return std::nullopt;
        std::string error;
        return SaveManager::FromJson(read.text, error);
    }

private:
    // Before the driver, whose constructor builds the scene with them.
    PlaySceneOptions _options;

public:
    PlayScene play; // refreshed on every build
    Engine::Testing::SceneDriver driver;

private:
    void Rebuild(Engine::Scene& scene) {
        play = PlayScene::Build(scene, SharedContent(), _options);
    }
};

} // namespace Stackfall::Testing
