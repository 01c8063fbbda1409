#pragma once

#include <string>

namespace dv {

struct SaveOpenReport;

// What this launch of the game carries from screen to screen, beside the game's parts.
struct SessionState {
    // The game's store page for a rating; empty when the run has none.
    std::string storePage;
    // What the save went through, for the screens to tell; null where no save file is open.
    const SaveOpenReport* saveReport = nullptr;
    // How many of its notices were told already, so a change of scene tells none twice.
    int saveNoticesTold = 0;
    // The report of the last run's unexpected end; empty when it ended well.
    std::string crashReport = {};
    // Told on the first screen only.
    bool crashNoticeTold = false;
};

}  // namespace dv
