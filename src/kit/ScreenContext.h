#pragma once

#include <string>

#include "kit/ScreenKit.h"

namespace dv {

class AdGiftZone;
class AdProvider;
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
class GameStart;
class Tutorial;
class GameUpgradeData;
class InsertBonusData;
class InsertedItems;
class ItemData;
class ItemPurchase;
class LabPurchase;
class LeaderboardController;
class LanguageSwitch;
class Localization;
class MiningData;
class MiningEngineController;
class Random;
class RunReset;
class Scenes;
class Scheduler;
struct SaveOpenReport;
class WorkerData;
class WorkerHire;

// Everything the screens are built over, handed out by the composition root. Scene builders
// take it and give each controller only the parts that controller uses.
struct ScreenContext {
    ScreenKit kit;
    AdProvider& ads;
    const Clock& clock;
    Random& random;
    Scheduler& scheduler;
    Localization& localization;
    Device& device;
    GameDataController& data;
    Scenes& scenes;
    CoolerData& coolers;
    GameUpgradeData& lab;
    WorkerData& workers;
    ItemData& items;
    InsertBonusData& insertBonus;
    CryptaData& crypta;
    MiningData& mining;
    MiningEngineController& engine;
    ItemPurchase& purchase;
    BonusMiningPurchase& bonusPurchase;
    WorkerHire& hire;
    LabPurchase& labPurchase;
    CoolerPurchase& coolerPurchase;
    BoostMode& boost;
    RunReset& reset;
    LanguageSwitch& language;
    InsertedItems& inserted;
    BatteryInsertion& insertion;
    GameStart& start;
    Tutorial& tutorial;
    AdvController& adv;
    BatteryUpgrade& batteryUpgrades;
    BatterySetPurchase& batterySets;
    LeaderboardController& leaderboard;
    AdGiftZone& adGiftZone;
    // The game's store page for a rating; empty when the run has none.
    std::string storePage;
    // What the save went through, for the screens to tell; null where no save file is open.
    const SaveOpenReport* saveReport = nullptr;
    // How many of its notices were told already, so a change of scene tells none twice.
    int saveNoticesTold = 0;
    // The report of the last run's unexpected end; empty when it ended well.
    std::string crashReport = {};
    // Told on the first screen only.
    bool crashNoticeTold = false;
};

}  // namespace dv
