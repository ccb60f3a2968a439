// What the browser tests read of the running game: Module._stackfall_probe() puts it in
// Module.probe as JSON: the falling piece's cells, whether the game is paused, the settings,
// and where the named controls stand in window pixels (origin top-left), each with the text of
// its first label.
// It only reads; the tests drive the game through the page's real input.
#include "Script/Game.h"
#include "Script/GameController.h"
#include "Script/Model/Board.h"
#include "Script/Model/Settings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

using Engine::SceneObject;

// The controls a test presses; every instance of each is listed.
constexpr std::array<std::string_view, 18> Controls = {
    "PauseButton",         "ButtonLeft",         "ButtonRight",
    "ButtonRotate",        "ButtonDown",         "AlertButton",
    "MusicToggle",         "VibrationToggle",    "CloseButton",
    "MoreButton",          "DefaultThemeToggle", "AutumnThemeToggle",
    "SummerThemeToggle",   "TealThemeToggle",    "GesturesToggle",
    "CentreTurningToggle", "BackButton",         "Board"};

// Walks the tree depth first and appends to the one array, a parent before its children. An
// inactive object ends the walk for its whole subtree, so a control missing from the list may
// exist but be hidden.
void AddControls(const SceneObject& object, nlohmann::json& out) {
    if (!object.ActiveInHierarchy())
        return;
    if (std::find(Controls.begin(), Controls.end(), object.Name()) != Controls.end()) {
        // A listed name without a Rect has no place to report and is left out, but its children
        // are still visited below.
        if (const auto* rect = object.GetComponent<Engine::Ui::Rect>()) {
            const Engine::RectF r = rect->WindowRect();
            // A control without a label gets an empty text, so the "text" key is present in each
            // entry.
            const auto* label = object.GetComponentInChildren<Engine::Ui::Label>();
            out.push_back({{"name", object.Name()},
                           {"text", label ? label->text : ""},
                           {"rect", {r.x, r.y, r.w, r.h}}});
        }
    }
    for (const auto& child : object.Children())
        AddControls(*child, out);
}

// Gives the cells as [row, column] pairs, or an empty array when no piece is falling.
nlohmann::json Piece(const Stackfall::Game& game) {
    nlohmann::json cells = nlohmann::json::array();
    const auto& piece = game.Board().Piece;
    if (!piece)
        return cells;
    std::vector<std::array<int, 2>> positions;
    for (const auto& [block, position] : piece->GetPositions())
        positions.push_back({position.Row, position.Column});
    // Sorting by row, then column, makes the result independent of the order in which the piece
    // lists its blocks: (1,4), (0,5), (0,4) becomes [[0,4],[0,5],[1,4]].
    std::sort(positions.begin(), positions.end());
    for (const auto& [row, column] : positions)
        cells.push_back({row, column});
    return cells;
}

// The body is JavaScript and receives the text as an address in the program's memory. UTF8ToString
// makes a JavaScript string of it, so the probe stays valid after the C++ text is freed.
EM_JS(void, SetProbe, (const char* text), { Module["probe"] = UTF8ToString(text); });

} // namespace

// C linkage keeps the exported name unmangled, and EMSCRIPTEN_KEEPALIVE stops the linker from
// dropping a function that no C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE void stackfall_probe() {
    nlohmann::json probe = nlohmann::json::object();
    Engine::SceneTree* tree = Engine::SceneTree::Current();
    if (tree) {
        // The canvases are updated before AddControls reads any window rectangle.
        Engine::Ui::Canvas::UpdateAll(*tree);
        nlohmann::json controls = nlohmann::json::array();
        for (const auto& root : tree->RootObjectList())
            AddControls(*root, controls);
        probe["controls"] = std::move(controls);
        // Keys are added only as far as their source exists: without a controller there is no
        // "panelOpen", and without a game no "paused", "piece" or "score". A test must tell a
        // missing key from a false or zero value.
        if (auto* controller = tree->FindComponent<Stackfall::GameController>()) {
            probe["panelOpen"] = controller->isUIPanelOpen;
            if (const Stackfall::Game* game = controller->GetGame()) {
                probe["paused"] = game->IsPaused();
                probe["piece"] = Piece(*game);
                if (game->Score)
                    probe["score"] = game->Score->Value;
            }
        }
    }
    using Stackfall::Model::Settings;
    // The settings come from static functions and need no scene, so they are reported even when
    // there is no current tree. The theme goes out as its enum number, so reordering that enum
    // changes what the tests read.
    probe["settings"] = {{"music", Settings::MusicEnabled()},
                         {"vibration", Settings::VibrationEnabled()},
                         {"screenButtons", Settings::ScreenButtonsEnabled()},
                         {"theme", static_cast<int>(Settings::Theme())},
                         {"gestures", Settings::Gestures()},
                         {"centreTurning", Settings::CentreTurning()}};
    // The named string keeps the characters alive until SetProbe has read them.
    const std::string text = probe.dump();
    SetProbe(text.c_str());
}
