// The saved-game store: owns "lastGame.json" in the data folder and saves, loads and deletes
// the GameState in it. One live instance, shared through Instance(); a second store destroys
// its own object.
//
// Nothing the store cannot read is written over (see Engine::Storage::StoreFile): a file that
// is not a saved game is moved aside to a numbered lastGame.json.N.corrupt, and while the file
// cannot be read at all, the store reads and saves lastGame.json.fallback instead
// (saveFilePath then names it). The file is read once before the first save for this reason.
//
// Every save also names the game it belongs to ("game", the games-played count when it
// began), so that the saved game and the statistics, two files replaced one after the other,
// agree on which game this is whichever of them a crash left older.
#pragma once

#include "Script/GameState.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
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
    // The game the saves belong to; 0: not known (a file of an earlier version), and then not
    // written. Set from the file by LoadLastGame, and by the controller when a game begins.
    std::int32_t gameNumber = 0;

    // Replaces the file atomically; a missing state writes nothing.
    void SaveLastGame(const std::optional<GameState>& state);
    // None when there is no file (silently) or it is not a saved game (logged).
    std::optional<GameState> LoadLastGame();
    void ClearSave();

    // The file's text: the members in record order, indented, phase as its number, then the
    // game's number when it is known.
    static std::string ToJson(const GameState& state, std::int32_t game = 0);
    // The record, or none with the reason in `error`. Every member must be there, once, and be
    // a 32-bit integer; other members are ignored; an unknown phase reads as Playing and a
    // score below 0 as 0, as the game's score never goes below 0. `game` gets the game's
    // number, 0 when the file has none (or none above 0).
    static std::optional<GameState> FromJson(std::string_view text, std::string& error,
                                             std::int32_t* game = nullptr);

    void Awake() override;
    void OnDestroy() override;

private:
    // Reads the file as the next start would, moving it aside or switching to the fallback;
    // `game` gets the number of the game it holds.
    std::optional<GameState> Inspect(std::int32_t* game = nullptr);

    static inline SaveManager* _instance = nullptr;
    // The path that has been read: saves to any other are preceded by a read.
    std::string _inspectedPath;
    // Neither the file nor its fallback can be read: nothing is saved in this run.
    bool _unwritable = false;
};

} // namespace Stackfall
