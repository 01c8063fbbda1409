#include "rewards/AdvController.h"

#include <algorithm>

#include "core/GameDataController.h"
#include "core/MoneyView.h"
#include "market/CryptaData.h"
#include "mining/MiningEngineController.h"
#include "platform/Random.h"
#include "rewards/AdGiftZone.h"

namespace dv {

AdvReward AdvController::PayFreeMoney() { return Pay({{RewardRow::Kind::Money, freeMoneyAmount_, 0, {}}}); }

AdvReward AdvController::PayFreeEnergy() { return Pay({{RewardRow::Kind::Energy, freeEnergyAmount_, 0, {}}}); }

AdvReward AdvController::PayRandomReward() { return Pay({RandomRewardRow()}); }

AdvReward AdvController::PayFreeCoin() { return Pay({CoinRewardRow()}); }

ActionResult AdvController::ClaimGift(const AdGift& adGift, int positionId) {
    const GiftClaim claim = adGiftZone_.ClaimGift(adGift, positionId);
    const ActionResult& result = claim;
    if (!result.IsDone()) return result;
    if (adGiftsView_) adGiftsView_->DrawGiftsData();
    ShowPaid({result, {{RewardRow::Kind::AdGift, claim.value.value, claim.value.cryptaIndex, claim.value.logo}}});
    return result;
}

double AdvController::MoneyOfferAmount() const {
    return std::max(parts_.data.GetPlayerMoney() / 100 * moneyOfferShare, minMoneyOffer);
}

double AdvController::EnergyOfferAmount() const {
    const double share = parts_.data.GetPlayerActiveCrystals() / 100;
    return share < energyShareTest ? minRandomEnergy : share;
}

// The draw happens as the reward is paid, from the state of that moment.
RewardRow AdvController::RandomRewardRow() {
    const int roll = parts_.random.Range(0, 99);
    if (roll < energyChance) return {RewardRow::Kind::Energy, EnergyOfferAmount(), 0, {}};
    if (roll < moneyChance)
        return {RewardRow::Kind::Money, std::max(parts_.data.GetPlayerMoney() / 100, minRandomMoney), 0, {}};
    return CoinRewardRow();
}

RewardRow AdvController::CoinRewardRow() {
    const Crypta* coin = parts_.crypta.FindCoinData(freeCryptaLogoIndex_);
    const double taps = coin ? coin->GetPlayerMining() : 0;
    return {RewardRow::Kind::Coin, std::max(rewardMultiplicator * taps, minRandomCoins), freeCryptaLogoIndex_, {}};
}

// Held coins live in memory until a save: they go into this one, and come out again when
// it is refused, so a refused save pays nothing anywhere.
AdvReward AdvController::Pay(std::vector<RewardRow> rows, const std::function<void()>& alsoStore) {
    GameDataController& data = parts_.data;
    const bool saved = data.Commit([&] {
        Credit(rows, 1);
        parts_.crypta.SaveCryptaMiningData();
        if (alsoStore) alsoStore();
    });
    if (saved) return {ActionResult{}, std::move(rows)};
    Credit(rows, -1);
    if (MoneyView* view = data.GetInterfaceController()) view->UpdateMoneyLabel();
    return ActionResult{ActionOutcome::NotSaved};
}

// Coins are credited in memory both ways; money and crystals only forwards, since a
// refused save puts them back itself.
void AdvController::Credit(const std::vector<RewardRow>& rows, double sign) {
    GameDataController& data = parts_.data;
    for (const RewardRow& row : rows) {
        if (row.kind == RewardRow::Kind::Coin) parts_.crypta.UpdateCryptaAmount(row.coinId, sign * row.amount);
        if (sign < 0) continue;
        if (row.kind == RewardRow::Kind::Money) data.UpdatePlayerMoneyBy(row.amount);
        if (row.kind == RewardRow::Kind::Energy) data.UpdatePlayerActiveCrystalsBy(row.amount);
    }
}

// The coin list shows held amounts only as they change, so the credited coins are redrawn.
void AdvController::ShowPaid(const AdvReward& reward) {
    for (const RewardRow& row : reward.value) {
        if (row.kind == RewardRow::Kind::Coin) engine_.UpdateCryptaOnScreen(row.coinId);
        if (row.kind != RewardRow::Kind::Energy) continue;
        if (MoneyView* view = parts_.data.GetInterfaceController()) view->UpdateCrystalsLabel();
    }
    if (rewardPopup_) rewardPopup_->ShowRewards(reward);
}

}  // namespace dv
