#pragma once

namespace dv {

class AdGiftZone;
class AdvController;
class BatteryInsertion;
class BatterySetPurchase;
class BatteryUpgrade;
class BonusMiningPurchase;
class BoostMode;
class Clock;
class CoolerData;
class CoolerPurchase;
class CryptaData;
class Device;
class GameDataController;
class GameLifecycle;
class GameSoundsController;
class GameStart;
class GameUpgradeData;
class InsertBonusData;
class InsertedItems;
class ItemData;
class ItemPurchase;
class LabPurchase;
class LanguageSwitch;
class LeaderboardController;
class Localization;
class MiningData;
class MiningEngineController;
class NotificationManagerOld;
class NotificationSchedulerController;
class Random;
class RunReset;
class Scenes;
class Scheduler;
class Tutorial;
class WorkerData;
class WorkerHire;

// Every long-lived part of the game, each under its type's name: the one list the composition
// root fills and the screens are handed as it is. The platform parts come first, then the game's
// in the order they are built.
struct GameParts {
    const Clock& clock;
    Random& random;
    Scheduler& scheduler;
    Device& device;
    Localization& localization;
    GameDataController& gameDataController;
    GameSoundsController& gameSoundsController;
    // Parameters handed from one screen to the next.
    Scenes& scenes;
    CoolerData& coolerData;
    GameUpgradeData& gameUpgradeData;
    WorkerData& workerData;
    LeaderboardController& leaderboardController;
    ItemData& itemData;
    InsertBonusData& insertBonusData;
    CryptaData& cryptaData;
    MiningData& miningData;
    MiningEngineController& miningEngineController;
    BoostMode& boostMode;
    GameLifecycle& gameLifecycle;
    BonusMiningPurchase& bonusMiningPurchase;
    WorkerHire& workerHire;
    CoolerPurchase& coolerPurchase;
    RunReset& runReset;
    ItemPurchase& itemPurchase;
    LabPurchase& labPurchase;
    LanguageSwitch& languageSwitch;
    // The first-run tutorial's step, shared by the tutorial of every screen.
    Tutorial& tutorial;
    GameStart& gameStart;
    InsertedItems& insertedItems;
    BatteryInsertion& batteryInsertion;
    BatteryUpgrade& batteryUpgrade;
    BatterySetPurchase& batterySetPurchase;
    AdGiftZone& adGiftZone;
    // Every rewarded video the screens ask for, and what it pays.
    AdvController& advController;
    NotificationSchedulerController& notificationSchedulerController;
    NotificationManagerOld& notificationManagerOld;
};

}  // namespace dv
