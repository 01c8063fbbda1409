#pragma once

#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "mining/GameLifecycle.h"
#include "platform/DesktopDevice.h"
#include "platform/JsonLocalization.h"
#include "platform/Random.h"
#include "platform/SaveLocation.h"
#include "platform/Scheduler.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/http/CurlHttp.h"
#include "platform/notifications/RecordingNotifications.h"
#include "platform/notifications/SystemdReminders.h"
#include "platform/sdl/InputEvent.h"

namespace dv {

class AdProvider;
class Audio;
class Clock;
class Game;
class SponsorAdProvider;
class UiRuntime;
struct ScreenContext;

// One run of the game over the real save: the platform parts, the Game built in the
// start-up order, the screen runtime with every scene registered. The window and the
// headless driver both run it; only the clock, sound and ads differ between them.
class GameSession {
public:
    // Opens the save first, so a save in use stops the run before anything else starts.
    // Throws SaveInUseError and SaveError from the store.
    GameSession(const AppOptions& options, Clock& clock);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // What opening the save found: a message when a broken file was set aside.
    const SaveOpenReport& OpenReport() const { return prefs_->OpenReport(); }

    // Loads the first scene; the frames that follow show it.
    void Start();

    // Focus and quit go to the game's save entry points; everything else to the screens.
    void HandleInput(const InputEvent& event);
    void OnFocusLost();
    void OnFocusGained();
    // Saves once; later calls do nothing, so every way of ending saves exactly once.
    void OnQuit();

    Game& GetGame() { return *game_; }
    UiRuntime& Ui() { return *ui_; }
    Scheduler& GetScheduler() { return scheduler_; }
    PreferenceStore& Prefs() { return *prefs_; }
    Localization& GetLocalization() { return localization_; }
    // Null when the run has no top-list server.
    Http* GetHttp() { return http_.get(); }

private:
    static std::unique_ptr<Audio> MakeAudio(bool headless);
    void MakeAds(const AppOptions& options);
    std::unique_ptr<CurlHttp> MakeHttp(const AppOptions& options);
    void ChooseLanguage(const std::string& code);
    void MakeNotifications(const AppOptions& options);

    SaveLocation location_;
    std::unique_ptr<SqlitePreferenceStore> prefs_;
    Clock& clock_;
    Mt19937Random random_;
    Scheduler scheduler_;
    DesktopDevice device_;
    JsonLocalization localization_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<AdProvider> ads_;
    // None without a top-list server: then nothing goes out.
    std::unique_ptr<CurlHttp> http_;
    // A headless run only records its reminders; a window's go to the desktop.
    std::unique_ptr<RecordingNotifications> recordedNotifications_;
    std::unique_ptr<SystemdReminders> desktopReminders_;
    NotificationPackage* notifications_ = nullptr;
    NotificationService* notificationService_ = nullptr;
    std::unique_ptr<Game> game_;
    GameLifecycle* lifecycle_ = nullptr;
    // Screens go before the game they show; the destructor frees the runtime before the context.
    std::unique_ptr<UiRuntime> ui_;
    std::unique_ptr<ScreenContext> screens_;
    bool quit_ = false;
};

}  // namespace dv
