// What the flows player has been through in a run, for the program's summary line: a long run
// shows by these counts that it reached every flow, not only play.
#pragma once

#include <string>

namespace Stackfall {

struct FlowCounters {
    int gameOvers = 0; // the last life was lost
    int continues = 0; // a rewarded advertisement brought a life back after a game over
    int extraLifeChosen = 0;
    int adsClosedEarly = 0; // rewarded advertisements closed before they paid
    int playAgain = 0;
    int nextLevels = 0;
    int restarts = 0; // "restart-level"
    int offlineYes = 0;
    int offlineNo = 0;
    int relaunches = 0;  // the program was started again after it quit
    int menus = 0;       // the pause menu opened by its key or button
    int pauseClicks = 0; // of those opened by a click on the button
    int resumes = 0;
    int newGames = 0;
    int settings = 0;
    int toggles = 0;
    int backgrounds = 0; // pictures chosen in the background chooser
    // Screens the pause menu opens after its four choices (statistics, ...), seen and closed.
    int screens = 0;
    int networkSwitches = 0;
    int minimises = 0;
    // Stretches in which nothing could be played for far longer than any flow takes: a stuck
    // dialog or wait.
    int stuck = 0;

    // "flows: gameovers=<n> continues=<n> ..." with every count.
    std::string Summary() const;
};

} // namespace Stackfall
