#include "coolers/CoolerData.h"

#include <string>

#include "coolers/CoolerTable.h"
#include "core/Game.h"
#include "core/GameDataController.h"
#include "lab/SavedLevel.h"
#include "platform/Localization.h"

namespace dv {

void CoolerData::UpdateCoolerUpgradeListData() {
    if (coolerList_.size() == coolerCount) return;
    const std::vector<int> levels = game_.Data().GetCoolerUpgradeLevelList();
    const Localization& localization = game_.GetLocalization();
    for (int id = 1; id <= coolerCount; ++id) {
        const CoolerTable::Names& names = CoolerTable::GetNames(id);
        coolerList_.emplace(id, Cooler(id, std::string(names.key), localization.Translate(std::string(names.titleKey)),
                                       localization.Translate(std::string(names.effectKey)),
                                       SavedLevel(levels, id, highestLevel), CoolerTable::GetRecords(id)));
    }
}

void CoolerData::UpdateCoolerUpgradeListLevel() {
    const std::vector<int> levels = game_.Data().GetCoolerUpgradeLevelList();
    for (auto& [id, cooler] : coolerList_) cooler.UpdateLevel(SavedLevel(levels, id, highestLevel));
}

void CoolerData::TranslateCoolerUpgradeList() {
    const Localization& localization = game_.GetLocalization();
    for (auto& [id, cooler] : coolerList_) {
        const CoolerTable::Names& names = CoolerTable::GetNames(id);
        cooler.UpdateTitle(localization.Translate(std::string(names.titleKey)));
        cooler.UpdateEffect(localization.Translate(std::string(names.effectKey)));
    }
}

}  // namespace dv
