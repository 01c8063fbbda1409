#pragma once

#include <memory>
#include <vector>

#include "core/ActionResult.h"
#include "core/AutoSale.h"
#include "core/RunMemory.h"
#include "mining/OfflineMining.h"
#include "platform/Scheduler.h"

namespace dv {

class Clock;
class CoolerData;
class CryptaData;
class GameDataController;
class GameUpgradeData;
class ItemData;
class LeaderboardUpload;
class MiningData;
class Random;
class WorkerData;

// The coin list on screen: the engine asks it to refresh one coin's held amount.
class CryptaListView {
public:
    virtual ~CryptaListView() = default;
    virtual void UpdateCryptaMinedAmount(int cryptaId) = 0;
};

// The falling-coin effect: shows one mined amount (0 for an empty draw).
class CoinDropView {
public:
    virtual ~CoinDropView() = default;
    virtual void DropCoin(double amount, int coinId, int workerId) = 0;
};

// Where the player last tapped, in canvas units; the drop effect starts there.
struct TouchPoint {
    float x = 0;
    float y = 0;
};

// What the engine works with: the store, the platform's timers, the catalogues, and the
// top list its start-up uploads to.
struct MiningEngineParts {
    GameDataController& data;
    Scheduler& scheduler;
    Random& random;
    const Clock& clock;
    CryptaData& crypta;
    MiningData& mining;
    ItemData& items;
    WorkerData& workers;
    CoolerData& coolers;
    GameUpgradeData& lab;
    LeaderboardUpload& leaderboard;
};

// The running game's heart: every act of mining, the worker loop, the price change,
// the periodic save, the crystal progress and the bank's selling. The Game owns the
// one engine; starting it loads the catalogues, computes the mining formula and starts
// the recurring work, destroying it stops all of that.
class MiningEngineController : public RunMemory {
public:
    static constexpr double saveGameStatsRepeatRate = 60;
    // A worker's coin falls at a random moment within this many seconds of its pass.
    static constexpr float maxWorkerDropDelay = 4;
    // Each crystal needs this many percent more sales than the one before.
    static constexpr double crystalStepGrowthPercent = 2.145;

    explicit MiningEngineController(const MiningEngineParts& parts);
    ~MiningEngineController() override;
    MiningEngineController(const MiningEngineController&) = delete;
    MiningEngineController& operator=(const MiningEngineController&) = delete;

    // The start-up's share of the engine; a second call does nothing.
    void Start();
    bool IsStarted() const { return started_; }

    // The crystal progress is what the engine keeps in memory between saves; a reset
    // stops the automatic sale, whose choice the store forgot.
    void SaveRunMemory() override;
    void ResetRunMemory() override { DisableInvokeAutoSale(); }

    // Mining.
    void PlayerMines();
    // One act of mining for the player (0) or a worker; the amount credited.
    double UpdateCryptaAmount(int coinId, int workerId);
    // The bonus chance is in percent against a roll of 0..99: 0.5 wins only on a roll of 0.
    static bool IsBonusPass(double bonusMiningChance, int roll) { return bonusMiningChance > roll; }
    void UpdateMiningFormula();
    void RelunchMiningEngine() { UpdateMiningFormula(); }
    void StartWorkersMining();
    bool IsWorkersMiningRunning() const;
    // One pass of the worker loop: every hired worker mines once, in hiring order.
    void MineWorkersPass();

    // Recurring work.
    void SaveGameStats();
    void StartCryptaPriceChange();

    // Crystal progress: element 0 is the money still to earn until the next crystal,
    // element 1 the current step.
    void SetCrystalEarningData();
    const std::vector<double>& GetCrystalEarningData() const { return crystalEarningData_; }
    void UpdateCrystalEarningData(double earnedAmount);
    void CrystalEarned();

    // Selling and the automatic sale. A sale pays the whole held amount at the current price
    // and commits the money, the held coins, the crystal progress and the passive crystals
    // together; its price is the money earned. A coin not held, Bitcoin, or an amount whose
    // worth is no finite number is not sold and stays held.
    ActionResult SellCryptaById(int cryptaId, ActionMode mode = ActionMode::Execute);
    // Every held coin but Bitcoin, as one sale.
    ActionResult SellAllCrypta(ActionMode mode = ActionMode::Execute);
    void AutoSaleByAnyPrice();
    void AutoSaleByGoodPrice();
    void StartCryptaAutoSale();
    // The player's choice of automatic sale: stored, then the one sale it names started alone.
    // NotSaved, with nothing changed, when the save refuses it.
    ActionResult SetCryptaAutoSale(const AutoSale& autoSale);
    void InvokeAutoSaleAnyPrice();
    void InvokeAutoSaleGoodPrice();
    void DisableInvokeAutoSale();
    bool IsAutoSaleRunning() const;

    // Screens plug in here while they exist and pass nullptr when they go.
    void SetCryptaList(CryptaListView* cryptaList) { cryptaList_ = cryptaList; }
    void SetEmitterController(CoinDropView* emitter) { emitterController_ = emitter; }
    void SetTouch(TouchPoint touch, bool isFingerTouch);
    TouchPoint GetTouch() const { return touch_; }
    bool IsFingerTouch() const { return isFingerTouch_; }
    void UpdateCryptaOnScreen(int cryptaId);
    void DropCoin(double amount, int coinId, int workerId);

    // What the workers mined while the game was away.
    OfflineMining& GetOfflineMining() { return offlineMining_; }

private:
    // The coins among `ids` that a sale would sell, and what they earn together.
    ActionResult Sell(const std::vector<int>& ids, ActionMode mode);
    std::vector<int> SellableCoins(bool onlyRisingPrices) const;
    Routine WorkersMining();
    void DropCoinDelayed(double amount, int coinId, int workerId);
    void InvokeAutoSale(void (MiningEngineController::*sale)());

    MiningEngineParts parts_;
    OfflineMining offlineMining_;
    bool started_ = false;
    std::vector<double> crystalEarningData_;
    CryptaListView* cryptaList_ = nullptr;
    CoinDropView* emitterController_ = nullptr;
    TouchPoint touch_;
    bool isFingerTouch_ = false;
    TaskId workersMining_ = 0;
    TaskId priceChange_ = 0;
    TaskId periodicSave_ = 0;
    TaskId autoSale_ = 0;
    // Delayed coin drops check this before they show anything.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dv
