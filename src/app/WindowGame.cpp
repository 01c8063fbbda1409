#include "app/WindowGame.h"

#include <iostream>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/StopSignal.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/sdl/DesktopShell.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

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

    ShellHooks hooks;
    hooks.input = [&](const InputEvent& event) { session.HandleInput(event); };
    hooks.step = [&](double delta) {
        // The idle wait lasts at most a second, so a stop signal is seen within one.
        if (StopRequested()) shell.RequestQuit();
        clock.BeginFrame(delta);
        ui.Step();
    };
    hooks.draw = [&]() -> const DrawList& {
        text.BeginFrame();
        if (text.Language() != localization.Language()) text.SetLanguage(localization.Language());
        return ui.Draw();
    };
    hooks.animating = [&] { return ui.IsAnimating() || StopRequested(); };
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
