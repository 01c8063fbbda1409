/*
 * Stores one upgrade's texts, saved level and level records, and looks a record up by its level.
 */
#include "lab/GameUpgrade.h"

namespace dv {

GameUpgrade::GameUpgrade(int gameUpgradeIndex, std::string gameUpgradeKey, std::string gameUpgradeTitle,
                         std::string gameUpgradeShortTitle, int gameUpgradeLevel,
                         std::map<int, UpgradeData> upgradeDataData)
    : key_(std::move(gameUpgradeKey)),
      title_(std::move(gameUpgradeTitle)),
      shortTitle_(std::move(gameUpgradeShortTitle)),
      level_(gameUpgradeLevel),
      index_(gameUpgradeIndex),
      upgradeData_(std::move(upgradeDataData)) {}

const UpgradeData& GameUpgrade::GetUpgradeData(int level) const {
    // Static, so the reference returned for a level with no record, such as 0, outlives the call;
    // its amount and price are 0.
    static const UpgradeData none{};
    const auto found = upgradeData_.find(level);
    return found == upgradeData_.end() ? none : found->second;
}

}  // namespace dv
