/*
 * Wires the whole game together in three steps. The constructor hands the parts references to one
 * another, with gameDataController_ going into nearly all of them; its body then runs Start(),
 * which loads the store and fills the catalogues; StartUp(), called later from outside, brings up
 * the engine and the reminders. Members are built in the order the header declares them, whatever
 * the order of the list here, and destroyed in reverse, so the store outlives the other parts.
 */
#include "game/Game.h"

#include <iostream>
#include <utility>

#include "rewards/TestABController.h"
#include "settings/NotationSetting.h"

namespace dv {

// Construction only hands each part the parts it works with, so its order is the members' and
// matters only for their end; what the start-up does, and in which order, is Start()'s list.
Game::Game(Platform platform, LeaderboardSettings leaderboard)
    : gameDataController_(platform.prefs, platform.clock, platform.device, platform.localization),
      gameSoundsController_(gameDataController_, platform.audio),
      coolerData_(gameDataController_, platform.localization),
      gameUpgradeData_(gameDataController_, platform.localization),
      workerData_(gameDataController_, platform.localization, coolerData_),
      leaderboardController_(gameDataController_, platform.http, platform.clock, platform.device,
                             std::move(leaderboard)),
      itemData_(gameDataController_, platform.localization, gameUpgradeData_, coolerData_),
      cryptaData_(gameDataController_, platform.localization, platform.random, coolerData_, gameUpgradeData_, itemData_,
                  insertBonusData_),
      miningData_(gameDataController_, platform.random, cryptaData_, itemData_),
      miningEngineController_(MiningEngineParts{gameDataController_, platform.scheduler, platform.random,
                                                platform.clock, cryptaData_, miningData_, itemData_, workerData_,
                                                coolerData_, gameUpgradeData_, leaderboardController_}),
      boostMode_(gameDataController_, platform.clock, platform.scheduler, cryptaData_),
      gameLifecycle_(gameDataController_, miningEngineController_, boostMode_, platform.clock),
      bonusMiningPurchase_(gameDataController_, cryptaData_),
      workerHire_(gameDataController_, workerData_, gameUpgradeData_, miningData_),
      coolerEffects_(cryptaData_, itemData_, workerData_, miningData_),
      coolerPurchase_(gameDataController_, coolerData_, coolerEffects_),
      runReset_(RunResetParts{gameDataController_, cryptaData_, itemData_, miningData_, miningEngineController_,
                              coolerData_, gameUpgradeData_, workerData_, workerHire_}),
      itemPurchase_(gameDataController_, itemData_, miningData_),
      miningLabRecalculation_(miningData_, cryptaData_, itemData_, gameUpgradeData_),
      labPurchase_(gameDataController_, gameUpgradeData_, miningLabRecalculation_),
      languageSwitch_(gameDataController_, cryptaData_, itemData_, coolerData_, gameUpgradeData_),
      tutorial_(gameDataController_, [this] { advController_.EnableGiftDrop(); }),
      gameStart_(gameDataController_, cryptaData_, gameLifecycle_, /*tutorialAvailable=*/true),
      insertedItems_(gameDataController_, platform.clock, itemData_, miningData_),
      batteryInsertion_(gameDataController_, itemData_, insertBonusData_, miningData_),
      batteryUpgrade_(gameDataController_, platform.clock),
      batterySetPurchase_(gameDataController_, coolerData_, platform.random),
      adGiftZone_(gameDataController_, cryptaData_, itemData_, miningData_, platform.random, platform.clock),
      advController_(AdvParts{platform.ads, gameDataController_, platform.clock, platform.random, platform.scheduler,
                              cryptaData_, miningData_, miningEngineController_, boostMode_, insertedItems_,
                              batteryUpgrade_, adGiftZone_}),
      remoteServiceController_(platform.services ? *platform.services : offlineServices_, /*isDebugBuild=*/false,
                               std::clog),
      notificationSchedulerController_(gameDataController_, platform.clock, platform.localization,
                                       platform.notifications),
      notificationManagerOld_(gameDataController_, platform.prefs, platform.clock, platform.localization,
                              platform.notificationService),
      parts_{
          .clock = platform.clock,
          .random = platform.random,
          .scheduler = platform.scheduler,
          .device = platform.device,
          .localization = platform.localization,
          .gameDataController = gameDataController_,
          .gameSoundsController = gameSoundsController_,
          .scenes = scenes_,
          .coolerData = coolerData_,
          .gameUpgradeData = gameUpgradeData_,
          .workerData = workerData_,
          .leaderboardController = leaderboardController_,
          .itemData = itemData_,
          .insertBonusData = insertBonusData_,
          .cryptaData = cryptaData_,
          .miningData = miningData_,
          .miningEngineController = miningEngineController_,
          .boostMode = boostMode_,
          .gameLifecycle = gameLifecycle_,
          .bonusMiningPurchase = bonusMiningPurchase_,
          .workerHire = workerHire_,
          .coolerPurchase = coolerPurchase_,
          .runReset = runReset_,
          .itemPurchase = itemPurchase_,
          .labPurchase = labPurchase_,
          .languageSwitch = languageSwitch_,
          .tutorial = tutorial_,
          .gameStart = gameStart_,
          .insertedItems = insertedItems_,
          .batteryInsertion = batteryInsertion_,
          .batteryUpgrade = batteryUpgrade_,
          .batterySetPurchase = batterySetPurchase_,
          .adGiftZone = adGiftZone_,
          .advController = advController_,
          .notificationSchedulerController = notificationSchedulerController_,
          .notificationManagerOld = notificationManagerOld_,
      } {
    // Every member exists by now, so Start() may use them all. tutorial_ was given a callback that
    // reaches advController_, a member built after it, so that callback must not run before this
    // point.
    Start();
}

// Runs once per Game, from the constructor alone, so a finished Game already has its store loaded
// and its lists filled. A step placed here runs before a language asked for at launch is chosen;
// one that depends on that choice belongs in StartUp().
void Game::Start() {
    // The store's start-up checks count the workers; they set the language, so every name
    // loaded below comes out translated.
    gameDataController_.SetWorkerTallies(workerData_);
    gameDataController_.Start();
    // The choice goes into a static of Util, shared by the whole process; until something sets it,
    // amounts are written in the short form.
    NotationSetting::ApplyStored(gameDataController_);
    gameSoundsController_.Start();
    // Coolers, then the lab: items and workers are priced by both.
    coolerData_.UpdateCoolerUpgradeListData();
    gameUpgradeData_.UpdateGameUpgradeListData();
    // itemData_ was built over gameUpgradeData_ and coolerData_, so both lists are filled before
    // its own.
    itemData_.UpdateItemsListData();
    // Last of the lists, as cryptaData_ was built over the coolers, the lab and the items.
    // insertBonusData_, which it also takes, has no loading step here.
    cryptaData_.BuildCatalogue();
    // The saves write the held coins before the crystal progress.
    gameDataController_.AddRunMemory(cryptaData_);
    gameDataController_.AddRunMemory(miningEngineController_);
    // Needs no check for a service: the constructor put offlineServices_ in place of a null
    // platform.services.
    remoteServiceController_.Start();
    // A temporary, gone at the end of this statement: whatever it settles has to be kept
    // elsewhere, such as in the store it is given.
    TestABController(gameDataController_).Start();
    // A start from a reminder shows its dialog on whichever screen the tutorial finds first.
    notificationManagerOld_.SetOnStartWithNotification([this] { tutorial_.RequestNotificationTutorial(); });
}

// Simulation::Play does not come through here: it calls gameLifecycle_.StartUp() itself, so a step
// added to this method is left out of simulated runs, and calling both would start the lifecycle
// twice.
void Game::StartUp() {
    gameLifecycle_.StartUp();
    notificationSchedulerController_.Start();
    // Start() has already set the callback for a start from a notification, so it is in place
    // before this runs.
    notificationManagerOld_.Start();
}

}  // namespace dv
