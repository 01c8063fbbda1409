/*
 * Shows one reminder as a desktop notification and turns a click on it into a new game process.
 * The constructor binds the command line to members, and Run reads them after parsing: it looks up
 * the reminder, translates and shows it, then blocks until there is an outcome. Only a click goes
 * on to start a program.
 */
#include "app/NotifyCommand.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <vector>

#include "app/StopSignal.h"
#include "notifications/NotificationSchedulerController.h"
#include "platform/JsonLocalization.h"
#include "platform/notifications/FreedesktopNotifier.h"
#include "platform/notifications/Programs.h"
#include "platform/sdl/AssetPaths.h"

namespace dv {

namespace {

// A reminder left unanswered this long gives way to the next day's.
constexpr double kLongestWaitSeconds = 12 * 3600;
constexpr const char* kDesktopEntry = "digvault";

// The checkout's picture, else the icon the installation gave the desktop's theme.
std::string GameIcon() {
    const std::filesystem::path picture = std::filesystem::absolute(AssetsDir() / "desktop" / "digvault.svg");
    // Absolute because the desktop's notification service, a separate process, does not share this
    // one's working directory.
    return std::filesystem::exists(picture) ? picture.string() : std::string(kDesktopEntry);
}

std::string ThisProgram() {
    // With an error code a failed read does not throw, and the bare program name is used instead.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("digvault") : self.string();
}

}  // namespace

// The parser keeps references to kind_ and game_ and fills them while parsing, so this object must
// stay in place until then.
NotifyCommand::NotifyCommand(CLI::App& app) {
    notify_ = app.add_subcommand("notify", "Show one reminder on the desktop; a click on it starts the game");
    notify_->add_option("kind", kind_, "Which reminder")
        ->required()
        ->check(CLI::IsMember(NotificationSchedulerController::Kinds()));
    // The empty group keeps the option out of the help text.
    notify_->add_option("--game", game_, "Start PROGRAM instead of this game on a click")->group("");
}

bool NotifyCommand::WasChosen() const { return notify_->parsed(); }

// Returns 2 for an unknown kind, 1 when showing the reminder or starting the game fails, else 0.
int NotifyCommand::Run(const std::string& language, const std::string& dataDir) const {
    const Reminder* reminder = NotificationSchedulerController::FindReminder(kind_);
    if (!reminder) return 2;
    JsonLocalization texts(JsonLocalization::DefaultFolder());
    texts.SetLanguage(language.empty() ? "en" : language);
    FreedesktopNotifier notifier;
    std::string error;
    const DesktopNotice notice{texts.Translate(reminder->titleKey), texts.Translate(reminder->textKey), GameIcon(),
                               kDesktopEntry};
    const auto id = notifier.Show(notice, error);
    if (!id) {
        std::cerr << "digvault: the reminder cannot be shown: " << error << "\n";
        return 1;
    }
    InstallStopSignals();
    switch (notifier.WaitForOutcome(*id, StopRequested, kLongestWaitSeconds)) {
        case NoticeOutcome::Clicked: break;
        // This process is about to end, so it takes its notification down first.
        case NoticeOutcome::Stopped: notifier.Close(*id); return 0;
        case NoticeOutcome::Closed:
        case NoticeOutcome::Lost: return 0;
    }
    std::vector<std::string> game{game_.empty() ? ThisProgram() : game_, "--from-notification", kind_};
    // Without this the started game would open the default save, not the one this run was given.
    if (!dataDir.empty()) game.insert(game.end(), {"--data-dir", dataDir});
    if (StartProgram(game)) return 0;
    std::cerr << "digvault: the game cannot be started from the reminder\n";
    return 1;
}

}  // namespace dv
