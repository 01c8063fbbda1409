#include "mining/OfflineMining.h"

#include <algorithm>
#include <cmath>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "platform/Clock.h"

namespace dv {

namespace {

constexpr int kLabWorkerSpeed = 4;
constexpr double kDoubled = 2;

}  // namespace

double OfflineMining::OfflinePasses(double seconds, double workerSpeedMilliseconds) {
    // nearbyint follows the default rounding mode, which sends a half to the even neighbour.
    return std::nearbyint(static_cast<float>(seconds * 1000 / workerSpeedMilliseconds));
}

// A lab level without a record reads as 0 ms; the workers then go at the engine's pace
// instead of earning without end.
double OfflineMining::WorkerSpeedMilliseconds() {
    const double speed = parts_.lab.GetGameUpgrade(kLabWorkerSpeed).GetCurrentUpgradeData().amount;
    return speed > 0 ? speed : parts_.mining.GetWorkerMiningTime() * 1000.0;
}

// While earnings are pending they owe exactly the time away not yet paid; the time played
// live since then is not counted again.
double OfflineMining::SecondsAway() const {
    const GameDataController& data = parts_.data;
    if (!data.IsOfflineMiningCollected()) return data.GetSecondsAwayUnpaid();
    const auto lastPlayed = ParseDateTimeText(data.GetLastPlayedTime());
    return lastPlayed ? SecondsBetween(*lastPlayed, parts_.clock.Now()) : 0;
}

bool OfflineMining::CalculateOfflineMining() {
    offlineMinedCryptaList_.clear();
    GameDataController& data = parts_.data;
    const int workers = data.GetWorkersAmount();
    if (workers < 1) return false;
    const double seconds = SecondsAway();
    if (seconds < minOfflineSeconds) return false;
    const double passes = OfflinePasses(seconds, WorkerSpeedMilliseconds());
    const std::vector<int> selected = data.GetItemSelectedByWorkersList();
    const ItemData& items = parts_.items;
    CryptaData& crypta = parts_.crypta;
    for (int workerId = 1; workerId <= workers && workerId < static_cast<int>(selected.size()); ++workerId) {
        const Item* item = items.GetItem(selected[workerId]);
        if (!item) continue;
        for (const CoinWeight& entry : item->GetMiningCoins()) {
            const Crypta* coin = crypta.FindCoinData(entry.cryptaId);
            if (coin) AddAmount(entry.cryptaId, passes / 100 * entry.weight * coin->GetWorkerMining());
        }
    }
    if (offlineMinedCryptaList_.empty()) return false;
    if (panel_) panel_->ShowOfflineMining(offlineMinedCryptaList_);
    return true;
}

void OfflineMining::AddAmount(int cryptaId, double amount) {
    auto it = std::find_if(offlineMinedCryptaList_.begin(), offlineMinedCryptaList_.end(),
                           [cryptaId](const auto& entry) { return entry.first == cryptaId; });
    if (it == offlineMinedCryptaList_.end())
        offlineMinedCryptaList_.emplace_back(cryptaId, amount);
    else
        it->second += amount;
}

// Taken amounts are gone from the list, so a second press cannot pay them again.
ActionResult OfflineMining::CollectOfflineCoinsWithoutDouble(ActionMode mode) {
    const ActionResult result = Credit(offlineMinedCryptaList_, 1, mode);
    if (result.IsDone() && mode == ActionMode::Execute) offlineMinedCryptaList_.clear();
    return result;
}

ActionResult OfflineMining::CollectOfflineCoinsDoubled(const OfflineAmounts& amounts) {
    const ActionResult result = Credit(amounts, kDoubled, ActionMode::Execute);
    if (result.IsDone()) offlineMinedCryptaList_.clear();
    return result;
}

// Taking the earnings ends the time away: from now on the saves move its start along.
// The coins are saved with it, or a crash before the next save would lose the whole period.
ActionResult OfflineMining::Credit(const OfflineAmounts& amounts, double factor, ActionMode mode) {
    if (amounts.empty()) return {ActionOutcome::Unavailable, 0};
    if (mode == ActionMode::Test) return {ActionOutcome::Done, 0};
    CryptaData& crypta = parts_.crypta;
    GameDataController& data = parts_.data;
    const bool wasCollected = data.IsOfflineMiningCollected();
    const double owed = data.GetSecondsAwayUnpaid();
    const bool saved = data.Commit([&] {
        for (const auto& [cryptaId, amount] : amounts) crypta.UpdateCryptaAmount(cryptaId, amount * factor);
        crypta.SaveCryptaMiningData();
        data.SetIsOfflineMiningCollected(true);
        data.SetLastPlayedTime();
    });
    if (saved) return {ActionOutcome::Done, 0};
    for (const auto& [cryptaId, amount] : amounts) crypta.UpdateCryptaAmount(cryptaId, -amount * factor);
    if (!wasCollected) data.AddTimeAway(owed);
    return {ActionOutcome::NotSaved, 0};
}

}  // namespace dv
