#include "app/GameSession.h"

#include <iostream>
#include <random>

#include "core/Game.h"
#include "core/GameDataController.h"
#include "leaderboard/LeaderboardController.h"
#include "platform/Clock.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/ads/SponsorAdProvider.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/ui/UiRuntime.h"
#include "ui/GameParams.h"
#include "ui/screens/SceneRegistry.h"
#include "ui/screens/ScreenContext.h"

namespace dv {

namespace {

SaveLocation LocationOf(const AppOptions& options) {
    return options.dataDir.empty() ? SaveLocation::Default() : SaveLocation{options.dataDir};
}

std::unique_ptr<SqlitePreferenceStore> OpenSave(const SaveLocation& location) {
    try {
        location.EnsureExists();
    } catch (const std::filesystem::filesystem_error& e) {
        throw SaveError("cannot make the save folder " + location.DataDir().string() + ": " + e.what());
    }
    return std::make_unique<SqlitePreferenceStore>(location);
}

void LogLine(const std::string& line) { std::cerr << "digvault: " << line << "\n"; }

}  // namespace

GameSession::GameSession(const AppOptions& options, Clock& clock)
    : location_(LocationOf(options)),
      prefs_(OpenSave(location_)),
      clock_(clock),
      random_(options.seed.value_or(std::random_device{}())),
      scheduler_(clock),
      device_(location_),
      localization_(JsonLocalization::DefaultFolder(), LogLine),
      audio_(MakeAudio(options.headless)),
      http_(scheduler_, CurlHttpOptions{options.toplistCa}) {
    MakeAds(options);
    // The store comes first and sets the stored language as it starts.
    game_ = std::make_unique<Game>(Platform{*prefs_, clock_, random_, scheduler_, device_, localization_});
    // A language asked for on the command line is chosen as the language popup chooses one,
    // so the popup and the settings show it too; set before the engine, so the coin names
    // come out in it.
    if (!options.language.empty()) ChooseLanguage(options.language);
    leaderboard_ = std::make_unique<LeaderboardController>(game_->Data(), http_, clock_, device_,
                                                           LeaderboardSettings{options.toplist});
    game_->SetLeaderboardUpload(leaderboard_.get());
    lifecycle_.emplace(*game_);
    lifecycle_->StartUp();
    ui_ = std::make_unique<UiRuntime>(clock_, scheduler_, localization_);
    screens_ = std::make_unique<ScreenContext>(*game_, *ui_, *audio_, *ads_);
    screens_->leaderboard = leaderboard_.get();
    screens_->storePage = options.storePage;
    RegisterScenes(ui_->Scenes(), *screens_);
}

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

void GameSession::MakeAds(const AppOptions& options) {
    if (options.ads) {
        ads_ = std::make_unique<ScriptedAdProvider>(scheduler_, *options.ads);
    } else if (options.headless && !options.sponsorAds) {
        ads_ = std::make_unique<ScriptedAdProvider>(scheduler_, AdMode::Complete);
    } else {
        ads_ = std::make_unique<SponsorAdProvider>();
    }
}

void GameSession::ChooseLanguage(const std::string& code) {
    if (!GameParams::IsKnownLanguage(code)) {
        LogLine("no language has the code \"" + code + "\"; the stored one stays");
        return;
    }
    game_->Data().SetUserLanguage(code);
    game_->Data().SwitchLanguage();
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

void GameSession::OnFocusLost() { lifecycle_->OnFocusLost(); }

void GameSession::OnFocusGained() { lifecycle_->OnFocusGained(); }

void GameSession::OnQuit() {
    if (quit_ || !lifecycle_) return;
    quit_ = true;
    try {
        lifecycle_->OnQuit();
    } catch (const SaveError& e) {
        LogLine(std::string("the last save failed: ") + e.what());
    }
}

}  // namespace dv
