#pragma once

#include <memory>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "lab/GameUpgradeData.h"
#include "leaderboard/LeaderboardController.h"
#include "sounds/GameSoundsController.h"
#include "workers/WorkerData.h"

namespace dv {

class AdGiftZone;
class AdProvider;
class AdvController;
class BatterySetPurchase;
class BatteryUpgrade;
class Audio;
class PreferenceStore;
class Clock;
class Random;
class Scheduler;
class Device;
class Http;
class Localization;
class NotificationPackage;
class NotificationService;

class BatteryInsertion;
class BoostMode;
class BonusMiningPurchase;
class CoolerEffects;
class CoolerPurchase;
class CryptaData;
class GameLifecycle;
class GameStart;
class Tutorial;
class InsertBonusData;
class InsertedItems;
class LanguageSwitch;
class LabPurchase;
class MiningLabRecalculation;
class ItemData;
class ItemPurchase;
class MiningData;
class MiningEngineController;
class RemoteServiceController;
class NotificationManagerOld;
class NotificationSchedulerController;
class RunReset;
class ServiceClient;
class TestABController;
class WorkerHire;

// The platform parts a game runs over: real ones in the app, test ones in tests.
struct Platform {
    PreferenceStore& prefs;
    Clock& clock;
    Random& random;
    Scheduler& scheduler;
    Device& device;
    Localization& localization;
    // Without an audio output every sound is silent.
    Audio* audio = nullptr;
    // Without an advertising package no video is ever available.
    AdProvider* ads = nullptr;
    // Without a network the top list is never there and nothing is uploaded.
    Http* http = nullptr;
    // Without them no reminder is scheduled and no start comes from a notification.
    NotificationPackage* notifications = nullptr;
    NotificationService* notificationService = nullptr;
    // Without an analytics service nothing is sent anywhere.
    ServiceClient* services = nullptr;
};

// The composition root: builds every long-lived part of the game once, in start-up order,
// and hands each the few parts it works with. It lives until the process ends; a reset
// never rebuilds it. Nothing below it knows it exists.
class Game {
public:
    // The top list is reached at the address in `leaderboard`; none by default.
    explicit Game(Platform platform, LeaderboardSettings leaderboard = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Platform& GetPlatform() const { return platform_; }
    PreferenceStore& Prefs() const { return platform_.prefs; }
    Clock& GetClock() const { return platform_.clock; }
    Random& GetRandom() const { return platform_.random; }
    Scheduler& GetScheduler() const { return platform_.scheduler; }
    Device& GetDevice() const { return platform_.device; }
    Localization& GetLocalization() const { return platform_.localization; }

    GameDataController& Data() { return data_; }
    // The interface sounds and the music, with the stored volumes from the start.
    GameSoundsController& Sounds() { return sounds_; }
    // Parameters handed from one screen to the next.
    Scenes& GetScenes() { return scenes_; }
    CoolerData& Coolers() { return coolers_; }
    GameUpgradeData& Lab() { return lab_; }
    WorkerData& Workers() { return workers_; }
    ItemData& Items() { return *items_; }
    InsertBonusData& InsertBonus() { return *insertBonus_; }
    CryptaData& Crypta() { return *crypta_; }
    // The top-list client and its cache; the engine's start-up uploads through it.
    LeaderboardController& Leaderboard() { return leaderboard_; }
    MiningData& Mining() { return *mining_; }
    // Built with everything else; its recurring work begins with the start-up (Lifecycle).
    MiningEngineController& Engine() { return *engine_; }

    // The game operations that span several catalogues.
    GameLifecycle& Lifecycle() { return *lifecycle_; }
    RunReset& Reset() { return *reset_; }
    ItemPurchase& Purchase() { return *purchase_; }
    BonusMiningPurchase& BonusPurchase() { return *bonusPurchase_; }
    WorkerHire& Hire() { return *hire_; }
    // The lab's levels for active crystals.
    LabPurchase& LabPurchases() { return *labPurchase_; }
    CoolerPurchase& CoolerUpgrade() { return *coolerPurchase_; }
    BoostMode& Boost() { return *boost_; }
    LanguageSwitch& Language() { return *language_; }
    // The batteries in the player's items: putting one in, taking one out over eight hours.
    InsertedItems& Inserted() { return *inserted_; }
    BatteryInsertion& Insertion() { return *insertion_; }
    GameStart& Start() { return *start_; }
    BatteryUpgrade& BatteryUpgrades() { return *upgrades_; }
    BatterySetPurchase& BatterySets() { return *setPurchase_; }
    // The first-run tutorial's step, shared by the tutorial of every screen.
    Tutorial& GetTutorial() { return *tutorial_; }
    // Every rewarded video the screens ask for, and what it pays.
    AdvController& Adv() { return *adv_; }
    // The four offers bought with ad-watch points.
    AdGiftZone& GiftZone() { return *adGiftZone_; }
    RemoteServiceController& RemoteService() { return *remoteService_; }
    // The reminders for while the player is away, and telling a start from one.
    NotificationSchedulerController& ReminderScheduler() { return *reminderScheduler_; }
    NotificationManagerOld& NotificationsOld() { return *notificationsOld_; }

private:
    Platform platform_;
    GameDataController data_;
    GameSoundsController sounds_;
    Scenes scenes_;
    CoolerData coolers_;
    GameUpgradeData lab_;
    WorkerData workers_;
    LeaderboardController leaderboard_;
    std::unique_ptr<ItemData> items_;
    std::unique_ptr<InsertBonusData> insertBonus_;
    std::unique_ptr<CryptaData> crypta_;
    std::unique_ptr<MiningData> mining_;
    // After the catalogues, so it goes first: its timers stop before what they read is gone.
    std::unique_ptr<MiningEngineController> engine_;
    std::unique_ptr<GameLifecycle> lifecycle_;
    std::unique_ptr<RunReset> reset_;
    std::unique_ptr<ItemPurchase> purchase_;
    std::unique_ptr<BonusMiningPurchase> bonusPurchase_;
    std::unique_ptr<WorkerHire> hire_;
    std::unique_ptr<MiningLabRecalculation> labRecalculation_;
    std::unique_ptr<LabPurchase> labPurchase_;
    std::unique_ptr<CoolerEffects> coolerEffects_;
    std::unique_ptr<CoolerPurchase> coolerPurchase_;
    std::unique_ptr<BoostMode> boost_;
    std::unique_ptr<LanguageSwitch> language_;
    std::unique_ptr<InsertedItems> inserted_;
    std::unique_ptr<BatteryInsertion> insertion_;
    std::unique_ptr<Tutorial> tutorial_;
    std::unique_ptr<GameStart> start_;
    std::unique_ptr<BatteryUpgrade> upgrades_;
    std::unique_ptr<BatterySetPurchase> setPurchase_;
    std::unique_ptr<AdvController> adv_;
    std::unique_ptr<AdGiftZone> adGiftZone_;
    std::unique_ptr<ServiceClient> offlineServices_;
    std::unique_ptr<RemoteServiceController> remoteService_;
    std::unique_ptr<NotificationSchedulerController> reminderScheduler_;
    std::unique_ptr<NotificationManagerOld> notificationsOld_;
};

}  // namespace dv
