/*
 * Sets up offscreen drawing and text for a session that is already built, loads the first scene
 * and lets a HeadlessDriver play the script to its end.
 */
#include "app/HeadlessGame.h"

#include <fstream>
#include <iostream>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "platform/sdl/HeadlessTarget.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"

namespace dv {

int RunHeadlessGame(const AppOptions& options, GameSession& session, ManualClock& clock) {
    std::ifstream file;
    if (!options.script.empty()) {
        file.open(options.script);
        // Checked before the first scene loads, so a wrong script path ends the run with the
        // status of a failed command.
        if (!file) {
            std::cerr << "error: cannot read the script " << options.script << "\n";
            return HeadlessDriver::kErrorStatus;
        }
    }
    HeadlessTarget target;
    FontLibrary fonts;
    // Declared after the target and fonts it is built on, so it is destroyed before them.
    TextRenderer text(target.Renderer(), fonts);
    target.Frame().SetTextRenderer(&text);
    HeadlessDriver driver(session, clock, target, text, std::cout);
    session.Start();
    return driver.Run(options.script.empty() ? std::cin : file, std::cerr);
}

}  // namespace dv
