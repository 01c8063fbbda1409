/*
 * Runs one of four things for the process and returns its exit status: the notify command, the
 * save tool, the simulator or, when none of them was chosen, the game. The save tool and the
 * simulator share one save location, and a save error from either becomes a message and the save
 * tool's failure status.
 */
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "app/NotifyCommand.h"
#include "app/RunGame.h"
#include "app/SaveTool.h"
#include "app/Sim.h"
#include "platform/SaveLocation.h"
#include "platform/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
    CLI::App app{"DigVault: mine coins in your room"};
    app.fallthrough();  // so --data-dir may also follow a subcommand
    dv::AppOptions options;
    app.add_option("--data-dir", options.dataDir, "Keep the save and the game's other files in DIR")
        ->option_text("DIR");
    options.AddTo(app);
    dv::SaveTool saveTool{app};
    dv::Sim sim{app};
    dv::NotifyCommand notify{app};
    // The macro itself returns from main on a parse error or a help request, so the options and
    // tools must be given the app before it.
    CLI11_PARSE(app, argc, argv);

    const dv::SaveLocation location =
        options.dataDir.empty() ? dv::SaveLocation::Default() : dv::SaveLocation{options.dataDir};
    if (notify.WasChosen()) return notify.Run(options.language, options.dataDir);
    try {
        if (saveTool.WasChosen()) return saveTool.Run(location);
        if (sim.WasChosen()) return sim.Run(location, options.seed);
    } catch (const dv::SaveError& e) {
        std::cerr << "digvault: " << e.what() << "\n";
        return dv::SaveTool::kFailed;
    }
    return dv::RunGame(options);
}
