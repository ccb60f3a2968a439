// WindowMemory: six integers of the preference store; a position is kept only whole.
#include "app/WindowMemory.h"

#include "engine/storage/Preferences.h"

namespace Stackfall {

using Engine::Storage::Preferences;

// Load and Save pass a window placement through the preference store. Width and height together
// mark that a window was remembered, while the position is optional and counts only when both
// coordinates are there.
std::optional<Engine::WindowPlacement> WindowMemory::Load() {
    if (!Preferences::HasKey(WidthKey) || !Preferences::HasKey(HeightKey))
        return std::nullopt;
    Engine::WindowPlacement placement;
    placement.width = Preferences::GetInt(WidthKey);
    placement.height = Preferences::GetInt(HeightKey);
    if (Preferences::HasKey(XKey) && Preferences::HasKey(YKey)) {
        placement.x = Preferences::GetInt(XKey);
        placement.y = Preferences::GetInt(YKey);
    }
    // Save writes 0 or 1, but any other non-zero number also reads as true.
    placement.fullscreen = Preferences::GetInt(FullscreenKey) != 0;
    placement.maximized = Preferences::GetInt(MaximizedKey) != 0;
    return placement;
}

// This does not flush the store; ProgramRun::Close does so afterwards.
void WindowMemory::Save(const Engine::WindowPlacement& placement) {
    Preferences::SetInt(WidthKey, placement.width);
    Preferences::SetInt(HeightKey, placement.height);
    if (placement.x && placement.y) {
        Preferences::SetInt(XKey, *placement.x);
        Preferences::SetInt(YKey, *placement.y);
    } else {
        // Otherwise Load would pair an earlier run's position with the new size.
        Preferences::DeleteKey(XKey);
        Preferences::DeleteKey(YKey);
    }
    Preferences::SetInt(FullscreenKey, placement.fullscreen ? 1 : 0);
    Preferences::SetInt(MaximizedKey, placement.maximized ? 1 : 0);
}

} // namespace Stackfall
