/*
 * Runs live mining and selling on top of the store and the catalogues. A draw from the mining
 * lists becomes a credited coin amount, which feeds the coin list, the drop effect and, for a
 * worker, that worker's tally. Scheduler tasks drive the worker passes, price changes, periodic
 * saves and automatic sales, so their ids are kept for cancelling. Held coins and crystal progress
 * change in memory first and reach the store through commits. A sale turns held coins into money
 * and moves the crystal progress inside one commit, and needs that progress loaded beforehand.
 */
#include "mining/MiningEngineController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/MoneyView.h"
#include "core/SavedKeys.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/LeaderboardUpload.h"
#include "mining/MiningData.h"
#include "platform/CrashReport.h"
#include "platform/Random.h"
#include "workers/WorkerData.h"

namespace dv {

namespace {

constexpr int kLabWorkerSpeed = 4;
constexpr int kPlayer = 0;

// Later code reads elements 0 and 1 without a size check, so exactly two values must be present.
// Both must be finite and above zero for the counting loop to come to an end.
bool IsUsableCrystalProgress(const std::vector<double>& data) {
    return data.size() == 2 && std::isfinite(data[0]) && std::isfinite(data[1]) && data[0] > 0 && data[1] > 0;
}

}  // namespace

// The offline part is filled by position, so this order must match the field order of
// OfflineMiningParts.
MiningEngineController::MiningEngineController(const MiningEngineParts& parts)
    : parts_(parts), offlineMining_({parts.data, parts.clock, parts.crypta, parts.items, parts.mining, parts.lab}) {}

void MiningEngineController::Start() {
    // A second run would start more timers and overwrite the stored ids, leaving the first ones
    // impossible to cancel.
    if (started_) return;
    started_ = true;
    GameDataController& data = parts_.data;
    data.SetAutoMiningStatus(true);
    parts_.coolers.UpdateCoolerUpgradeListData();
    parts_.lab.UpdateGameUpgradeListData();
    parts_.items.UpdateItemsListData();
    parts_.mining.UpdateMiningCoinsList();
    UpdateMiningFormula();
    // Must come before the periodic save and the automatic sale: the save writes this progress and
    // a sale indexes into it.
    SetCrystalEarningData();
    StartWorkersMining();
    Scheduler& scheduler = parts_.scheduler;
    priceChange_ = scheduler.Repeat(0, CryptaData::changeCryptaPriceRepeatRate, [this] { StartCryptaPriceChange(); });
    periodicSave_ = scheduler.Repeat(0, saveGameStatsRepeatRate, [this] { SaveGameStats(); });
    parts_.leaderboard.UpdatePlayerLeaderboardData();
    StartCryptaAutoSale();
}

// The recurring tasks capture this object, so they are cancelled by id. Delayed coin drops have no
// stored id; the lowered flag is what keeps them from touching the engine. The scheduler has to
// outlive the engine, since it is used here.
MiningEngineController::~MiningEngineController() {
    *alive_ = false;
    Scheduler& scheduler = parts_.scheduler;
    for (TaskId id : {workersMining_, priceChange_, periodicSave_, autoSale_}) scheduler.Cancel(id);
}

// ---- mining ----

void MiningEngineController::PlayerMines() {
    crash::Breadcrumb("GetRandomCoin 1");
    const int coin = parts_.mining.GetRandomCoin(kPlayer);
    crash::Breadcrumb("GetRandomCoin 2");
    UpdateCryptaAmount(coin, kPlayer);
}

double MiningEngineController::UpdateCryptaAmount(int coinId, int workerId) {
    double amount = 0;
    // An empty draw is -1 and finds no coin, so the amount stays 0 and nothing is credited.
    Crypta* coin = coinId >= 1 ? parts_.crypta.FindCoinData(coinId) : nullptr;
    if (coin) {
        bool isBonus = false;
        // Bitcoin never rolls for a bonus and is credited at its normal amount. For other coins a
        // chance of 5 wins on rolls 0 to 4.
        if (coinId != CryptaData::kBitcoinId)
            isBonus = IsBonusPass(parts_.crypta.GetBonusMiningChance(), parts_.random.Range(0, 99));
        if (workerId == kPlayer)
            amount = isBonus ? coin->GetPlayerMiningBns() : coin->GetPlayerMining();
        else
            amount = isBonus ? coin->GetWorkerMiningBns() : coin->GetWorkerMining();
        coin->UpdateAmount(amount);
        UpdateCryptaOnScreen(coinId);
        // The worker's tally grows by the money worth at the current price, not by the number of
        // coins.
        if (workerId != kPlayer) parts_.workers.UpdateMinedAmount(workerId, amount * coin->GetCryptaPrice().newPrice);
    }
    // Reached after an empty draw too, so the effect gets an amount of 0 for a miss.
    if (workerId == kPlayer)
        DropCoin(amount, coinId, kPlayer);
    else
        DropCoinDelayed(amount, coinId, workerId);
    return amount;
}

void MiningEngineController::UpdateMiningFormula() {
    MiningData& mining = parts_.mining;
    CryptaData& crypta = parts_.crypta;
    mining.UpdateMiningFormulas(parts_.data.GetWorkersAmount());
    crypta.RecalculateMiningAmounts();
    crypta.RecalculateBonusMiningChance();
    mining.RecalculateWorkerMiningTime(parts_.lab.GetGameUpgrade(kLabWorkerSpeed));
    // A running boost stays: only its end, or its stop, takes the factor away.
    crypta.RecalculateCryptaSellRates(crypta.GetBoostMultiplicator());
}

void MiningEngineController::StartWorkersMining() {
    if (IsWorkersMiningRunning()) return;
    workersMining_ = parts_.scheduler.Start(WorkersMining());
}

bool MiningEngineController::IsWorkersMiningRunning() const {
    // A loop that has ended leaves its old id behind, so a nonzero id alone does not prove it is
    // running.
    return workersMining_ != 0 && parts_.scheduler.IsActive(workersMining_);
}

// The interval is read at every wait, so a faster lab level counts from the next pass.
Routine MiningEngineController::WorkersMining() {
    Scheduler& scheduler = parts_.scheduler;
    // The wait comes first, so the first pass runs one interval after the start. The flag is read
    // only after a pass, so clearing it during a wait still lets that pass happen.
    do {
        co_await scheduler.Wait(parts_.mining.GetWorkerMiningTime());
        MineWorkersPass();
    } while (parts_.data.GetIsWorkerMiningYield());
}

void MiningEngineController::MineWorkersPass() {
    // Read anew for each pass, so a newly hired worker joins at the next one. Worker ids start at
    // 1 because 0 is the player.
    const int workers = parts_.data.GetWorkersAmount();
    MiningData& mining = parts_.mining;
    for (int workerId = 1; workerId <= workers; ++workerId)
        UpdateCryptaAmount(mining.GetRandomCoin(workerId), workerId);
}

// ---- recurring work ----

void MiningEngineController::SaveGameStats() {
    GameDataController& data = parts_.data;
    // The held coins are saved here too, so a crash or a power cut costs at most a minute of mining.
    data.Commit([&] {
        parts_.crypta.SaveCryptaMiningData();
        data.SaveWorkerMiningDataList();
        data.SaveTotalMiningAmount();
        data.SaveCrystalEarningData(crystalEarningData_);
        // While offline earnings wait to be collected, the time stays where it is, so live play
        // does not move the start of the period still owed.
        if (data.IsOfflineMiningCollected()) data.SetLastPlayedTime();
    });
    // Into the save file itself: a damaged log can then cost at most the minute since.
    data.CheckpointSave();
}

void MiningEngineController::StartCryptaPriceChange() {
    parts_.crypta.ChangeSellRate(parts_.mining.GetMiningCoinsList());
}

// Before the start there is no progress in memory, only the saved one.
void MiningEngineController::SaveRunMemory() {
    if (started_) parts_.data.SaveCrystalEarningData(crystalEarningData_);
}

// ---- crystal progress ----

// A damaged progress (a step of 0 or below) would make the next sale count crystals forever.
void MiningEngineController::SetCrystalEarningData() {
    std::vector<double> saved = parts_.data.GetCrystalEarningData();
    if (!IsUsableCrystalProgress(saved)) saved = keys::crystalEarningData.Default();
    crystalEarningData_ = std::move(saved);
}

void MiningEngineController::UpdateCrystalEarningData(double earnedAmount) {
    // An infinite amount would never drop below the step and loop forever; a NaN would skip the
    // loop and spoil the stored progress.
    if (!std::isfinite(earnedAmount)) return;
    double earned = earnedAmount;
    // One sale can earn several crystals. With progress {100, 100} and 250 earned, the first
    // crystal leaves 150 and a step of 102.145, the second leaves 47.855 and a step of about
    // 104.336, so about 56.481 remains to be earned. Hitting the step exactly earns the crystal.
    while (earned >= crystalEarningData_[0]) {
        earned -= crystalEarningData_[0];
        CrystalEarned();
    }
    crystalEarningData_[0] -= earned;
}

void MiningEngineController::CrystalEarned() {
    // Growth compounds on the last step, and both elements restart at the new one. The caller then
    // subtracts what is left of the sale from element 0.
    const double step = crystalEarningData_[1] + crystalEarningData_[1] / 100 * crystalStepGrowthPercent;
    crystalEarningData_[0] = step;
    crystalEarningData_[1] = step;
    GameDataController& data = parts_.data;
    // Adds one percent of the passive crystals but at least 1: 250 gives 2.5, while 40 gives 1.
    data.UpdatePlayerPassiveCrystalsBy(std::max(data.GetPlayerPassiveCrystals() / 100, 1.0));
    data.SaveCrystalEarningData(crystalEarningData_);
}

// ---- selling ----

namespace {

// A NaN amount fails the comparison too, so it is never offered for sale.
bool IsSellable(const Crypta& coin) { return coin.GetCode() != "btc" && coin.GetAmount() > 0; }

double WorthOf(const Crypta& coin) { return coin.GetAmount() * coin.GetCryptaPrice().newPrice; }

}  // namespace

ActionResult MiningEngineController::SellCryptaById(int cryptaId, ActionMode mode) { return Sell({cryptaId}, mode); }

ActionResult MiningEngineController::SellAllCrypta(ActionMode mode) { return Sell(SellableCoins(false), mode); }

void MiningEngineController::AutoSaleByAnyPrice() { SellAllCrypta(); }

// Only a price that has just gone up sells; coins whose price never moves never qualify.
void MiningEngineController::AutoSaleByGoodPrice() { Sell(SellableCoins(true), ActionMode::Execute); }

std::vector<int> MiningEngineController::SellableCoins(bool onlyRisingPrices) const {
    std::vector<int> ids;
    for (const auto& [id, coin] : std::as_const(parts_.crypta).GetCryptaList()) {
        const CryptaPrice& price = coin.GetCryptaPrice();
        if (IsSellable(coin) && (!onlyRisingPrices || price.newPrice > price.oldPrice)) ids.push_back(id);
    }
    return ids;
}

// An amount too large to price would pay nothing and take the coins; it waits for a
// price it can be sold at.
ActionResult MiningEngineController::Sell(const std::vector<int>& ids, ActionMode mode) {
    // Each amount is remembered beside its coin, because the sale zeroes the coin before pricing
    // it and a failed save needs the amount back.
    std::vector<std::pair<Crypta*, double>> sold;
    double earned = 0;
    for (int id : ids) {
        Crypta* coin = parts_.crypta.FindCoinData(id);
        // The running total is checked as well: two coins worth 1e308 each are finite alone but
        // overflow together. The one that would overflow is skipped, and a later, smaller one can
        // still be sold.
        if (!coin || !IsSellable(*coin) || !std::isfinite(WorthOf(*coin)) || !std::isfinite(earned + WorthOf(*coin)))
            continue;
        sold.emplace_back(coin, coin->GetAmount());
        earned += WorthOf(*coin);
    }
    if (sold.empty()) return {ActionOutcome::Unavailable, 0};
    // A test returns the price before anything has changed.
    if (mode == ActionMode::Test) return {ActionOutcome::Done, earned};
    GameDataController& data = parts_.data;
    const std::vector<double> progressBefore = crystalEarningData_;
    const bool saved = data.Commit([&] {
        for (const auto& [coin, amount] : sold) {
            coin->SetAmount(0);
            data.UpdatePlayerMoneyBy(amount * coin->GetCryptaPrice().newPrice);
            UpdateCrystalEarningData(amount * coin->GetCryptaPrice().newPrice);
        }
        parts_.crypta.SaveCryptaMiningData();
        // Repeats the save made for each crystal, because the remainder is subtracted only after
        // the last crystal and a small sale may earn none.
        data.SaveCrystalEarningData(crystalEarningData_);
    });
    if (!saved) {
        // Held amounts and crystal progress live in memory, so a refused commit has to be undone
        // here by hand. The money label is refreshed because the money was raised inside that
        // commit.
        for (const auto& [coin, amount] : sold) coin->SetAmount(amount);
        crystalEarningData_ = progressBefore;
        if (MoneyView* money = data.GetInterfaceController()) money->UpdateMoneyLabel();
        return {ActionOutcome::NotSaved, earned};
    }
    for (const auto& [coin, amount] : sold) UpdateCryptaOnScreen(coin->GetIndex());
    return {ActionOutcome::Done, earned};
}

void MiningEngineController::StartCryptaAutoSale() {
    const AutoSale autoSale = parts_.data.GetAutoSale();
    // Selling at any price wins if both choices are set; with neither, no timer starts.
    if (autoSale.isSellByAnyPrice)
        InvokeAutoSaleAnyPrice();
    else if (autoSale.isSellByGoodPrice)
        InvokeAutoSaleGoodPrice();
}

ActionResult MiningEngineController::SetCryptaAutoSale(const AutoSale& autoSale) {
    // The choice is stored before the timers are touched, so a refused save leaves the current
    // sale running.
    if (!parts_.data.Commit([&] { parts_.data.SetAutoSale(autoSale); })) return {ActionOutcome::NotSaved};
    // Needed for the choice of no automatic sale, where the next call starts nothing and would
    // leave the old timer alive.
    DisableInvokeAutoSale();
    StartCryptaAutoSale();
    return {};
}

void MiningEngineController::InvokeAutoSaleAnyPrice() { InvokeAutoSale(&MiningEngineController::AutoSaleByAnyPrice); }

void MiningEngineController::InvokeAutoSaleGoodPrice() { InvokeAutoSale(&MiningEngineController::AutoSaleByGoodPrice); }

// Starting one sale ends the other: two timers would sell twice as often.
void MiningEngineController::InvokeAutoSale(void (MiningEngineController::*sale)()) {
    DisableInvokeAutoSale();
    autoSale_ = parts_.scheduler.Repeat(0, CryptaData::autoSaleRepeatRate, [this, sale] { (this->*sale)(); });
}

void MiningEngineController::DisableInvokeAutoSale() {
    parts_.scheduler.Cancel(autoSale_);
    // Zero stands for no timer, which IsAutoSaleRunning relies on.
    autoSale_ = 0;
}

bool MiningEngineController::IsAutoSaleRunning() const {
    return autoSale_ != 0 && parts_.scheduler.IsActive(autoSale_);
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
    const float delay = parts_.random.RangeF(0, maxWorkerDropDelay);
    // The task holds only a weak reference, so it does not keep the flag alive after the engine is
    // gone. It checks both that the flag still exists and that it is still true before using the
    // engine.
    std::weak_ptr<bool> alive = alive_;
    parts_.scheduler.After(delay, [this, alive, amount, coinId, workerId] {
        if (auto engine = alive.lock(); engine && *engine) DropCoin(amount, coinId, workerId);
    });
}

}  // namespace dv
