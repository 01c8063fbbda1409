#pragma once

#include <utility>
#include <vector>

#include "core/ActionResult.h"

namespace dv {

class Clock;
class CryptaData;
class GameDataController;
class GameUpgradeData;
class ItemData;
class MiningData;

// What the offline earnings are computed from.
struct OfflineMiningParts {
    GameDataController& data;
    const Clock& clock;
    CryptaData& crypta;
    const ItemData& items;
    const MiningData& mining;
    const GameUpgradeData& lab;
};

// Coin id and amount, in the order the coins were first found.
using OfflineAmounts = std::vector<std::pair<int, double>>;

// The offline-earnings panel: fills its rows from the amounts and shows itself.
class OfflineMiningView {
public:
    virtual ~OfflineMiningView() = default;
    virtual void ShowOfflineMining(const OfflineAmounts& amounts) = 0;
};

// What the hired workers mined while the game was closed or in the background: the
// expected yield of the passes in that time, without empty draws and bonus passes.
// The player takes it once, or doubled through a rewarded video.
class OfflineMining {
public:
    // Less time away than this earns nothing.
    static constexpr double minOfflineSeconds = 10;

    explicit OfflineMining(const OfflineMiningParts& parts) : parts_(parts) {}

    // Recomputes the amounts since "lastplayedtime"; when there are any and a panel is
    // registered, the panel shows them. True when there are any.
    bool CalculateOfflineMining();
    const OfflineAmounts& GetOfflineMinedCryptaList() const { return offlineMinedCryptaList_; }
    // Taking the earnings: the coins, the end of the time away and the held amounts saved
    // together. Unavailable when nothing is offered; NotSaved leaves them offered.
    ActionResult CollectOfflineCoinsWithoutDouble(ActionMode mode = ActionMode::Execute);
    // What the doubling video pays when it completes, for the amounts it was handed.
    ActionResult CollectOfflineCoinsDoubled(const OfflineAmounts& amounts);

    void SetPanel(OfflineMiningView* panel) { panel_ = panel; }

    // Whole passes in that many seconds at that interval: single precision, a half to even.
    static double OfflinePasses(double seconds, double workerSpeedMilliseconds);

private:
    ActionResult Credit(const OfflineAmounts& amounts, double factor, ActionMode mode);
    void AddAmount(int cryptaId, double amount);
    double SecondsAway() const;
    double WorkerSpeedMilliseconds();

    OfflineMiningParts parts_;
    OfflineAmounts offlineMinedCryptaList_;
    OfflineMiningView* panel_ = nullptr;
};

}  // namespace dv
