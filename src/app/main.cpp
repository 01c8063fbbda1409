#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/SaveTool.h"
#include "platform/SaveLocation.h"
#include "platform/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
    CLI::App app{"DigVault: mine coins in your room"};
    app.fallthrough();  // so --data-dir may also follow a subcommand
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Keep the save and the game's other files in DIR")->option_text("DIR");
    dv::SaveTool saveTool{app};
    CLI11_PARSE(app, argc, argv);

    const dv::SaveLocation location = dataDir.empty() ? dv::SaveLocation::Default() : dv::SaveLocation{dataDir};
    try {
        if (saveTool.WasChosen()) return saveTool.Run(location);
    } catch (const dv::SaveError& e) {
        std::cerr << "digvault: " << e.what() << "\n";
        return dv::SaveTool::kFailed;
    }
    return 0;
}
