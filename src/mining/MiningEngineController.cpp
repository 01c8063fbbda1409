#include "mining/MiningEngineController.h"

#include <algorithm>
#include <cmath>

#include "coolers/CoolerData.h"
#include "core/Game.h"
#include "core/GameDataController.h"
#include "core/SavedKeys.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "workers/WorkerData.h"

namespace dv {

namespace {

constexpr int kLabWorkerSpeed = 4;
constexpr int kPlayer = 0;
constexpr double kNormalPrices = 1;

bool IsUsableCrystalProgress(const std::vector<double>& data) {
    return data.size() == 2 && std::isfinite(data[0]) && std::isfinite(data[1]) && data[0] > 0 && data[1] > 0;
}

}  // namespace

MiningEngineController::MiningEngineController(Game& game) : game_(game), offlineMining_(game) {
    GameDataController& data = game_.Data();
    data.SetAutoMiningStatus(true);
    game_.Coolers().UpdateCoolerUpgradeListData();
    game_.Lab().UpdateGameUpgradeListData();
    game_.Items().UpdateItemsListData();
    game_.Mining().UpdateMiningCoinsList();
    UpdateMiningFormula();
    SetCrystalEarningData();
    StartWorkersMining();
    Scheduler& scheduler = game_.GetScheduler();
    priceChange_ = scheduler.Repeat(0, CryptaData::changeCryptaPriceRepeatRate, [this] { StartCryptaPriceChange(); });
    periodicSave_ = scheduler.Repeat(0, saveGameStatsRepeatRate, [this] { SaveGameStats(); });
    UpdatePlayerLeaderboardData();
    StartCryptaAutoSale();
}

MiningEngineController::~MiningEngineController() {
    *alive_ = false;
    Scheduler& scheduler = game_.GetScheduler();
    for (TaskId id : {workersMining_, priceChange_, periodicSave_, autoSale_}) scheduler.Cancel(id);
}

// ---- mining ----

void MiningEngineController::PlayerMines() {
    UpdateCryptaAmount(game_.Mining().GetRandomCoin(kPlayer), kPlayer);
}

double MiningEngineController::UpdateCryptaAmount(int coinId, int workerId) {
    double amount = 0;
    Crypta* coin = coinId >= 1 ? game_.Crypta().FindCoinData(coinId) : nullptr;
    if (coin) {
        bool isBonus = false;
        if (coinId != CryptaData::kBitcoinId)
            isBonus = IsBonusPass(game_.Crypta().GetBonusMiningChance(), game_.GetRandom().Range(0, 99));
        if (workerId == kPlayer)
            amount = isBonus ? coin->GetPlayerMiningBns() : coin->GetPlayerMining();
        else
            amount = isBonus ? coin->GetWorkerMiningBns() : coin->GetWorkerMining();
        coin->UpdateAmount(amount);
        UpdateCryptaOnScreen(coinId);
        if (workerId != kPlayer)
            game_.Workers().UpdateMinedAmount(workerId, amount * coin->GetCryptaPrice().newPrice);
    }
    if (workerId == kPlayer)
        DropCoin(amount, coinId, kPlayer);
    else
        DropCoinDelayed(amount, coinId, workerId);
    return amount;
}

void MiningEngineController::UpdateMiningFormula() {
    MiningData& mining = game_.Mining();
    CryptaData& crypta = game_.Crypta();
    mining.UpdateMiningFormulas(game_.Data().GetWorkersAmount());
    crypta.RecalculateMiningAmounts();
    crypta.RecalculateBonusMiningChance();
    mining.RecalculateWorkerMiningTime(game_.Lab().GetGameUpgrade(kLabWorkerSpeed));
    crypta.RecalculateCryptaSellRates(kNormalPrices);
}

void MiningEngineController::StartWorkersMining() {
    if (IsWorkersMiningRunning()) return;
    workersMining_ = game_.GetScheduler().Start(WorkersMining());
}

bool MiningEngineController::IsWorkersMiningRunning() const {
    return workersMining_ != 0 && game_.GetScheduler().IsActive(workersMining_);
}

// The interval is read at every wait, so a faster lab level counts from the next pass.
Routine MiningEngineController::WorkersMining() {
    Scheduler& scheduler = game_.GetScheduler();
    do {
        co_await scheduler.Wait(game_.Mining().GetWorkerMiningTime());
        MineWorkersPass();
    } while (game_.Data().GetIsWorkerMiningYield());
}

void MiningEngineController::MineWorkersPass() {
    const int workers = game_.Data().GetWorkersAmount();
    MiningData& mining = game_.Mining();
    for (int workerId = 1; workerId <= workers; ++workerId) UpdateCryptaAmount(mining.GetRandomCoin(workerId), workerId);
}

// ---- recurring work ----

void MiningEngineController::SaveGameStats() {
    GameDataController& data = game_.Data();
    // The held coins are saved here too, so a crash or a power cut costs at most a minute of mining.
    game_.Crypta().SaveCryptaMiningData();
    data.SaveWorkerMiningDataList();
    data.SaveTotalMiningAmount();
    data.SaveCrystalEarningData(crystalEarningData_);
    if (data.IsOfflineMiningCollected()) data.SetLastPlayedTime();
    // Into the save file itself: a damaged log can then cost at most the minute since.
    game_.Prefs().Checkpoint();
}

void MiningEngineController::StartCryptaPriceChange() { game_.Crypta().ChangeSellRate(); }

// ---- crystal progress ----

// A damaged progress (a step of 0 or below) would make the next sale count crystals forever.
void MiningEngineController::SetCrystalEarningData() {
    std::vector<double> saved = game_.Data().GetCrystalEarningData();
    if (!IsUsableCrystalProgress(saved)) saved = keys::crystalEarningData.Default();
    crystalEarningData_ = std::move(saved);
}

void MiningEngineController::UpdateCrystalEarningData(double earnedAmount) {
    if (!std::isfinite(earnedAmount)) return;
    double earned = earnedAmount;
    while (earned >= crystalEarningData_[0]) {
        earned -= crystalEarningData_[0];
        CrystalEarned();
    }
    crystalEarningData_[0] -= earned;
}

void MiningEngineController::CrystalEarned() {
    const double step = crystalEarningData_[1] + crystalEarningData_[1] / 100 * crystalStepGrowthPercent;
    crystalEarningData_[0] = step;
    crystalEarningData_[1] = step;
    GameDataController& data = game_.Data();
    data.UpdatePlayerPassiveCrystalsBy(std::max(data.GetPlayerPassiveCrystals() / 100, 1.0));
    data.SaveCrystalEarningData(crystalEarningData_);
}

// ---- selling ----

void MiningEngineController::SellCryptaById(int cryptaId) {
    Crypta* coin = game_.Crypta().FindCoinData(cryptaId);
    if (!coin) return;
    const double earned = coin->GetAmount() * coin->GetCryptaPrice().newPrice;
    // Coins are not given away for a sum the money cannot hold.
    if (!std::isfinite(earned)) return;
    coin->SetAmount(0);
    // The money and the crystals it earns land in the save together.
    game_.Prefs().Transaction([&] {
        game_.Data().UpdatePlayerMoneyBy(earned);
        UpdateCrystalEarningData(earned);
    });
    UpdateCryptaOnScreen(cryptaId);
}

// One press sells every coin, and the save takes all of it at once.
void MiningEngineController::SellAllCrypta() {
    game_.Prefs().Transaction([&] {
        for (const auto& [id, coin] : game_.Crypta().GetCryptaList())
            if (coin.GetCode() != "btc" && coin.GetAmount() > 0) SellCryptaById(id);
    });
}

void MiningEngineController::AutoSaleByAnyPrice() { SellAllCrypta(); }

// Only a price that has just gone up sells; coins whose price never moves never qualify.
void MiningEngineController::AutoSaleByGoodPrice() {
    for (const auto& [id, coin] : game_.Crypta().GetCryptaList()) {
        const CryptaPrice& price = coin.GetCryptaPrice();
        if (coin.GetCode() != "btc" && coin.GetAmount() > 0 && price.newPrice > price.oldPrice) SellCryptaById(id);
    }
}

void MiningEngineController::StartCryptaAutoSale() {
    const AutoSale autoSale = game_.Data().GetAutoSale();
    if (autoSale.isSellByAnyPrice)
        InvokeAutoSaleAnyPrice();
    else if (autoSale.isSellByGoodPrice)
        InvokeAutoSaleGoodPrice();
}

void MiningEngineController::InvokeAutoSaleAnyPrice() { InvokeAutoSale(&MiningEngineController::AutoSaleByAnyPrice); }

void MiningEngineController::InvokeAutoSaleGoodPrice() { InvokeAutoSale(&MiningEngineController::AutoSaleByGoodPrice); }

// Starting one sale ends the other: two timers would sell twice as often.
void MiningEngineController::InvokeAutoSale(void (MiningEngineController::*sale)()) {
    DisableInvokeAutoSale();
    autoSale_ = game_.GetScheduler().Repeat(0, CryptaData::autoSaleRepeatRate, [this, sale] { (this->*sale)(); });
}

void MiningEngineController::DisableInvokeAutoSale() {
    game_.GetScheduler().Cancel(autoSale_);
    autoSale_ = 0;
}

bool MiningEngineController::IsAutoSaleRunning() const {
    return autoSale_ != 0 && game_.GetScheduler().IsActive(autoSale_);
}

// ---- screens ----

void MiningEngineController::SetTouch(TouchPoint touch, bool isFingerTouch) {
    touch_ = touch;
    isFingerTouch_ = isFingerTouch;
}

void MiningEngineController::UpdateCryptaOnScreen(int cryptaId) {
    if (cryptaList_) cryptaList_->UpdateCryptaMinedAmount(cryptaId);
}

void MiningEngineController::DropCoin(double amount, int coinId, int workerId) {
    if (emitterController_) emitterController_->DropCoin(amount, coinId, workerId);
}

// Workers' coins fall spread over a few seconds so a pass does not drop them all at once.
// Without an effect on screen there is nothing to delay.
void MiningEngineController::DropCoinDelayed(double amount, int coinId, int workerId) {
    if (!emitterController_) return;
    const float delay = game_.GetRandom().RangeF(0, maxWorkerDropDelay);
    std::weak_ptr<bool> alive = alive_;
    game_.GetScheduler().After(delay, [this, alive, amount, coinId, workerId] {
        if (auto engine = alive.lock(); engine && *engine) DropCoin(amount, coinId, workerId);
    });
}

void MiningEngineController::UpdatePlayerLeaderboardData() {}

}  // namespace dv
