// SaveManager: the JSON form of the saved game and the file behind it.
#include "Script/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonInt32.h"
#include "engine/storage/SaveTally.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StrictJson.h"
#include "engine/storage/TextFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace Stackfall {
namespace {

namespace Storage = Engine::Storage;
using Engine::Log;

// One row serves both directions: ToJson reads the state through `field` and FromJson writes
// through it, so a new 32-bit member needs only a row here. FromJson then also requires it in
// every file.
struct Member {
    const char* name;
    std::int32_t GameState::*field; // null for the phase, which is an enumeration
};

// In the order of the file.
constexpr std::array<Member, 5> Members = {{
    {"score", &GameState::score},
    {"levelLines", &GameState::levelLines},
    {"lives", &GameState::lives},
    {"linesAtLastLevelComplete", &GameState::linesAtLastLevelComplete},
    {"phase", nullptr},
}};

// Kept out of Members because FromJson refuses a file that lacks any of those, while this one may
// be absent.
constexpr const char* GameMember = "game";

// The range test comes before the cast and relies on the phases being numbered without gaps from
// Playing to Paused. A phase added after Paused would read back as Playing until the upper bound
// is moved.
GamePhase PhaseFromNumber(std::int32_t value) {
    const bool known = value >= static_cast<std::int32_t>(GamePhase::Playing) &&
                       value <= static_cast<std::int32_t>(GamePhase::Paused);
    return known ? static_cast<GamePhase>(value) : GamePhase::Playing;
}

} // namespace

void SaveManager::Awake() {
    if (_instance && _instance != this) {
        // A second store leaves before it sets a path or removes temporaries, so the live store's
        // files are untouched.
        Engine::Destroy(Object());
        return;
    }
    _instance = this;
    Object().KeepAcrossScenes();
    saveFilePath = (Storage::DataFolder() / FileName).string();
    Storage::StoreFile::RemoveStaleTemporaries(Storage::DataFolder(), FileName);
}

void SaveManager::OnDestroy() {
    // The test keeps a destroyed second store from unregistering the live one.
    if (_instance == this)
        _instance = nullptr;
}

void SaveManager::SaveLastGame(const std::optional<GameState>& state) {
    if (!state)
        return;
    // True before the first save, as _inspectedPath is still empty, and again if saveFilePath is
    // changed from outside. The state read is dropped and gameNumber stays as it is; what counts
    // is that Inspect sets _unwritable and may change saveFilePath before the write below.
    if (saveFilePath != _inspectedPath)
        Inspect();
    std::string error;
    if (_unwritable)
        error = "neither the saved game nor its fallback can be read, so neither is written over";
    else if (Storage::WriteAllText(saveFilePath, ToJson(*state, gameNumber), &error)) {
        Storage::SaveTally::Written();
        return Log::Info("Juego guardado en: {0}", saveFilePath);
    }
    const std::string failure = fmt::format("{0} ({1})", saveFilePath, error);
    Storage::SaveTally::Failed(failure);
    Log::Error("Error guardando el juego: {0}", failure);
}

std::optional<GameState> SaveManager::LoadLastGame() {
    std::int32_t game = 0;
    auto state = Inspect(&game);
    // The number is taken over only along with a state, so a failed load leaves gameNumber as it
    // was.
    if (state)
        gameNumber = game;
    return state;
}

std::optional<GameState> SaveManager::Inspect(std::int32_t* gameRead) {
    std::optional<GameState> state;
    std::int32_t game = 0;
    // Tells the reader whether a text is a saved game: no value accepts it, a string is the reason
    // for refusing. The parsed state is kept on the side, so an accepted text is not parsed twice.
    const Storage::StoreFile::Check check = [&](const std::string& text) {
        std::string error;
        state = FromJson(text, error, &game);
        return state ? std::nullopt : std::optional<std::string>(error);
    };
    const auto outcome = Storage::StoreFile::Read(saveFilePath, MaxFileBytes, check, "saved game");
    if (!outcome.error.empty())
        Log::Error("Error cargando el juego: {0}",
                   fmt::format("{0}: {1}", saveFilePath, outcome.error));
    _unwritable = outcome.writePath.empty();
    if (!_unwritable)
        saveFilePath = outcome.writePath.string();
    // Recorded after any switch of path, so the next save to the same path goes ahead without
    // another read.
    _inspectedPath = saveFilePath;
    if (!outcome.text)
        return std::nullopt;
    if (gameRead)
        *gameRead = game;
    return state;
}

// Deletes whichever file saveFilePath names now, which may be the fallback. gameNumber stays.
void SaveManager::ClearSave() {
    if (!Storage::Exists(saveFilePath))
        return;
    if (Storage::Delete(saveFilePath))
        Log::Info("Archivo de juego eliminado.");
}

std::string SaveManager::ToJson(const GameState& state, std::int32_t game) {
    // ordered_json keeps the order of insertion; plain nlohmann::json would sort the members by
    // name.
    nlohmann::ordered_json json;
    for (const auto& member : Members)
        json[member.name] =
            member.field ? state.*member.field : static_cast<std::int32_t>(state.phase);
    if (game > 0)
        json[GameMember] = game;
    return json.dump(4);
}

std::optional<GameState> SaveManager::FromJson(std::string_view text, std::string& error,
                                               std::int32_t* game) {
    const auto json = Storage::ParseStrictJson(text, error);
    // The comma operator first stores the reason in `error`, then returns the empty optional. The
    // refusals below work the same way, and all of them leave `*game` unwritten.
    if (!json)
        return error = "the saved game " + error, std::nullopt;
    if (!json->is_object())
        return error = "the saved game is not a JSON object", std::nullopt;
    GameState state;
    for (const auto& member : Members) {
        const auto it = json->find(member.name);
        // A missing member is refused rather than read as 0: no lives would mean game over.
        if (it == json->end())
            return error = fmt::format("the member \"{0}\" is missing", member.name), std::nullopt;
        const auto value = Storage::JsonInt32(*it);
        if (!value)
            return error = fmt::format("\"{0}\" is not a 32-bit integer", member.name),
                   std::nullopt;
        if (member.field)
            state.*member.field = *value;
        else
            state.phase = PhaseFromNumber(*value);
    }
    if (state.score < 0)
        state.score = 0;
    if (game) {
        // Optional: files of earlier versions have none, and play goes on without it.
        const auto it = json->find(GameMember);
        // A number of the wrong kind does not refuse the file: "game": 7 gives 7, while "game":
        // "7", "game": -2 and a missing member all give 0.
        const auto number = it == json->end() ? std::nullopt : Storage::JsonInt32(*it);
        *game = number && *number > 0 ? *number : 0;
    }
    return state;
}

} // namespace Stackfall
