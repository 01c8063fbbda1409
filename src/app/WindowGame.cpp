#include "app/WindowGame.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/StopSignal.h"
#include "core/DateTimeText.h"
#include "game/Game.h"
#include "mining/GameLifecycle.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/sdl/DesktopShell.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

// With DIGVAULT_REPORT_FRAMES set, the first presented frame of each scene is reported
// on stderr with the wall clock in nanoseconds, so a script can time the launch.
class SceneFrameReport {
public:
    SceneFrameReport() : enabled_(std::getenv("DIGVAULT_REPORT_FRAMES") != nullptr) {}

    void Drawing(const std::string& scene) {
        if (enabled_ && scene != reported_) pending_ = scene;
    }
    void Presented() {
        if (pending_.empty()) return;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::cerr << "digvault: first frame of " << pending_ << " at "
                  << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << " ns" << std::endl;
        reported_ = pending_;
        pending_.clear();
    }

private:
    bool enabled_;
    std::string reported_;
    std::string pending_;
};

}  // namespace

int RunWindowGame(const AppOptions& options, GameSession& session, SystemClock& clock) {
    ShellOptions shellOptions;
    shellOptions.renderer = options.renderer;
    DesktopShell shell(shellOptions);
    if (!shell.IsOpen()) {
        std::cerr << "digvault: no window could be opened (try --headless)\n";
        return 1;
    }
    FontLibrary fonts;
    TextRenderer text(shell.Renderer(), fonts);
    shell.Frame().SetTextRenderer(&text);
    UiRuntime& ui = session.Ui();
    Scheduler& scheduler = session.GetScheduler();
    Localization& localization = session.GetLocalization();
    SceneFrameReport report;

    GameLifecycle& lifecycle = session.GetGame().Parts().gameLifecycle;
    // The loop's own clock stands still while the machine is suspended; the wall clock does not.
    DateTime lastWall = clock.Now();

    ShellHooks hooks;
    hooks.input = [&](const InputEvent& event) { session.HandleInput(event); };
    hooks.step = [&](double delta) {
        // The idle wait lasts at most a second, so a stop signal is seen within one.
        if (StopRequested()) shell.RequestQuit();
        const DateTime wall = clock.Now();
        const double wallDelta = SecondsBetween(lastWall, wall);
        lastWall = wall;
        clock.BeginFrame(lifecycle.OnFrame(delta, wallDelta));
        ui.Step();
    };
    hooks.draw = [&]() -> const DrawList& {
        text.BeginFrame();
        if (text.Language() != localization.Language()) text.SetLanguage(localization.Language());
        report.Drawing(ui.Scenes().ActiveScene());
        return ui.Draw();
    };
    // Asked first thing after each frame was presented.
    hooks.animating = [&] {
        report.Presented();
        return ui.IsAnimating() || StopRequested();
    };
    hooks.secondsUntilDue = [&]() -> std::optional<double> {
        const auto due = scheduler.NextDueTime();
        if (!due) return std::nullopt;
        return *due - clock.GameTime();
    };
    session.Start();
    shell.Run(hooks);
    session.OnQuit();
    return 0;
}

}  // namespace dv
