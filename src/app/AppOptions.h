#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/SqliteSaveFile.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/sdl/DesktopShell.h"

namespace CLI {
class App;
}

namespace dv {

// The command line of a game run, window or headless.
struct AppOptions {
    std::string dataDir;
    bool headless = false;
    RendererChoice renderer = RendererChoice::Auto;
    // Nothing: the desktop's sponsor screen (window) or finished videos (headless).
    std::optional<AdMode> ads;
    // "--ads sponsor": the sponsor screen even headless, to see and click it in a script.
    bool sponsorAds = false;
    // Chosen and stored as the language popup would; a code not in the table is ignored.
    std::string language;
    std::optional<std::uint64_t> seed;
    // Headless only: the wall clock at the start, "MM/dd/yyyy HH:mm:ss".
    std::string clock;
    // Headless only: the command file; stdin when empty.
    std::string script;
    // The top-list server's base address, and a private CA to trust beside the system's.
    // Empty or kNoTopList: the run has no network at all.
    static constexpr const char* kNoTopList = "none";
    std::string toplist;
    std::string toplistCa;
    // Where the settings' rating button takes the player; empty: no rating button.
    std::string storePage;
    // The reminder whose notification started this run; empty when none did.
    std::string fromNotification;
    SqliteStoreOptions store;

    // Adds the options to the app's top level.
    void AddTo(CLI::App& app);
};

}  // namespace dv
