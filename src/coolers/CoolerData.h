#pragma once

#include <map>
#include <vector>

#include "coolers/Cooler.h"
#include "core/LevelledCatalogue.h"

namespace dv {

class GameDataController;

// The cooler catalogue: nine coolers keyed 1..9, each with its saved level. Loaded first of
// all catalogues at start-up; levels survive resets.
class CoolerData {
public:
    static constexpr int coolerCount = 9;
    // The highest level a cooler can be raised to; its last record only shows the next value.
    static constexpr int highestLevel = 80;
    // The two coolers whose value is a factor on the prices of a shop, 0 meaning prices as they are.
    static constexpr int kCheapWorkers = 5;
    static constexpr int kCheapItems = 7;

    CoolerData(const GameDataController& data, const Localization& localization);

    // Adds the nine coolers with their saved levels; a second call adds nothing.
    void UpdateCoolerUpgradeListData();
    const std::map<int, Cooler>& GetCoolerList() const { return catalogue_.List(); }
    // The cooler with that id (1..9).
    const Cooler& GetCooler(int id) const { return catalogue_.Get(id); }
    static std::vector<int> GetDefaultCoolerUpgradeLevelList() { return std::vector<int>(coolerCount, 1); }
    // Reloads every cooler's level from the save.
    void UpdateCoolerUpgradeListLevel();
    // Re-translates every title and effect in the current language.
    void TranslateCoolerUpgradeList() { catalogue_.Translate(); }

private:
    const GameDataController& data_;
    LevelledCatalogue<Cooler> catalogue_;
};

}  // namespace dv
