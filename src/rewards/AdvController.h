#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ActionResult.h"
#include "mining/OfflineMining.h"
#include "platform/Scheduler.h"

namespace dv {

class AdGiftZone;
class AdProvider;
class BatteryUpgrade;
class BoostMode;
class Clock;
class CryptaData;
class GameDataController;
class MiningData;
struct AdGift;
class InsertedItems;
class MiningEngineController;
class Random;

// One row of the reward popup: what one part of a reward paid.
struct RewardRow {
    enum class Kind { Coin, Money, Energy, AdWatchPoint, AdGift };
    Kind kind = Kind::Coin;
    double amount = 0;
    // Coin rows: the coin paid.
    int coinId = 0;
    // Ad-gift rows: the gift's own picture.
    std::string logo;

    bool operator==(const RewardRow&) const = default;
};

// What a video's report paid, one row each, in the order the popup lists them. Not
// watched: skipped or closed before its end; unavailable: nothing of this kind was waiting
// to be paid; not saved: the save refused it, so nothing was paid.
using AdvReward = ActionResultOf<std::vector<RewardRow>>;

// The reward popup of the screen shown: lists what a video has just paid.
class RewardPopupView {
public:
    virtual ~RewardPopupView() = default;
    virtual void ShowRewards(const AdvReward& reward) = 0;
};

// The boost button of the screen shown, told that a boost has just started.
class BoostButtonView {
public:
    virtual ~BoostButtonView() = default;
    virtual void ShowBoostStarted() = 0;
};

// The gift zone of the screen shown, redrawn when the points change.
class AdGiftsView {
public:
    virtual ~AdGiftsView() = default;
    virtual void DrawGiftsData() = 0;
};

// The slots of the player's items on the screen shown, redrawn after a video hastened a removal.
class InsertedItemListView {
public:
    virtual ~InsertedItemListView() = default;
    virtual void DrawInsertedItemList() = 0;
};

// The battery upgrade list of the screen shown, redrawn after a video hastened an upgrade.
class BatteryListView {
public:
    virtual ~BatteryListView() = default;
    virtual void DrawBatteryList() = 0;
};

// The falling gift of the main screen, told when the next gift is due.
class DroppingGiftView {
public:
    virtual ~DroppingGiftView() = default;
    virtual void DropGift() = 0;
};

// What the controller works with, handed out by the composition root.
struct AdvParts {
    // Null: no video is ever available.
    AdProvider* ads;
    GameDataController& data;
    const Clock& clock;
    Random& random;
    Scheduler& scheduler;
    CryptaData& crypta;
    MiningData& mining;
    MiningEngineController& engine;
    BoostMode& boost;
    InsertedItems& insertedItems;
    BatteryUpgrade& batteries;
    AdGiftZone& adGiftZone;
};

// Owned by the screen part that asks for a video, for as long as it is on screen. The
// request keeps only a weak view of it: a video that reports after its screen has gone
// pays nothing.
class AdvRequester {
public:
    AdvRequester() = default;
    AdvRequester(const AdvRequester&) = delete;
    AdvRequester& operator=(const AdvRequester&) = delete;

    std::weak_ptr<const bool> Watch() const { return alive_; }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// The one place that requests rewarded videos: screens call its request operations, and
// its completion handlers pay through the rules and then tell the views registered by the
// screen shown. When no video is available the request simply ends.
class AdvController {
public:
    static constexpr double doubledMining = 2;

    // The coin reward pays this many taps of its coin.
    static constexpr double rewardMultiplicator = 100;
    static constexpr double minRandomCoins = 500;
    static constexpr double minRandomMoney = 200000;
    // Crystals below this share (hundredths of the held ones) pay the floor instead.
    static constexpr double energyShareTest = 10;
    static constexpr double minRandomEnergy = 10.1;
    // The money offer: ten hundredths of the money, at least this much.
    static constexpr double moneyOfferShare = 10;
    static constexpr double minMoneyOffer = 250000;
    // The draw of the random reward, 0 to 99: energy below the first, money below the second.
    static constexpr int energyChance = 35;
    static constexpr int moneyChance = 70;
    // Seconds between two free gifts.
    static constexpr int disableFreeGiftTime = 43200;
    // Seconds between two falling gifts when the stored interval is unusable.
    static constexpr int defaultDropInterval = 60;

    explicit AdvController(const AdvParts& parts)
        : parts_(parts),
          ads_(parts.ads),
          engine_(parts.engine),
          boost_(parts.boost),
          insertedItems_(parts.insertedItems),
          batteries_(parts.batteries),
          adGiftZone_(parts.adGiftZone) {}
    ~AdvController();
    AdvController(const AdvController&) = delete;
    AdvController& operator=(const AdvController&) = delete;

    // The offline amounts themselves, not a copy: amounts taken once while the video runs
    // are gone from the list, so the video cannot pay them a second time.
    void PlayDoubleMiningAdv(const OfflineAmounts& newOfflineMinedCryptaList, const AdvRequester& requester);
    void PlayBoostModeAdv(const AdvRequester& requester);
    void PlayAdWatchPoint(const AdvRequester& requester);
    // Buys an offer of the gift zone with points and lists what it paid; no video.
    ActionResult ClaimGift(const AdGift& adGift, int positionId);
    void PlayInstantRemoveAdv(int itemLevel, const AdvRequester& requester);
    void PlayInstantUpgradeAdv(int batteryLevel, const AdvRequester& requester);
    // A video that grants another screen's discount: `rewardSuccessData` pays it, and runs
    // only when the video is watched to its end.
    void PlayAdForDiscount(std::function<void()> rewardSuccessData, const AdvRequester& requester);

    // The completion handlers, as the video's report calls them.
    AdvReward ShowRewardPopupDoubleMining(bool completed);
    AdvReward EnableBoostMode(bool completed);
    AdvReward ShowRewardPopupAdWatchPoint(bool completed);
    AdvReward InstantRemoveFinished(bool completed);
    // Halves what is left of the upgrade of the level asked for last.
    AdvReward InstantUpgradeFinished(bool completed);
    AdvReward GiveRewardSuccess(bool completed);

    // Each registered by its screen part while it lives; null when it goes.
    void SetRewardPopup(RewardPopupView* popup) { rewardPopup_ = popup; }
    void SetBoostButton(BoostButtonView* button) { boostButton_ = button; }
    void SetAdGiftsView(AdGiftsView* zone) { adGiftsView_ = zone; }
    void SetInsertedItemList(InsertedItemListView* list) { insertedItemList_ = list; }
    void SetBatteryList(BatteryListView* list) { batteryList_ = list; }

    // Each screen load: the coin of the coin reward is the highest coin mined then.
    void Start();
    int GetFreeCryptaLogoIndex() const { return freeCryptaLogoIndex_; }

    // The amounts are fixed when the offer is shown; a second request before the first
    // video reports replaces the amount, and every report pays the one stored last.
    void PlayFreeMoneyAdv(double newFreeMoneyAmount, const AdvRequester& requester);
    void PlayFreeEnergyAdv(double newFreeEnergyAmount, const AdvRequester& requester);
    void PlayRandomGiftAdv(const AdvRequester& requester);
    void PlayDroppingGiftAdv(const AdvRequester& requester);
    void PlayInterstitialItemPurchased();

    AdvReward ShowRewardPopupFreeMoney(bool completed);
    AdvReward ShowRewardPopupFreeEnergy(bool completed);
    AdvReward ShowRewardPopupRandomReward(bool completed);

    // Pays a reward of the named kind without a video: "randomreward", "freecrypta",
    // "doublemining", "free_money", "free_energy", "ad_watch_point"; anything else pays the
    // random reward.
    AdvReward ShowRewardPopup(const std::string& kind);

    // The free gift: the random reward without a video, once every 12 hours. Taking it
    // stores its time with what it paid; while it is not due it pays nothing.
    AdvReward GiveFreeGift();
    bool IsFreeGiftDue() const;
    // "HH:MM:SS" until the next free gift; 00:00:00 in its last second.
    std::string FreeGiftCountdownText() const;

    // What the offer popups propose.
    double MoneyOfferAmount() const;
    double EnergyOfferAmount() const;

    // The dropping gift of the main screen, which registers its gift while it lives.
    void SetDroppingGift(DroppingGiftView* gift) { droppingGift_ = gift; }
    // At the main screen's start: the next drop from the stored time of the last one.
    void CheckGiftDroppingTime();
    void ScheduleNewGiftDrop();
    void StopDropGift();
    // Restarts the schedule from now: the next gift falls one interval later.
    void EnableGiftDrop();

private:
    // What each video pays for; the coin reward is only ever paid by name, with no video.
    enum class Placement {
        DoubleMining,
        Boost,
        AdWatchPoint,
        InstantRemove,
        InstantUpgrade,
        Discount,
        FreeMoney,
        FreeEnergy,
        RandomGift,
        FreeCoin,
    };
    struct PlacementRow {
        Placement placement;
        // The name ShowRewardPopup pays it under, or null.
        const char* kind;
        // Pays for a video watched to its end.
        AdvReward (AdvController::*pay)();
        // Forgets what a skipped video was shown for, where a skip forfeits it; or null.
        void (AdvController::*forfeit)();
    };
    static const PlacementRow kPlacements[];
    static const PlacementRow& Row(Placement placement);

    void Request(Placement placement, const AdvRequester& requester);
    AdvReward Complete(Placement placement, bool completed);
    AdvReward Complete(const PlacementRow& row, bool completed);

    AdvReward PayDoubledOffline();
    AdvReward StartBoost();
    AdvReward PayWatchPoint();
    AdvReward HastenRemoval();
    AdvReward HastenUpgrade();
    AdvReward PayDiscount();
    void ForfeitDiscount();
    AdvReward PayFreeMoney();
    AdvReward PayFreeEnergy();
    AdvReward PayRandomReward();
    AdvReward PayFreeCoin();

    RewardRow RandomRewardRow();
    RewardRow CoinRewardRow();
    // Pays the rows in one save with whatever `alsoStore` writes.
    AdvReward Pay(std::vector<RewardRow> rows, const std::function<void()>& alsoStore = {});
    void Credit(const std::vector<RewardRow>& rows, double sign);
    // Redraws what a paid reward changed and lists its rows in the popup.
    void ShowPaid(const AdvReward& reward);
    long long SecondsSinceFreeGift() const;
    int DropInterval() const;
    void DropAfter(double seconds);
    void DropNow();
    void PrepareNewGift();

    AdvParts parts_;
    double freeMoneyAmount_ = 0;
    double freeEnergyAmount_ = 0;
    int freeCryptaLogoIndex_ = 1;
    DroppingGiftView* droppingGift_ = nullptr;
    TaskId dropWait_ = 0;

    AdProvider* ads_;
    MiningEngineController& engine_;
    BoostMode& boost_;
    InsertedItems& insertedItems_;
    BatteryUpgrade& batteries_;
    AdGiftZone& adGiftZone_;
    const OfflineAmounts* offlineMinedCryptaList_ = nullptr;
    std::function<void()> rewardSuccess_;
    RewardPopupView* rewardPopup_ = nullptr;
    BoostButtonView* boostButton_ = nullptr;
    AdGiftsView* adGiftsView_ = nullptr;
    InsertedItemListView* insertedItemList_ = nullptr;
    BatteryListView* batteryList_ = nullptr;
    // The item whose removal, and the level whose upgrade, the last request hastens: a
    // second request of the same kind overwrites it.
    int itemLevel_ = 0;
    int batteryLevel_ = 0;
};

}  // namespace dv
