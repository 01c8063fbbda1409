/*
 * Builds one run of the game from the options and a clock, passes events on to it and saves it at
 * the end. The constructor works from the bottom up: the save, the platform parts, the Game over
 * them, and last the screens over the Game. After that Start loads the first scene, and input is
 * split between the game's focus handling and the screens. Taking down goes the other way, with
 * the save made while everything still stands.
 */
#include "app/GameSession.h"

#include <iostream>
#include <random>
#include <utility>

#include "core/SavedKeys.h"
#include "game/Game.h"
#include "game/GameScreens.h"
#include "kit/ScreenContext.h"
#include "notifications/NotificationManagerOld.h"
#include "notifications/NotificationSchedulerController.h"
#include "platform/Clock.h"
#include "platform/CrashReport.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/ads/SponsorAdProvider.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/ui/UiRuntime.h"
#include "settings/LanguageSwitch.h"
#include "shell/SceneRegistry.h"

namespace dv {

namespace {

SaveLocation LocationOf(const AppOptions& options) {
    return options.dataDir.empty() ? SaveLocation::Default() : SaveLocation{options.dataDir};
}

// Also handed to the localization and the desktop reminders, so their messages carry the same
// prefix.
void LogLine(const std::string& line) { std::cerr << "digvault: " << line << "\n"; }

}  // namespace

// Fields are initialised in the order the header declares them, and this list depends on it:
// prefs_ and device_ read location_, and MakeHttp hands scheduler_ to the client. Take care when
// moving a field there.
GameSession::GameSession(const AppOptions& options, Clock& clock)
    : location_(LocationOf(options)),
      prefs_(std::make_unique<SqlitePreferenceStore>(location_, FindUnreadableSavedValue, options.store)),
      clock_(clock),
      random_(options.seed.value_or(std::random_device{}())),
      scheduler_(clock),
      device_(location_),
      localization_(JsonLocalization::DefaultFolder(), LogLine),
      audio_(MakeAudio(options.headless)),
      http_(MakeHttp(options)) {
    // Both must run before the Game is built, because its Platform takes the pointers they set.
    MakeAds(options);
    MakeNotifications(options);
    // The store comes first and sets the stored language as it starts.
    game_ = std::make_unique<Game>(Platform{*prefs_, clock_, random_, scheduler_, device_, localization_, audio_.get(),
                                            ads_.get(), http_.get(), notifications_, notificationService_},
                                   LeaderboardSettings{options.toplist});
    // A language asked for on the command line is chosen as the language popup chooses one,
    // so the popup and the settings show it too; set before the engine, so the coin names
    // come out in it.
    if (!options.language.empty()) ChooseLanguage(options.language);
    // Points into the Game's own parts, so it is good only as long as game_ is.
    lifecycle_ = &game_->Parts().gameLifecycle;
    game_->StartUp();
    ui_ = std::make_unique<UiRuntime>(clock_, scheduler_, localization_);
    // The save report goes in as a pointer to what the store returned, so prefs_ has to outlive
    // screens_.
    SessionState session{.storePage = options.storePage, .saveReport = &prefs_->OpenReport()};
    if (const auto report = crash::TakeUntoldReport(location_.DataDir())) session.crashReport = report->string();
    screens_ = std::make_unique<ScreenContext>(MakeScreenContext(*game_, *ui_, *ads_, std::move(session)));
    RegisterScenes(ui_->Scenes(), *screens_);
}

// Saves while the screens, the game and the store are all still there. The remaining fields then
// go in reverse order of declaration, so game_ is freed before the platform parts it was given.
GameSession::~GameSession() {
    OnQuit();
    // The screens' controllers hold the context: they go first.
    ui_.reset();
    screens_.reset();
}

std::unique_ptr<Audio> GameSession::MakeAudio(bool headless) {
    if (headless) return std::make_unique<RecordingAudio>();
    return std::make_unique<SdlAudio>();
}

// A scripted mode asked for by name wins in a window and headless alike. Without one, a headless
// run gets AdMode::Complete and a window gets the sponsor screen.
void GameSession::MakeAds(const AppOptions& options) {
    if (options.ads) {
        ads_ = std::make_unique<ScriptedAdProvider>(scheduler_, *options.ads);
    } else if (options.headless && !options.sponsorAds) {
        ads_ = std::make_unique<ScriptedAdProvider>(scheduler_, AdMode::Complete);
    } else {
        ads_ = std::make_unique<SponsorAdProvider>();
    }
}

// Null is how the rest of the run learns that there is no server; HeadlessDriver::Network tests
// for it before it waits.
std::unique_ptr<CurlHttp> GameSession::MakeHttp(const AppOptions& options) {
    if (options.toplist.empty() || options.toplist == AppOptions::kNoTopList) return nullptr;
    return std::make_unique<CurlHttp>(scheduler_, CurlHttpOptions{options.toplistCa});
}

// One object serves as both the package and the service, and only one of the two owning pointers
// is filled. The raw pointers own nothing.
void GameSession::MakeNotifications(const AppOptions& options) {
    std::optional<std::string> openedBy;
    if (!options.fromNotification.empty()) openedBy = options.fromNotification;
    if (options.headless) {
        recordedNotifications_ = std::make_unique<RecordingNotifications>();
        recordedNotifications_->opening = openedBy;
        notifications_ = recordedNotifications_.get();
        notificationService_ = recordedNotifications_.get();
        return;
    }
    // On Linux this link leads to the running program. With an error_code the call does not throw;
    // if the link cannot be read, the path comes back empty.
    std::error_code noPath;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", noPath);
    desktopReminders_ = std::make_unique<SystemdReminders>(
        clock_, localization_, ReminderCommand{program, options.dataDir, openedBy}, LogLine);
    notifications_ = desktopReminders_.get();
    notificationService_ = desktopReminders_.get();
}

// An unknown code is logged and the run goes on, so a mistyped option does not stop the game.
void GameSession::ChooseLanguage(const std::string& code) {
    if (game_->Parts().languageSwitch.SwitchLanguage(code).outcome == ActionOutcome::Unavailable)
        LogLine("no language has the code \"" + code + "\"; the stored one stays");
}

void GameSession::Start() { ui_->Scenes().LoadScene(scenes::kPreload); }

void GameSession::HandleInput(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::FocusLost: OnFocusLost(); break;
        case InputEvent::Kind::FocusGained: OnFocusGained(); break;
        // The loop ends after a quit; the save comes when it does.
        case InputEvent::Kind::Quit: break;
        default: ui_->HandleInput(event); break;
    }
}

void GameSession::OnFocusLost() {
    lifecycle_->OnFocusLost();
    game_->Parts().notificationSchedulerController.OnFocusLost();
    game_->Parts().notificationManagerOld.OnFocusChanged(false);
}

void GameSession::OnFocusGained() {
    lifecycle_->OnFocusGained();
    game_->Parts().notificationSchedulerController.OnFocusGained();
    game_->Parts().notificationManagerOld.OnFocusChanged(true);
}

// The flag is set before the work, so a save that failed is not tried again by the destructor.
// SaveError is caught here because the destructor calls this too, and an exception leaving a
// destructor would end the program.
void GameSession::OnQuit() {
    if (quit_ || !lifecycle_) return;
    quit_ = true;
    try {
        lifecycle_->OnQuit();
        game_->Parts().notificationSchedulerController.OnFocusLost();
        // Only a run that ended this way leaves a save good enough to back up.
        prefs_->BackUpAfterCleanRun();
    } catch (const SaveError& e) {
        LogLine(std::string("the last save failed: ") + e.what());
    }
}

}  // namespace dv
