#pragma once

#include <map>
#include <vector>

#include "lab/GameUpgrade.h"

namespace dv {

class Game;

// The lab catalogue: nine upgrades keyed 1..9, each with its saved level. Built once at
// start-up, after the coolers and before the items; levels survive resets.
class GameUpgradeData {
public:
    static constexpr int gameUpgradeCount = 9;
    static constexpr int highestLevel = 45;

    explicit GameUpgradeData(Game& game) : game_(game) {}

    // Adds the nine upgrades with their saved levels; a second call adds nothing.
    void UpdateGameUpgradeListData();
    // Every upgrade, keyed by id.
    const std::map<int, GameUpgrade>& GetDefaultGameUpgradeList() const { return gameUpgradeList_; }
    // The upgrade with that id (1..9).
    const GameUpgrade& GetGameUpgrade(int id) const { return gameUpgradeList_.at(id); }
    static std::vector<int> GetDefaultGameUpgradeLevelList() { return std::vector<int>(gameUpgradeCount, 1); }
    // Reloads every upgrade's level from the save.
    void UpdateGameUpgradeListLevel();
    // Re-translates every title and short title in the current language.
    void TranslateCoolerUpgradeList();

private:
    Game& game_;
    std::map<int, GameUpgrade> gameUpgradeList_;
};

}  // namespace dv
