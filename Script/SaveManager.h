// The saved-game store: owns "lastGame.json" in the data folder and saves, loads and deletes
// the GameState in it. One live instance, shared through Instance(); a second store destroys
// its own object.
#pragma once

#include "Script/GameState.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Stackfall {

class SaveManager : public Engine::Component {
public:
    static constexpr std::string_view FileName = "lastGame.json";
    // Five integers take well under a kilobyte; anything this large is not our file.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    // The live store, or null before one is created and after it is destroyed.
    static SaveManager* Instance() { return _instance; }

    std::string saveFilePath;

    // Replaces the file atomically; a missing state writes nothing.
    void SaveLastGame(const std::optional<GameState>& state);
    // None when there is no file (silently) or it is not a saved game (logged).
    std::optional<GameState> LoadLastGame();
    void ClearSave();

    // The file's text: the members in record order, indented, phase as its number.
    static std::string ToJson(const GameState& state);
    // The record, or none with the reason in `error`. Every member must be there and be a
    // 32-bit integer; other members are ignored; an unknown phase reads as Playing.
    static std::optional<GameState> FromJson(std::string_view text, std::string& error);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline SaveManager* _instance = nullptr;
};

} // namespace Stackfall
