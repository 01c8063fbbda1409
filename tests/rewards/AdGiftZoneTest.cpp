/*
 * Drives the gift offers that are bought with watch points, using a whole game over a store that
 * can refuse writes, scripted draws and a clock moved by hand. A test sets the draws and the
 * points, reads the offers from the zone, claims one through the advertising controller and then
 * checks the saved data, the coins held, the popup rows and the redraw count. The draws have to be
 * set before the offers are read, because reading is what creates them when no usable list is
 * saved. The later tests cover the review request and the remote service client, the latter
 * without a game.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "game/Game.h"
#include "market/CryptaData.h"
#include "platform/ManualTime.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/services/ServiceClient.h"
#include "rewards/AdGiftZone.h"
#include "rewards/AdvController.h"
#include "rewards/RemoteServiceController.h"
#include "rewards/ReviewRequest.h"
#include "support/FillingStore.h"
#include "support/ScriptedRandom.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// Keeps the rows of every popup as a separate entry, so a test can check how many popups appeared
// as well as what they listed.
struct RecordingPopup : RewardPopupView {
    std::vector<std::vector<RewardRow>> shown;
    void ShowRewards(const AdvReward& reward) override { shown.push_back(reward.value); }
};

struct CountingZone : AdGiftsView {
    int draws = 0;
    void DrawGiftsData() override { ++draws; }
};

// A game over a save that can fill up and scripted draws.
class GiftZone : public ::testing::Test {
protected:
    void SetUp() override { StartGame(); }
    // The store belongs to the fixture and outlives the game, so a second call acts as a restart
    // over the same save. Null videos mean a game without an advertising provider.
    void StartGame(AdProvider* videos = nullptr) {
        // The old game is destroyed first. Assigning the new one directly would build it while the
        // old one was still alive on the same store.
        game.reset();
        game = std::make_unique<Game>(
            Platform{prefs, tp.clock, random, tp.scheduler, tp.device, tp.localization, nullptr, videos});
        // The views are attached to the controller of one game, so each new game needs them again.
        game->Parts().advController.SetRewardPopup(&popup);
        game->Parts().advController.SetAdGiftsView(&zoneView);
    }
    AdGiftZone& Zone() { return game->Parts().adGiftZone; }
    GameDataController& Data() { return game->Parts().gameDataController; }
    // The points can only be changed by a difference here: going from 5 to 3 adds -2.
    void SetPoints(int points) { Data().IncreaseAdWatchPointsBy(points - Data().GetAdWatchPoints()); }
    // Every draw answers `value` (clamped into its range).
    void DrawAlways(int value) {
        // Values still queued by an earlier step would be answered before the fallback, so they
        // are dropped.
        random.ints.clear();
        random.intFallback = value;
    }
    // This only sets the clock; it does not step the scheduler.
    void Pass(double seconds) { tp.clock.SetNow(AddSeconds(tp.clock.Now(), seconds)); }

    test::TestPlatform tp;
    test::FillingStore prefs;
    test::ScriptedRandom random;
    RecordingPopup popup;
    CountingZone zoneView;
    // Declared last so that it is destroyed first, while the platform, the store and the two views
    // it was given still exist.
    std::unique_ptr<Game> game;
};

TEST_F(GiftZone, PricesRiseWithThePosition) {
    // Positions count from 1. Both 0 and 5 lie outside the four offers and get the price of 10.
    const std::vector<std::pair<int, int>> cases{{1, 1}, {2, 2}, {3, 4}, {4, 7}, {0, 10}, {5, 10}};
    for (const auto& [position, price] : cases) {
        SCOPED_TRACE(position);
        EXPECT_EQ(AdGiftZone::GetGiftPriceByPosition(position), price);
    }
}

TEST_F(GiftZone, TheOffersStayForTheHourAndAreReplacedTogetherAfterIt) {
    DrawAlways(3);  // money at positions 1 to 3
    const AdGifts first = Zone().GetGifts();
    ASSERT_EQ(first.list.size(), 4u);
    for (int position = 1; position <= 3; ++position) {
        SCOPED_TRACE(position);
        // Positions start at 1 and list indexes at 0, hence the subtraction.
        const AdGift& gift = first.list[static_cast<std::size_t>(position - 1)];
        EXPECT_EQ(gift.type, "money");
        EXPECT_EQ(gift.price, AdGiftZone::GetGiftPriceByPosition(position));
        EXPECT_DOUBLE_EQ(gift.value, 190000.0 * position);  // no money: the least a money gift pays
    }
    // The fourth position reads the same draw differently: 3 means money at the first three
    // positions and the chest of points here.
    EXPECT_EQ(first.list[3].type, "ad_watch");

    // The draws change before the time does, so offers replaced too early would show up as coins
    // instead of money.
    DrawAlways(1);
    Pass(3600);
    EXPECT_EQ(Zone().GetGifts(), first) << "at the refresh time the saved offers still show";
    // Offers are replaced only once the refresh time has passed: 3600 seconds still shows the old
    // list, 3601 the new one.
    Pass(1);
    const AdGifts next = Zone().GetGifts();
    EXPECT_EQ(next.list[0].type, "coin");
    EXPECT_EQ(next.list[0].cryptaIndex, 3) << "item 1 mines coins 2 and 3";
    EXPECT_EQ(next.list[3].cryptaIndex, 6);
    // The next hour counts from the moment of the redraw, not from the old refresh time: drawn at
    // 3601 seconds, the new offers last until 7201.
    EXPECT_EQ(Data().GetGiftZoneUpdateTime(), ToDateTimeText(AddSeconds(tp.clock.Now(), 3600)));
}

TEST_F(GiftZone, ACoinGiftPaysItsTapAmountTimesTheMultiplierInTens) {
    struct Case {
        double playerMining;
        int multiplier;
        double value;
    };
    // 12.34 times 100 is 1234, which is paid as 1230. 3 times 100 is 300 and is raised to the
    // least amount of 500. 0.125 times 80 is only 10 and also becomes 500, so the floor applies to
    // the product: a floor of 5 on the tap amount would give 400.
    const std::vector<Case> cases{{3, 100, 500}, {12.34, 100, 1230}, {12.5, 100, 1250}, {0.125, 80, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerMining);
        game->Parts().cryptaData.GetCoinData(3).UpdatePlayerMining(c.playerMining);
        // The first draw picks the kind, where 1 is a coin, and the second is the multiplier.
        random.ints = {1, c.multiplier};
        EXPECT_DOUBLE_EQ(Zone().CreateNewGift(1, 1).value, c.value);
    }
}

TEST_F(GiftZone, TheChestOfPointsIsOfferedOnlyWhileThePointsDoNotPassItsPrice) {
    // The price is 7. Holding exactly 7 points still offers the chest, while 8 turns the same draw
    // into a bitcoin gift.
    for (const auto& [points, type] : std::vector<std::pair<int, std::string>>{{7, "ad_watch"}, {8, "bitcoin"}}) {
        SCOPED_TRACE(points);
        SetPoints(points);
        DrawAlways(3);
        EXPECT_EQ(Zone().CreateNewGift(4, 7).type, type);
    }
}

TEST_F(GiftZone, AClaimPaysTakesThePointsAndReplacesOnlyThatOffer) {
    DrawAlways(3);
    const AdGifts before = Zone().GetGifts();
    SetPoints(5);
    // The replacement will be a coin, so it cannot be mistaken for the money offer it takes the
    // place of.
    DrawAlways(1);
    // The claim passes the offer as it was shown together with its position, so index 1 goes with
    // position 2. Its price of 2 leaves 3 of the 5 points, and it pays 190000 times 2.
    const ActionResult claimed = game->Parts().advController.ClaimGift(before.list[1], 2);
    ASSERT_TRUE(claimed.IsDone());
    EXPECT_EQ(Data().GetAdWatchPoints(), 3);
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 380000);
    const AdGifts after = Zone().GetGifts();
    EXPECT_EQ(after.list[0], before.list[0]);
    EXPECT_EQ(after.list[1].type, "coin");
    // The price belongs to the position, so the new offer costs the same as the claimed one
    // although its kind changed.
    EXPECT_EQ(after.list[1].price, 2);
    EXPECT_EQ(after.list[2], before.list[2]);
    ASSERT_EQ(popup.shown.size(), 1u);
    EXPECT_EQ(popup.shown[0], (std::vector<RewardRow>{{RewardRow::Kind::AdGift, 380000, 2, "Images/ad_reward_money"}}));
    EXPECT_EQ(zoneView.draws, 1);

    // A coin gift is held at once and reaches the save with the claim.
    const AdGift coin = after.list[1];
    // The 3 points left by the first claim cover this price of 2.
    ASSERT_TRUE(game->Parts().advController.ClaimGift(coin, 2).IsDone());
    EXPECT_DOUBLE_EQ(game->Parts().cryptaData.GetCryptaAmount(coin.cryptaIndex), coin.value);
    // The new game can know the coins only from the store, so an equal amount afterwards shows
    // that the claim saved them.
    StartGame();
    EXPECT_DOUBLE_EQ(game->Parts().cryptaData.GetCryptaAmount(coin.cryptaIndex), coin.value);
}

TEST_F(GiftZone, AClaimThatCannotBeMadeChangesNothing) {
    DrawAlways(3);
    const AdGifts offers = Zone().GetGifts();
    AdGift stale = offers.list[0];
    // A copy that differs in its value alone stands for an offer replaced since it was shown. A
    // matching kind and price are not enough for a claim.
    stale.value = 1;
    struct Case {
        const char* name;
        int points;
        AdGift gift;
        int position;
        bool diskFull;
        ActionOutcome outcome;
    };
    // Each case fails for one reason. The first has 3 points against a price of 7; the others have
    // 9, more than any price in the list, so the points cannot be what refuses them.
    const std::vector<Case> cases{
        {"not enough points", 3, offers.list[3], 4, false, ActionOutcome::NotEnough},
        {"an offer no longer shown", 9, stale, 1, false, ActionOutcome::Unavailable},
        {"no such position", 9, offers.list[0], 5, false, ActionOutcome::Unavailable},
        {"the save refuses it", 9, offers.list[0], 1, true, ActionOutcome::NotSaved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPoints(c.points);
        // The store is closed only after the points are set, since setting them is a write too.
        prefs.full = c.diskFull;
        const ActionResult claimed = game->Parts().advController.ClaimGift(c.gift, c.position);
        EXPECT_EQ(claimed.outcome, c.outcome);
        if (c.outcome == ActionOutcome::NotEnough) {
            EXPECT_EQ(claimed.lacking, Currency::WatchPoints);
            // For the one case that gets here this is 7 - 3 = 4.
            EXPECT_EQ(claimed.shortBy, c.gift.price - c.points);
        }
        // The store takes writes again before the next case sets its points.
        prefs.full = false;
        EXPECT_EQ(Data().GetAdWatchPoints(), c.points);
        EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 0);
        // All four offers must survive a refusal, including the one that was asked for.
        EXPECT_EQ(Zone().GetGifts(), offers);
    }
    EXPECT_TRUE(popup.shown.empty());
}

TEST_F(GiftZone, ARefusedCoinGiftTakesTheCoinsBack) {
    DrawAlways(1);
    const AdGift coin = Zone().GetGifts().list[0];
    SetPoints(1);
    // The offers and the point are already stored by now, so the claim itself is the first write
    // to be refused.
    prefs.full = true;
    EXPECT_EQ(game->Parts().advController.ClaimGift(coin, 1).outcome, ActionOutcome::NotSaved);
    // The outcome alone would not show coins left in the holding, which the player could go on
    // using after a refused claim.
    EXPECT_DOUBLE_EQ(game->Parts().cryptaData.GetCryptaAmount(coin.cryptaIndex), 0);
}

TEST_F(GiftZone, ADamagedChestFillsThePointsWithoutOverflowing) {
    DrawAlways(3);
    AdGifts offers = Zone().GetGifts();
    // The value is a double far beyond the range of an int, and converting such a number directly
    // is undefined in C++. The points therefore have to be limited before the conversion.
    offers.list[3] = {"ad_watch", "AD_WATCH", "Images/crystals_chest", 7, 1e300, 2};
    // The altered offer is saved first, because a claim is accepted only when it matches the offer
    // in the saved list.
    Data().SaveAdGiftList(offers.ToJson());
    SetPoints(7);
    ASSERT_TRUE(game->Parts().advController.ClaimGift(offers.list[3], 4).IsDone());
    // The price of 7 takes the points to 0 and the chest then fills them to the largest int
    // instead of wrapping round.
    EXPECT_EQ(Data().GetAdWatchPoints(), std::numeric_limits<int>::max());
}

TEST_F(GiftZone, ASavedListThatDoesNotReadIsDrawnAnew) {
    DrawAlways(3);
    const AdGifts fresh = Zone().GetGifts();
    // Each of these copies spoils one thing in a list that otherwise reads well: the kind, the
    // coin index or the number of offers.
    AdGifts unknownKind = fresh;
    unknownKind.list[0].type = "diamonds";
    AdGifts noCoin = fresh;
    noCoin.list[0] = {"coin", "X", "", 1, 10, 99};
    AdGifts three = fresh;
    three.list.pop_back();
    // One unreadable part discards the whole list. The last case has the expected four entries, so
    // its length is not what gives it away.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"not JSON", "{list:"},
        {"no list", "{\"gifts\":[]}"},
        {"three offers", three.ToJson()},
        {"an unknown kind", unknownKind.ToJson()},
        {"no such coin", noCoin.ToJson()},
        {"a price that is text", R"({"list":[{"type":"money","name":"MONEY","price":"1","value":1},{},{},{}]})"},
    };
    for (const auto& [name, saved] : cases) {
        SCOPED_TRACE(name);
        Data().SaveAdGiftList(saved);
        // The undamaged list held money, so a coin in the first place shows that the list was
        // drawn again.
        DrawAlways(1);
        const AdGifts shown = Zone().GetGifts();
        EXPECT_EQ(shown.list[0].type, "coin");
        EXPECT_EQ(Zone().GetGifts(), shown) << "the new offers are saved";
    }
}

TEST_F(GiftZone, AWatchPointIsPaidOnlyForAWatchedVideoThatIsSaved) {
    struct Case {
        const char* name;
        bool completed;
        bool diskFull;
        ActionOutcome outcome;
        int points;
    };
    // All cases run on one game and the points add up, so the case that pays comes last.
    const std::vector<Case> cases{
        {"skipped", false, false, ActionOutcome::NotWatched, 0},
        {"refused by the save", true, true, ActionOutcome::NotSaved, 0},
        {"watched", true, false, ActionOutcome::Done, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.full = c.diskFull;
        EXPECT_EQ(game->Parts().advController.ShowRewardPopupAdWatchPoint(c.completed).outcome, c.outcome);
        prefs.full = false;
        EXPECT_EQ(Data().GetAdWatchPoints(), c.points);
    }
    // Three reports give one popup and one redraw, both from the case that was saved.
    ASSERT_EQ(popup.shown.size(), 1u);
    EXPECT_EQ(popup.shown[0], (std::vector<RewardRow>{{RewardRow::Kind::AdWatchPoint, 1, 0, {}}}));
    EXPECT_EQ(zoneView.draws, 1);
}

TEST_F(GiftZone, TheWatchPointVideoPaysThroughItsReport) {
    // This provider is local to the test, unlike the fixture's game, which is given a pointer to
    // it.
    ScriptedAdProvider ads{tp.scheduler, AdMode::Complete};
    StartGame(&ads);
    ads.Initialize();
    // The requester has to live until the video reports, or the reward is dropped.
    AdvRequester requester;
    game->Parts().advController.PlayAdWatchPoint(requester);
    // One second beyond the watch time makes sure the report has come due.
    AdvanceThroughDueTimes(tp.clock, tp.scheduler, ScriptedAdProvider::kWatchSeconds + 1);
    EXPECT_EQ(Data().GetAdWatchPoints(), 1);
    // The game must go before the provider and the requester, which end with this function,
    // earlier than the fixture's members.
    game.reset();
}

TEST_F(GiftZone, EveryStartStoresTheGameOwnDroppingInterval) {
    // A stored 30 does not survive the start: the game writes its own 60 seconds over it.
    Data().SetDropGiftRepeatInterval(30);
    StartGame();
    EXPECT_EQ(Data().GetDropGiftRepeatInterval(), 60);
}

TEST_F(GiftZone, TheReviewIsNotAskedAgainOnceClosed) {
    const std::string page = "https://store.test/digvault";
    ReviewRequest request(Data(), tp.device, page);
    EXPECT_TRUE(request.AskPlayerForReview());
    EXPECT_TRUE(request.OpenWebsite());
    EXPECT_EQ(tp.device.lastOpenedUrl, page);
    EXPECT_TRUE(request.AskPlayerForReview()) << "opening the page alone does not close the request";
    // A close that cannot be saved does not count, so the player is still asked afterwards.
    prefs.full = true;
    EXPECT_EQ(request.HideReviewRequest().outcome, ActionOutcome::NotSaved);
    prefs.full = false;
    EXPECT_TRUE(request.AskPlayerForReview());
    EXPECT_TRUE(request.HideReviewRequest().IsDone());
    StartGame();
    // The earlier request was built on the data of the game that the restart destroyed, so a new
    // one is made over the new game.
    EXPECT_FALSE(ReviewRequest(Data(), tp.device, page).AskPlayerForReview());
}

TEST(ReviewRequestAddress, OnlyAWebAddressIsOpened) {
    // The scheme is matched without regard to case and must be followed by a host. Blanks and line
    // breaks are refused, and so is every other scheme or an address with none.
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://store.test/digvault", true},
        {"HTTP://store.test", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"--help", false},
    };
    for (const auto& [address, web] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(ReviewRequest::IsWebAddress(address), web);
    }
}

// Logs the calls in order and answers each callback before returning, so a test can check the
// result straight after the call without a scheduler.
struct RecordingClient : ServiceClient {
    bool available = true;
    std::vector<std::string> calls;
    FetchStatus fetchAnswer = FetchStatus::Success;
    void CheckDependencies(std::function<void(bool)> done) override { done(available); }
    void EnableAnalytics() override { calls.push_back("analytics"); }
    void SetSessionTimeoutMinutes(int minutes) override { calls.push_back("timeout " + std::to_string(minutes)); }
    void ReportUncaughtAsFatal() override { calls.push_back("fatal"); }
    void FetchRemoteValues(double cache, std::function<void(FetchStatus)> done) override {
        calls.push_back("fetch " + std::to_string(static_cast<int>(cache)));
        done(fetchAnswer);
    }
    void ActivateFetched() override { calls.push_back("activate"); }
    std::string ThrottledUntil() const override { return "later"; }
};

TEST(RemoteService, TheClientIsUsedOnlyWhenAvailable) {
    struct Case {
        bool available;
        bool debug;
        std::vector<std::string> calls;
        std::string log;
    };
    // Debug mode turns the log on and sets the cache time to 0 instead of 3600 seconds, so the
    // values are fetched afresh.
    const std::vector<Case> cases{
        {false, true, {}, "Analytics is not available\n"},
        {true, false, {"analytics", "timeout 30", "fatal", "fetch 3600", "activate"}, ""},
        {true,
         true,
         {"analytics", "timeout 30", "fatal", "fetch 0", "activate"},
         "Analytics is ready\nFetching data...\nFetch completed successfully!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        RecordingClient client;
        client.available = c.available;
        std::ostringstream log;
        RemoteServiceController service(client, c.debug, log);
        service.Start();
        EXPECT_EQ(service.IsServiceReady(), c.available);
        // Called even when the client is unavailable: the controller must then make no call and
        // add nothing to the log.
        service.FetchDataAsync();
        EXPECT_EQ(client.calls, c.calls);
        EXPECT_EQ(log.str(), c.log);
    }
}

TEST(RemoteService, TheDesktopSendsNothingAndTheGamePlaysOn) {
    OfflineServiceClient client;
    std::ostringstream log;
    RemoteServiceController service(client, false, log);
    service.Start();
    EXPECT_FALSE(service.IsServiceReady());
    service.FetchDataAsync();
    // The log is empty because debug is off; with debug on, an unavailable client is reported
    // there.
    EXPECT_EQ(log.str(), "");
}

}  // namespace
}  // namespace dv
