// The picture writers of stackfall_pictures, one per kind of picture. Each writes its PNG files
// into the folder (which exists) and returns how many it could not write.
#pragma once

#include <filesystem>

namespace Stackfall::Pictures {

// Every generated picture: block, interface and word sheets, each background alone and side by
// side, and a rough play screen per theme.
int WriteContentSheets(const std::filesystem::path& folder);
// Every dialog in every theme, one contact sheet per theme.
int WriteDialogSheets(const std::filesystem::path& folder);
// The play screen mid-game, every theme on every background.
int WritePlayScreens(const std::filesystem::path& folder);
// The statistics screen (no games, ten best games) and the game-over dialog with a new best, in
// both languages, at a phone's, a desktop's and a tablet's size.
int WriteStatisticsScreens(const std::filesystem::path& folder);
// The play screen mid-game, celebrating, paused and at game over, in every language, at screen
// shapes from 320 x 480 to 3840 x 2160 (a phone with a notch among them).
int WriteScreenShapes(const std::filesystem::path& folder);
// The settings' two pages and the CONTROLS screen (as shown and waiting for a key), in both
// languages, at a phone's, a desktop's and a tablet's size.
int WriteControlsScreens(const std::filesystem::path& folder);

} // namespace Stackfall::Pictures
