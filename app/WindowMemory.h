// WindowMemory: the game window's size, position, full screen and maximising, kept in the
// preference store (and so written with it, atomically) from one run to the next.
#pragma once

#include "engine/sdl/WindowPlacement.h"

#include <optional>
#include <string_view>

namespace Stackfall {

class WindowMemory {
public:
    static constexpr std::string_view WidthKey = "Stackfall.window.width";
    static constexpr std::string_view HeightKey = "Stackfall.window.height";
    static constexpr std::string_view XKey = "Stackfall.window.x";
    static constexpr std::string_view YKey = "Stackfall.window.y";
    static constexpr std::string_view FullscreenKey = "Stackfall.window.fullscreen";
    static constexpr std::string_view MaximizedKey = "Stackfall.window.maximized";

    WindowMemory() = delete;

    // The window the last run left, or nullopt when none was remembered; whether it still
    // fits today's displays is WindowPlacement::Choose's to say.
    static std::optional<Engine::WindowPlacement> Load();
    static void Save(const Engine::WindowPlacement& placement);
};

} // namespace Stackfall
