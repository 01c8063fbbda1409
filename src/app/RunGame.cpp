#include "app/RunGame.h"

#include <iostream>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/StopSignal.h"
#include "app/WindowGame.h"
#include "core/DateTimeText.h"
#include "platform/Clock.h"

namespace dv {

namespace {

template <class ClockType, class Runner>
int RunOver(const AppOptions& options, ClockType& clock, Runner run) {
    try {
        // The store itself tells of a broken save it set aside; screens show it too.
        GameSession session(options, clock);
        return run(options, session, clock);
    } catch (const SaveInUseError& e) {
        std::cerr << "digvault: " << e.what() << "\nClose the other game first, then start this one again.\n";
        return kSaveInUse;
    } catch (const SaveError& e) {
        std::cerr << "digvault: the save cannot be used: " << e.what() << "\n";
        return kCannotStart;
    }
}

}  // namespace

int RunGame(const AppOptions& options) {
    InstallStopSignals();
    if (!options.headless) {
        SystemClock clock;
        return RunOver(options, clock, RunWindowGame);
    }
    DateTime start = SystemClock{}.Now();
    if (!options.clock.empty()) {
        const auto parsed = ParseDateTimeText(options.clock);
        if (!parsed) {
            std::cerr << "error: write --clock as \"MM/dd/yyyy HH:mm:ss\", not \"" << options.clock << "\"\n";
            return 2;
        }
        start = *parsed;
    }
    ManualClock clock(start);
    return RunOver(options, clock, RunHeadlessGame);
}

}  // namespace dv
