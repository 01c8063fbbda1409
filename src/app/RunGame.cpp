#include "app/RunGame.h"

#include <exception>
#include <iostream>
#include <memory>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/StopSignal.h"
#include "app/WindowGame.h"
#include "core/DateTimeText.h"
#include "platform/Clock.h"
#include "platform/CrashReport.h"
#include "platform/SaveLocation.h"

namespace dv {

namespace {

// The one handler at the loop's boundary: whatever stops the game, what was played is
// saved before it ends, and the player reads why.
template <class ClockType, class Runner>
int Play(const AppOptions& options, GameSession& session, ClockType& clock, Runner run) {
    try {
        return run(options, session, clock);
    } catch (const std::exception& e) {
        std::cerr << "digvault: the game stopped because of an error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "digvault: the game stopped because of an unknown error\n";
    }
    session.OnQuit();
    std::cerr << "digvault: your progress was saved. Start the game again to play on.\n";
    return kStoppedByError;
}

template <class ClockType, class Runner>
int RunOver(const AppOptions& options, ClockType& clock, Runner run) {
    std::unique_ptr<GameSession> session;
    try {
        // The store itself tells of a broken save it set aside; screens show it too.
        session = std::make_unique<GameSession>(options, clock);
    } catch (const SaveInUseError& e) {
        std::cerr << "digvault: " << e.what() << "\nClose the other game first, then start this one again.\n";
        return kSaveInUse;
    } catch (const SaveError& e) {
        std::cerr << "digvault: the save cannot be used: " << e.what() << "\n";
        return kCannotStart;
    } catch (const std::exception& e) {
        std::cerr << "digvault: the game cannot start: " << e.what() << "\n";
        return kCannotStart;
    }
    return Play(options, *session, clock, run);
}

}  // namespace

int RunGame(const AppOptions& options) {
    InstallStopSignals();
    // Beside the save, which the store creates the folder for before anything can go wrong.
    const SaveLocation location = options.dataDir.empty() ? SaveLocation::Default() : SaveLocation{options.dataDir};
    crash::InstallCrashReports(location.DataDir(), DV_VERSION);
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
