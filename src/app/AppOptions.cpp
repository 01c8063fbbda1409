/*
 * Ties the command line to the fields of AppOptions: CLI11 fills them during the parse, and the
 * session is built from the result. The plain options keep references to the fields and the
 * callbacks keep this, so the object must stay in place until the parse is over.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include "notifications/NotificationSchedulerController.h"

namespace dv {

void AppOptions::AddTo(CLI::App& app) {
    app.add_flag("--headless", headless, "Run offscreen, reading commands from --script or stdin");
    // CLI11 runs the check before the callback, which is why the result is dereferenced without a
    // test. The list below and ParseRendererChoice must know the same names.
    app.add_option_function<std::string>(
           "--renderer", [this](const std::string& name) { renderer = *ParseRendererChoice(name); },
           "Drawing: auto, software or accelerated")
        ->check(CLI::IsMember({"auto", "software", "accelerated"}));
    app.add_option_function<std::string>(
           "--ads",
           [this](const std::string& name) {
               // GameSession::MakeAds looks at sponsorAds only while ads is empty, so ParseAdMode
               // has to give nothing for "sponsor".
               sponsorAds = name == "sponsor";
               ads = ParseAdMode(name);
           },
           "Every video: complete, skip or none instead of the sponsor screen; sponsor shows it headless too")
        ->check(CLI::IsMember({"complete", "skip", "none", "sponsor"}));
    app.add_option("--lang", language, "Choose this language, as the language popup would (a code such as ru, ar, ja)")
        ->option_text("CODE");
    app.add_option("--seed", seed, "Seed of the random numbers, for a repeatable run")->option_text("N");
    app.add_option("--clock", clock, "Headless: the wall clock at the start, \"MM/dd/yyyy HH:mm:ss\"")
        ->option_text("TIME");
    app.add_option("--script", script, "Headless: read the commands from FILE instead of stdin")->option_text("FILE");
    // The environment variable counts only when the option is not given, so "--toplist none" turns
    // off a server set in the environment.
    app.add_option("--toplist", toplist, "The top-list server, such as https://127.0.0.1:8443; none: no top list")
        ->option_text("URL")
        ->envname("DIGVAULT_TOPLIST");
    app.add_option("--toplist-ca", toplistCa, "Also trust this CA certificate (PEM) for the top-list server")
        ->option_text("FILE")
        ->envname("DIGVAULT_TOPLIST_CA");
    app.add_option("--store-page", storePage,
                   "The game's store page (http or https), opened by the rating button and the rating request")
        ->option_text("URL")
        ->envname("DIGVAULT_STORE_PAGE");
    app.add_option("--from-notification", fromNotification, "Started by a click on this reminder")
        ->option_text("KIND")
        ->check(CLI::IsMember(NotificationSchedulerController::Kinds()));
    // For scripts and tests that hold the save on purpose and need not wait for it.
    app.add_option_function<int>(
           "--save-wait", [this](int ms) { store.busyTimeout = std::chrono::milliseconds(ms); },
           "How long to wait for another program holding the save before calling it in use")
        ->option_text("MS")
        ->check(CLI::NonNegativeNumber)
        ->group("");
}

}  // namespace dv
