// Draw order of what the play screen draws outside its play canvas (higher is in front).
#pragma once

namespace Stackfall::PlayDrawOrder {

constexpr int Background = -1000;
constexpr int PlayCanvas = 0;
// Celebrations stay in front of the dialogs so that a completed level is celebrated over its
// own dialog.
constexpr int Dialogs = 100;
constexpr int Effects = 200;

} // namespace Stackfall::PlayDrawOrder
