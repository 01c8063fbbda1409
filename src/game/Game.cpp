#include "game/Game.h"

#include <iostream>
#include <utility>

#include "batteries/BatteryInsertion.h"
#include "batteries/BatterySetPurchase.h"
#include "batteries/BatteryUpgrade.h"
#include "coolers/CoolerPurchase.h"
#include "items/InsertBonusData.h"
#include "items/InsertedItems.h"
#include "items/ItemData.h"
#include "items/ItemPurchase.h"
#include "lab/LabPurchase.h"
#include "market/BonusMiningPurchase.h"
#include "market/CryptaData.h"
#include "mining/BoostMode.h"
#include "mining/CoolerEffects.h"
#include "mining/GameLifecycle.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "mining/MiningLabRecalculation.h"
#include "mining/RunReset.h"
#include "platform/services/ServiceClient.h"
#include "rewards/AdGiftZone.h"
#include "rewards/AdvController.h"
#include "rewards/RemoteServiceController.h"
#include "rewards/TestABController.h"
#include "tutorial/Tutorial.h"
#include "start/GameStart.h"
#include "settings/LanguageSwitch.h"
#include "settings/NotationSetting.h"
#include "notifications/NotificationManagerOld.h"
#include "notifications/NotificationSchedulerController.h"
#include "workers/WorkerHire.h"

namespace dv {

Game::Game(Platform platform, LeaderboardSettings leaderboard)
    : platform_(platform),
      data_(platform.prefs, platform.clock, platform.device, platform.localization),
      sounds_(data_, platform.audio),
      coolers_(data_, platform.localization),
      lab_(data_, platform.localization),
      workers_(data_, platform.localization, coolers_),
      leaderboard_(data_, platform.http, platform.clock, platform.device, std::move(leaderboard)) {
    data_.SetWorkerTallies(workers_);
    // The store's start-up checks (it counts the workers) run before anything else reads
    // state; they set the language, so every name loaded below comes out translated.
    data_.Start();
    NotationSetting::ApplyStored(data_);
    sounds_.Start();
    // Coolers, then the lab: items and workers are priced by both.
    coolers_.UpdateCoolerUpgradeListData();
    lab_.UpdateGameUpgradeListData();
    items_ = std::make_unique<ItemData>(data_, platform.localization, lab_, coolers_);
    insertBonus_ = std::make_unique<InsertBonusData>();
    crypta_ = std::make_unique<CryptaData>(data_, platform.localization, platform.random, coolers_, lab_, *items_,
                                           *insertBonus_);
    mining_ = std::make_unique<MiningData>(data_, platform.random, *crypta_, *items_);
    engine_ = std::make_unique<MiningEngineController>(MiningEngineParts{
        data_, platform.scheduler, platform.random, platform.clock, *crypta_, *mining_, *items_, workers_, coolers_, lab_,
        leaderboard_});
    // The saves write the held coins before the crystal progress.
    data_.AddRunMemory(*crypta_);
    data_.AddRunMemory(*engine_);
    boost_ = std::make_unique<BoostMode>(data_, platform.clock, platform.scheduler, *crypta_);
    lifecycle_ = std::make_unique<GameLifecycle>(data_, *engine_, *boost_, platform.clock);
    bonusPurchase_ = std::make_unique<BonusMiningPurchase>(data_, *crypta_);
    hire_ = std::make_unique<WorkerHire>(data_, workers_, lab_, *mining_);
    coolerEffects_ = std::make_unique<CoolerEffects>(*crypta_, *items_, workers_, *mining_);
    coolerPurchase_ = std::make_unique<CoolerPurchase>(data_, coolers_, *coolerEffects_);
    reset_ = std::make_unique<RunReset>(
        RunResetParts{data_, *crypta_, *items_, *mining_, *engine_, coolers_, lab_, workers_, *hire_});
    purchase_ = std::make_unique<ItemPurchase>(data_, *items_, *mining_);
    labRecalculation_ = std::make_unique<MiningLabRecalculation>(*mining_, *crypta_, *items_, lab_);
    labPurchase_ = std::make_unique<LabPurchase>(data_, lab_, *labRecalculation_);
    language_ = std::make_unique<LanguageSwitch>(data_, *crypta_, *items_, coolers_, lab_);
    tutorial_ = std::make_unique<Tutorial>(data_);
    start_ = std::make_unique<GameStart>(data_, *crypta_, *lifecycle_, /*tutorialAvailable=*/true);
    inserted_ = std::make_unique<InsertedItems>(data_, platform.clock, *items_, *mining_);
    insertion_ = std::make_unique<BatteryInsertion>(data_, *items_, *insertBonus_, *mining_);
    upgrades_ = std::make_unique<BatteryUpgrade>(data_, platform.clock);
    setPurchase_ = std::make_unique<BatterySetPurchase>(data_, coolers_, platform.random);
    adv_ = std::make_unique<AdvController>(AdvParts{platform.ads, data_, platform.clock, platform.random,
                                                    platform.scheduler, *crypta_, *mining_, *engine_, *boost_,
                                                    *inserted_, *upgrades_});
    adGiftZone_ = std::make_unique<AdGiftZone>(data_, *crypta_, *items_, *mining_, platform.random, platform.clock);
    adv_->SetAdGiftZone(*adGiftZone_);
    tutorial_->SetGiftDropRestart([adv = adv_.get()] { adv->EnableGiftDrop(); });
    if (!platform.services) offlineServices_ = std::make_unique<OfflineServiceClient>();
    remoteService_ = std::make_unique<RemoteServiceController>(
        platform.services ? *platform.services : *offlineServices_, /*isDebugBuild=*/false, std::clog);
    TestABController(data_).Start();
    reminderScheduler_ = std::make_unique<NotificationSchedulerController>(data_, platform.clock, platform.localization,
                                                                           platform.notifications);
    notificationsOld_ = std::make_unique<NotificationManagerOld>(data_, platform.prefs, platform.clock,
                                                                 platform.localization, platform.notificationService);
    // A start from a reminder shows its dialog on whichever screen the tutorial finds first.
    notificationsOld_->SetOnStartWithNotification([this] { tutorial_->RequestNotificationTutorial(); });
}

Game::~Game() = default;

}  // namespace dv
