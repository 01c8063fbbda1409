#pragma once

#include <map>
#include <vector>

#include "coolers/Cooler.h"

namespace dv {

class Game;

// The cooler catalogue: nine coolers keyed 1..9, each with its saved level. Built once at
// start-up, first of all catalogues; levels survive resets.
class CoolerData {
public:
    static constexpr int coolerCount = 9;
    // The highest level a cooler can be raised to; its last record only shows the next value.
    static constexpr int highestLevel = 80;

    explicit CoolerData(Game& game) : game_(game) {}

    // Adds the nine coolers with their saved levels; a second call adds nothing.
    void UpdateCoolerUpgradeListData();
    const std::map<int, Cooler>& GetCoolerList() const { return coolerList_; }
    // The cooler with that id (1..9).
    const Cooler& GetCooler(int id) const { return coolerList_.at(id); }
    static std::vector<int> GetDefaultCoolerUpgradeLevelList() { return std::vector<int>(coolerCount, 1); }
    // Reloads every cooler's level from the save.
    void UpdateCoolerUpgradeListLevel();
    // Re-translates every title and effect in the current language.
    void TranslateCoolerUpgradeList();

private:
    Game& game_;
    std::map<int, Cooler> coolerList_;
};

}  // namespace dv
