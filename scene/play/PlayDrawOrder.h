// Draw order of what the play screen draws outside its play canvas (higher is in front).
#pragma once

namespace Stackfall::PlayDrawOrder {

constexpr int Background = -1000;
constexpr int PlayCanvas = 0;
// Celebrations show over a dialog's dimmed backdrop, so that a completed level is celebrated
// around its own dialog, and behind the dialog's panel, so that they never hide its title or
// its buttons.
constexpr int DialogBackdrops = 100;
constexpr int Effects = 200;
constexpr int Dialogs = 300;

} // namespace Stackfall::PlayDrawOrder
