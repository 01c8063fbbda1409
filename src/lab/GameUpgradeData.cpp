#include "lab/GameUpgradeData.h"

#include <string>

#include "core/Game.h"
#include "core/GameDataController.h"
#include "lab/GameUpgradeTable.h"
#include "lab/SavedLevel.h"
#include "platform/Localization.h"

namespace dv {

void GameUpgradeData::UpdateGameUpgradeListData() {
    if (gameUpgradeList_.size() == gameUpgradeCount) return;
    const std::vector<int> levels = game_.Data().GetGameUpgradeLevelList();
    const Localization& localization = game_.GetLocalization();
    for (int id = 1; id <= gameUpgradeCount; ++id) {
        const GameUpgradeTable::Names& names = GameUpgradeTable::GetNames(id);
        gameUpgradeList_.emplace(id, GameUpgrade(id, std::string(names.key),
                                                 localization.Translate(std::string(names.titleKey)),
                                                 localization.Translate(std::string(names.shortTitleKey)),
                                                 SavedLevel(levels, id, highestLevel), GameUpgradeTable::GetRecords(id)));
    }
}

void GameUpgradeData::UpdateGameUpgradeListLevel() {
    const std::vector<int> levels = game_.Data().GetGameUpgradeLevelList();
    for (auto& [id, upgrade] : gameUpgradeList_) upgrade.UpdateLevel(SavedLevel(levels, id, highestLevel));
}

void GameUpgradeData::TranslateCoolerUpgradeList() {
    const Localization& localization = game_.GetLocalization();
    for (auto& [id, upgrade] : gameUpgradeList_) {
        const GameUpgradeTable::Names& names = GameUpgradeTable::GetNames(id);
        upgrade.UpdateTitle(localization.Translate(std::string(names.titleKey)));
        upgrade.UpdateShortTitle(localization.Translate(std::string(names.shortTitleKey)));
    }
}

}  // namespace dv
