// FlowCounters: the summary text.
#include "players/FlowCounters.h"

#include <fmt/format.h>

namespace Stackfall {

std::string FlowCounters::Summary() const {
    // The placeholders are filled by position, so a new counter needs its name in the text and its
    // argument at the same place in the list. Two swapped integers would still compile and print
    // under each other's names.
    return fmt::format(
        "flows: gameovers={} continues={} extra_life={} ads_closed_early={} play_again={} "
        "next_levels={} restarts={} offline_yes={} offline_no={} relaunches={} menus={} "
        "pause_clicks={} resumes={} new_games={} settings={} toggles={} backgrounds={} "
        "screens={} network_switches={} minimises={} stuck={}",
        gameOvers, continues, extraLifeChosen, adsClosedEarly, playAgain, nextLevels, restarts,
        offlineYes, offlineNo, relaunches, menus, pauseClicks, resumes, newGames, settings, toggles,
        backgrounds, screens, networkSwitches, minimises, stuck);
}

} // namespace Stackfall
