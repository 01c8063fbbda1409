/*
 * Sells one upgrade level at a time: it checks id, level and crystals, commits level and payment
 * together, then refreshes the catalogue and runs the matching recalculation. Each refusal returns
 * before anything is changed.
 */
#include "lab/LabPurchase.h"

#include "core/GameDataController.h"
#include "lab/GameUpgradeData.h"
#include "lab/LabRecalculation.h"

namespace dv {

namespace {

// Which recomputation each upgrade's new level asks for.
struct Effect {
    int id;
    void (LabRecalculation::*recalculate)();
};
// Ids 1 to 3 have no entry, so BringIntoForce does nothing for them.
constexpr Effect kEffects[] = {
    {GameUpgradeData::kWorkerSpeed, &LabRecalculation::RecalculateWorkerMiningTime},
    {GameUpgradeData::kItemPrice, &LabRecalculation::UpdateItemsListDataPrice},
    {GameUpgradeData::kExtraClickMining, &LabRecalculation::RecalculateMiningAmounts},
    {GameUpgradeData::kBonusCryptaChance, &LabRecalculation::RecalculateBonusMiningChance},
    {GameUpgradeData::kBonusCryptaAmount, &LabRecalculation::RecalculateMiningAmounts},
    {GameUpgradeData::kBitcoinGrowth, &LabRecalculation::RecalculateMiningAmounts},
};

}  // namespace

ActionResult LabPurchase::BuyUpgrade(int id, ActionMode mode) {
    if (id < 1 || id > GameUpgradeData::gameUpgradeCount) return {ActionOutcome::Unavailable, 0};
    const GameUpgrade& upgrade = lab_.GetGameUpgrade(id);
    const int level = upgrade.GetLevel();
    if (level >= upgrade.GetMaxUpgradeLevel()) return {ActionOutcome::MaximumReached, 0};
    const double price = upgrade.GetUpgradePrice(level);
    const ActionResult paying = ActionResult::Paying(price, data_.GetPlayerActiveCrystals(), Currency::Crystals);
    // Test mode stops here with the same verdict and price a real purchase would get; the rows use
    // it to choose their button.
    if (!paying.IsDone() || mode == ActionMode::Test) return paying;
    GameDataController& data = data_;
    // Level and payment share one commit, so they are saved as a unit.
    const bool saved = data.Commit([&] {
        data.SetGameUpgradeLevel(id, level + 1);
        data.UpdatePlayerActiveCrystalsBy(-price);
    });
    if (!saved) return {ActionOutcome::NotSaved, price};
    // Comes before the recalculation, which must find the new level in the catalogue.
    lab_.UpdateGameUpgradeListLevel();
    BringIntoForce(id);
    return {ActionOutcome::Done, price};
}

void LabPurchase::BringIntoForce(int id) {
    for (const Effect& effect : kEffects)
        if (effect.id == id) (recalculation_.*effect.recalculate)();
}

}  // namespace dv
