/*
 * Takes over a cooler's texts and level records by move and looks a record up by its level.
 */
#include "coolers/Cooler.h"

namespace dv {

Cooler::Cooler(int indexData, std::string coolerKey, std::string coolerTitle, std::string coolerEffect,
               int coolerLevel, std::map<int, CoolerUpgradeData> upgradeData)
    : key_(std::move(coolerKey)),
      title_(std::move(coolerTitle)),
      effect_(std::move(coolerEffect)),
      index_(indexData),
      level_(coolerLevel),
      upgrade_(std::move(upgradeData)) {}

const CoolerUpgradeData& Cooler::GetUpgradeRecord(int level) const {
    // A level without a record gives this shared empty one; being static, it outlives the call, so
    // the returned reference stays valid.
    static const CoolerUpgradeData none{};
    const auto found = upgrade_.find(level);
    return found == upgrade_.end() ? none : found->second;
}

}  // namespace dv
