#pragma once

#include "batteries/BatteryInsertion.h"
#include "batteries/BatterySetPurchase.h"
#include "batteries/BatteryUpgrade.h"
#include "coolers/CoolerData.h"
#include "coolers/CoolerPurchase.h"
#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "items/InsertBonusData.h"
#include "items/InsertedItems.h"
#include "items/ItemData.h"
#include "items/ItemPurchase.h"
#include "kit/GameParts.h"
#include "lab/GameUpgradeData.h"
#include "lab/LabPurchase.h"
#include "leaderboard/LeaderboardController.h"
#include "market/BonusMiningPurchase.h"
#include "market/CryptaData.h"
#include "mining/BoostMode.h"
#include "mining/CoolerEffects.h"
#include "mining/GameLifecycle.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "mining/MiningLabRecalculation.h"
#include "mining/RunReset.h"
#include "notifications/NotificationManagerOld.h"
#include "notifications/NotificationSchedulerController.h"
#include "platform/services/ServiceClient.h"
#include "rewards/AdGiftZone.h"
#include "rewards/AdvController.h"
#include "rewards/RemoteServiceController.h"
#include "settings/LanguageSwitch.h"
#include "sounds/GameSoundsController.h"
#include "start/GameStart.h"
#include "tutorial/Tutorial.h"
#include "workers/WorkerData.h"
#include "workers/WorkerHire.h"

namespace dv {

class AdProvider;
class Audio;
class Http;
class NotificationPackage;
class NotificationService;
class PreferenceStore;
class ServiceClient;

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

// The composition root: builds every long-lived part of the game once, then starts them in
// start-up order, handing each the few parts it works with. It lives until the process ends; a
// reset never rebuilds it. Nothing below it knows it exists.
class Game {
public:
    // The top list is reached at the address in `leaderboard`; none by default.
    explicit Game(Platform platform, LeaderboardSettings leaderboard = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The rest of the start-up, once the app has chosen a language asked for at launch: the
    // engine comes up, then the reminders.
    void StartUp();

    // Every long-lived part under its type's name: the list the screens are handed too.
    const GameParts& Parts() const { return parts_; }

private:
    // The store, the sounds and the catalogues come up in the order they read each other.
    void Start();

    GameDataController gameDataController_;
    GameSoundsController gameSoundsController_;
    Scenes scenes_;
    CoolerData coolerData_;
    GameUpgradeData gameUpgradeData_;
    WorkerData workerData_;
    LeaderboardController leaderboardController_;
    ItemData itemData_;
    InsertBonusData insertBonusData_;
    CryptaData cryptaData_;
    MiningData miningData_;
    // After the catalogues, so it goes first: its timers stop before what they read is gone.
    MiningEngineController miningEngineController_;
    BoostMode boostMode_;
    GameLifecycle gameLifecycle_;
    BonusMiningPurchase bonusMiningPurchase_;
    WorkerHire workerHire_;
    CoolerEffects coolerEffects_;
    CoolerPurchase coolerPurchase_;
    RunReset runReset_;
    ItemPurchase itemPurchase_;
    MiningLabRecalculation miningLabRecalculation_;
    LabPurchase labPurchase_;
    LanguageSwitch languageSwitch_;
    Tutorial tutorial_;
    GameStart gameStart_;
    InsertedItems insertedItems_;
    BatteryInsertion batteryInsertion_;
    BatteryUpgrade batteryUpgrade_;
    BatterySetPurchase batterySetPurchase_;
    AdGiftZone adGiftZone_;
    AdvController advController_;
    // Stands in for the analytics service where the platform has none.
    OfflineServiceClient offlineServices_;
    RemoteServiceController remoteServiceController_;
    NotificationSchedulerController notificationSchedulerController_;
    NotificationManagerOld notificationManagerOld_;
    GameParts parts_;
};

}  // namespace dv
