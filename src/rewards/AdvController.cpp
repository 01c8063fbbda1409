#include "rewards/AdvController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "batteries/BatteryUpgrade.h"
#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/MoneyView.h"
#include "core/TimedJob.h"
#include "items/InsertedItems.h"
#include "market/CryptaData.h"
#include "mining/BoostMode.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ads/AdProvider.h"
#include "rewards/AdGiftZone.h"

namespace dv {

namespace {

// Whole seconds from a stored time to now; nothing when none is stored.
std::optional<long long> SecondsSince(const std::string& stored, DateTime now) {
    const std::optional<DateTime> then = ParseDateTimeText(stored);
    if (!then) return std::nullopt;
    return static_cast<long long>(std::floor(SecondsBetween(*then, now)));
}

}  // namespace

AdvController::~AdvController() { StopDropGift(); }

void AdvController::PlayDoubleMiningAdv(const OfflineAmounts& newOfflineMinedCryptaList,
                                        const AdvRequester& requester) {
    offlineMinedCryptaList_ = &newOfflineMinedCryptaList;
    ShowRewarded(&AdvController::ShowRewardPopupDoubleMining, requester);
}

void AdvController::PlayBoostModeAdv(const AdvRequester& requester) {
    ShowRewarded(&AdvController::EnableBoostMode, requester);
}

void AdvController::PlayAdWatchPoint(const AdvRequester& requester) {
    ShowRewarded(&AdvController::ShowRewardPopupAdWatchPoint, requester);
}

void AdvController::PlayInstantRemoveAdv(int itemLevel, const AdvRequester& requester) {
    itemLevel_ = itemLevel;
    ShowRewarded(&AdvController::InstantRemoveFinished, requester);
}

void AdvController::PlayInstantUpgradeAdv(int batteryLevel, const AdvRequester& requester) {
    batteryLevel_ = batteryLevel;
    ShowRewarded(&AdvController::InstantUpgradeFinished, requester);
}

void AdvController::PlayAdForDiscount(std::function<void()> rewardSuccessData, const AdvRequester& requester) {
    rewardSuccess_ = std::move(rewardSuccessData);
    ShowRewarded(&AdvController::GiveRewardSuccess, requester);
}

// The report comes after the video closes; by then the screen may have been left. Screens
// go before the game, so a requester still there means this object is too.
void AdvController::ShowRewarded(Handler handler, const AdvRequester& requester) {
    if (!ads_) return;
    ads_->ShowRewarded([this, handler, alive = requester.Watch()](bool completed) {
        if (alive.expired()) return;
        (this->*handler)(completed);
    });
}

// The coin list shows held amounts only as they change, so the credited coins are redrawn.
AdvReward AdvController::ShowRewardPopupDoubleMining(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!offlineMinedCryptaList_ || offlineMinedCryptaList_->empty()) return {AdvOutcome::NothingOwed, {}};
    const OfflineAmounts amounts = *offlineMinedCryptaList_;
    if (!engine_.GetOfflineMining().CollectOfflineCoinsDoubled(amounts).IsDone()) return {AdvOutcome::NotSaved, {}};
    AdvReward reward{AdvOutcome::Paid, {}};
    for (const auto& [coinId, amount] : amounts) {
        engine_.UpdateCryptaOnScreen(coinId);
        reward.rows.push_back({RewardRow::Kind::Coin, amount * doubledMining, coinId, {}});
    }
    if (rewardPopup_) rewardPopup_->ShowRewards(reward);
    return reward;
}

AdvReward AdvController::EnableBoostMode(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    boost_.StartBoostMode();
    if (boostButton_) boostButton_->ShowBoostStarted();
    return {AdvOutcome::Paid, {}};
}

// The zone's counter and claim buttons follow the new points.
AdvReward AdvController::ShowRewardPopupAdWatchPoint(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!adGiftZone_.EarnWatchPoint().IsDone()) return {AdvOutcome::NotSaved, {}};
    const AdvReward reward{AdvOutcome::Paid, {{RewardRow::Kind::AdWatchPoint, 1, 0, {}}}};
    if (adGiftsView_) adGiftsView_->DrawGiftsData();
    if (rewardPopup_) rewardPopup_->ShowRewards(reward);
    return reward;
}

ActionResult AdvController::ClaimGift(const AdGift& adGift, int positionId) {
    const GiftClaim claim = adGiftZone_.ClaimGift(adGift, positionId);
    if (!claim.result.IsDone()) return claim.result;
    if (adGiftsView_) adGiftsView_->DrawGiftsData();
    const AdvReward reward{AdvOutcome::Paid,
                           {{RewardRow::Kind::AdGift, claim.gift.value, claim.gift.cryptaIndex, claim.gift.logo}}};
    if (rewardPopup_) rewardPopup_->ShowRewards(reward);
    return claim.result;
}

AdvReward AdvController::InstantRemoveFinished(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!insertedItems_.RemoveInstantly(itemLevel_).IsDone()) return {AdvOutcome::NothingOwed, {}};
    if (insertedItemList_) insertedItemList_->DrawInsertedItemList();
    return {AdvOutcome::Paid, {}};
}

// A refused save hastens nothing, so it pays nothing either.
AdvReward AdvController::InstantUpgradeFinished(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!batteries_.UpgradeInstantly(batteryLevel_).IsDone()) return {AdvOutcome::NothingOwed, {}};
    if (batteryList_) batteryList_->DrawBatteryList();
    return {AdvOutcome::Paid, {}};
}

// The discount is paid once, and never after a skip: a second report finds nothing owed.
AdvReward AdvController::GiveRewardSuccess(bool completed) {
    std::function<void()> pay = std::exchange(rewardSuccess_, nullptr);
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!pay) return {AdvOutcome::NothingOwed, {}};
    pay();
    return {AdvOutcome::Paid, {}};
}

void AdvController::Start() {
    freeCryptaLogoIndex_ = 1;
    for (const auto& [coinId, mined] : parts_.mining.GetMiningCoinsList())
        if (mined) freeCryptaLogoIndex_ = std::max(freeCryptaLogoIndex_, coinId);
}

void AdvController::PlayFreeMoneyAdv(double newFreeMoneyAmount, const AdvRequester& requester) {
    freeMoneyAmount_ = newFreeMoneyAmount;
    ShowRewarded(&AdvController::ShowRewardPopupFreeMoney, requester);
}

void AdvController::PlayFreeEnergyAdv(double newFreeEnergyAmount, const AdvRequester& requester) {
    freeEnergyAmount_ = newFreeEnergyAmount;
    ShowRewarded(&AdvController::ShowRewardPopupFreeEnergy, requester);
}

void AdvController::PlayRandomGiftAdv(const AdvRequester& requester) {
    ShowRewarded(&AdvController::ShowRewardPopupRandomReward, requester);
}

void AdvController::PlayDroppingGiftAdv(const AdvRequester& requester) { PlayRandomGiftAdv(requester); }

void AdvController::PlayInterstitialItemPurchased() {
    if (ads_) ads_->ShowInterstitial();
}

AdvReward AdvController::ShowRewardPopupFreeMoney(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    return Pay({{RewardRow::Kind::Money, freeMoneyAmount_, 0, {}}});
}

AdvReward AdvController::ShowRewardPopupFreeEnergy(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    return Pay({{RewardRow::Kind::Energy, freeEnergyAmount_, 0, {}}});
}

AdvReward AdvController::ShowRewardPopupRandomReward(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    return Pay({RandomRewardRow()});
}

AdvReward AdvController::ShowRewardPopup(const std::string& kind) {
    static const std::map<std::string, Handler> kinds{
        {"doublemining", &AdvController::ShowRewardPopupDoubleMining},
        {"free_money", &AdvController::ShowRewardPopupFreeMoney},
        {"free_energy", &AdvController::ShowRewardPopupFreeEnergy},
        {"ad_watch_point", &AdvController::ShowRewardPopupAdWatchPoint},
    };
    if (kind == "freecrypta") return Pay({CoinRewardRow()});
    const auto found = kinds.find(kind);
    return found == kinds.end() ? Pay({RandomRewardRow()}) : (this->*found->second)(true);
}

AdvReward AdvController::GiveFreeGift() {
    if (!IsFreeGiftDue()) return {AdvOutcome::NothingOwed, {}};
    GameDataController& data = parts_.data;
    const DateTime now = parts_.clock.Now();
    return Pay({RandomRewardRow()}, [&data, now] { data.SetFreeGiftLastRequstTime(now); });
}

long long AdvController::SecondsSinceFreeGift() const {
    return SecondsSince(parts_.data.GetFreeGiftLastRequestTime(), parts_.clock.Now()).value_or(disableFreeGiftTime);
}

bool AdvController::IsFreeGiftDue() const { return SecondsSinceFreeGift() >= disableFreeGiftTime; }

std::string AdvController::FreeGiftCountdownText() const {
    const long long left = disableFreeGiftTime - 1 - SecondsSinceFreeGift();
    return timedjob::CountdownText(static_cast<double>(std::clamp<long long>(left, 0, disableFreeGiftTime - 1)));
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
    if (!saved) {
        Credit(rows, -1);
        if (MoneyView* view = data.GetInterfaceController()) view->UpdateMoneyLabel();
        return {AdvOutcome::NotSaved, {}};
    }
    AdvReward reward{AdvOutcome::Paid, std::move(rows)};
    ShowPaid(reward);
    return reward;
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

void AdvController::ShowPaid(const AdvReward& reward) {
    for (const RewardRow& row : reward.rows) {
        if (row.kind == RewardRow::Kind::Coin) engine_.UpdateCryptaOnScreen(row.coinId);
        if (row.kind != RewardRow::Kind::Energy) continue;
        if (MoneyView* view = parts_.data.GetInterfaceController()) view->UpdateCrystalsLabel();
    }
    if (rewardPopup_) rewardPopup_->ShowRewards(reward);
}

// A stored interval below a second would drop a gift every frame: it reads as the default.
int AdvController::DropInterval() const {
    const int interval = parts_.data.GetDropGiftRepeatInterval();
    return interval >= 1 ? interval : defaultDropInterval;
}

// Only the main screen has a falling gift; elsewhere the schedule waits for it to start.
void AdvController::CheckGiftDroppingTime() {
    if (!droppingGift_) return;
    const std::optional<long long> elapsed = SecondsSince(parts_.data.GetGiftDropLastTime(), parts_.clock.Now());
    if (!elapsed) return;
    const long long interval = DropInterval();
    if (*elapsed >= interval) {
        DropNow();
        return;
    }
    DropAfter(static_cast<double>(interval - *elapsed));
}

void AdvController::ScheduleNewGiftDrop() { DropAfter(DropInterval()); }

void AdvController::StopDropGift() {
    parts_.scheduler.Cancel(dropWait_);
    dropWait_ = 0;
}

void AdvController::EnableGiftDrop() {
    GameDataController& data = parts_.data;
    data.Commit([&data] { data.SetGiftDropLastTimeAsNow(); });
    CheckGiftDroppingTime();
}

void AdvController::DropAfter(double seconds) {
    StopDropGift();
    dropWait_ = parts_.scheduler.After(seconds, [this] { DropNow(); });
}

void AdvController::DropNow() {
    if (droppingGift_) droppingGift_->DropGift();
    PrepareNewGift();
}

// A refused save keeps the older time: the next start of the main screen drops at once.
void AdvController::PrepareNewGift() {
    GameDataController& data = parts_.data;
    data.Commit([&data] { data.SetGiftDropLastTimeAsNow(); });
    ScheduleNewGiftDrop();
}

}  // namespace dv
