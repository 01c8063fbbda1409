#pragma once

#include <map>
#include <vector>

#include "core/LevelledCatalogue.h"
#include "lab/GameUpgrade.h"

namespace dv {

class GameDataController;

// The lab catalogue: nine upgrades keyed 1..9, each with its saved level. Loaded at start-up
// after the coolers and before the items; levels survive resets.
class GameUpgradeData {
public:
    static constexpr int gameUpgradeCount = 9;
    static constexpr int highestLevel = 45;
    // The upgrades a reset grants from: money, the workers' item, and how many workers.
    static constexpr int kStartingMoney = 1;
    static constexpr int kStartingItem = 2;
    static constexpr int kStartingWorkersAmount = 3;
    // The worker interval, the item price factor, and the four that raise mining.
    static constexpr int kWorkerSpeed = 4;
    static constexpr int kItemPrice = 5;
    static constexpr int kExtraClickMining = 6;
    static constexpr int kBonusCryptaChance = 7;
    static constexpr int kBonusCryptaAmount = 8;
    static constexpr int kBitcoinGrowth = 9;

    GameUpgradeData(const GameDataController& data, const Localization& localization);

    // Adds the nine upgrades with their saved levels; a second call adds nothing.
    void UpdateGameUpgradeListData();
    // Every upgrade, keyed by id.
    const std::map<int, GameUpgrade>& GetDefaultGameUpgradeList() const { return catalogue_.List(); }
    // The upgrade with that id (1..9).
    const GameUpgrade& GetGameUpgrade(int id) const { return catalogue_.Get(id); }
    static std::vector<int> GetDefaultGameUpgradeLevelList() { return std::vector<int>(gameUpgradeCount, 1); }
    // Reloads every upgrade's level from the save.
    void UpdateGameUpgradeListLevel();
    // Re-translates every title and short title in the current language.
    void TranslateGameUpgradeList() { catalogue_.Translate(); }

private:
    const GameDataController& data_;
    LevelledCatalogue<GameUpgrade> catalogue_;
};

}  // namespace dv
