#include "core/Util.h"
#include "mining/GameLifecycle.h"
#include "mining/screens/OfflineMiningController.h"
#include "panels/PanelsFixture.h"

namespace dv {
namespace {

// Item 1 weighs coin 2 at 50 and coin 3 at 3, and a worker pass mines 1.3 of either; at
// the first lab level a pass takes 3 s, so an hour away is 1200 passes.
constexpr double kHourCoin2 = 12 * 50 * 1.3;
constexpr double kHourCoin3 = 12 * 3 * 1.3;
constexpr const char* kPanel = "OfflineMiningPanel";

class OfflinePanel : public test::PanelsTest {
protected:
    void ReturnAfterAnHour() {
        SaveWorkers(1);
        AwayFor(3600);
        StartGame();
        LoadHome();
    }
    Node& List() { return Get("OfflineMiningPanel/MinedList"); }
    void Regain() { game->Parts().gameLifecycle.OnFocusGained(); }
    // The machine suspended with the game open: the wall clock moves on, the game does not.
    void Sleep(double seconds) {
        tp.clock.SetNow(AddSeconds(tp.clock.Now(), seconds));
        game->Parts().gameLifecycle.OnFrame(1.0 / 60, seconds);
    }
};

struct Return {
    int workers;
    double away;
    bool shown;
};

class OfflinePanelShown : public OfflinePanel, public ::testing::WithParamInterface<Return> {};

TEST_P(OfflinePanelShown, OnlyWithEarnings) {
    SaveWorkers(GetParam().workers);
    AwayFor(GetParam().away);
    StartGame();
    LoadHome();
    EXPECT_EQ(Shown(kPanel), GetParam().shown);
}

// No worker earns nothing however long; under a minute is no return the store counts.
INSTANTIATE_TEST_SUITE_P(Returns, OfflinePanelShown,
                         ::testing::Values(Return{0, 3 * 86400, false}, Return{1, 30, false}, Return{1, 3600, true}));

TEST_F(OfflinePanel, ShowsOneRowPerCoinWithItsPictureAndAmount) {
    ReturnAfterAnHour();
    ASSERT_EQ(List().ChildCount(), 2u);
    const char* amounts[] = {"780", "46.8"};
    for (std::size_t i = 0; i < 2; ++i) {
        Node& row = *List().Child(i);
        const int coinId = static_cast<int>(i) + 2;
        EXPECT_TRUE(row.Find("Coin")->IsActiveInHierarchy());
        EXPECT_EQ(row.Find("Coin")->GetImage()->resource,
                  "Images/Crypta/coin_" + game->Parts().cryptaData.GetCoinData(coinId).GetCode());
        EXPECT_EQ(row.Find("AmountText")->GetText()->text, amounts[i]);
    }
}

TEST_F(OfflinePanel, CollectTakesTheEarningsOnceAndEndsThePendingState) {
    ReturnAfterAnHour();
    const std::size_t sounds = audio.effects.size();
    Press("CollectButton");
    EXPECT_DOUBLE_EQ(Held(2), kHourCoin2);
    EXPECT_DOUBLE_EQ(Held(3), kHourCoin3);
    EXPECT_TRUE(Data().IsOfflineMiningCollected());
    EXPECT_EQ(Data().GetLastPlayedTime(), ToDateTimeText(tp.clock.Now()));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(audio.effects.size(), sounds + 1);            // the panel's click
    EXPECT_EQ(Label("CryptaList/Crypta_2/Amount"), "780");  // the coin list shows it at once

    Press("CollectButton");  // a second press of the hidden panel's button
    EXPECT_DOUBLE_EQ(Held(2), kHourCoin2);
}

TEST_F(OfflinePanel, WhileCollectedASuspendOffersOnlyTheTimeAsleepAndAFocusRegainNothing) {
    ReturnAfterAnHour();
    Press("CollectButton");
    Regain();
    Frame();
    EXPECT_FALSE(Shown(kPanel)) << "the game mined live in the background";
    Sleep(30);  // 10 passes
    Frame();
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_EQ(List().Child(0)->Find("AmountText")->GetText()->text, "6.5");
}

// The worker loop passes every 3 s: the video reports at 5 s, between passes.
class OfflineDoubled : public OfflinePanel {
protected:
    double BeforeReport() {
        Play(4.9);
        return Held(2);
    }
    void Report() { Frame(0.1); }
};

TEST_F(OfflineDoubled, AWatchedVideoPaysTwiceTheEarnings) {
    ReturnAfterAnHour();
    Press("DoubleButton");
    EXPECT_FALSE(Shown(kPanel));  // closed before the video
    const double before = BeforeReport();
    Report();
    EXPECT_DOUBLE_EQ(Held(2) - before, 2 * kHourCoin2);
    EXPECT_EQ(Label("CryptaList/Crypta_3/Amount"), Util::FormatNumber(Held(3)));

    ASSERT_TRUE(Shown("PopupAdvReward"));  // what the video paid
    EXPECT_EQ(audio.effects.back(), "Audio/reward");
    Node& rewards = Get("PopupAdvReward/RewardList");
    ASSERT_EQ(rewards.ChildCount(), 2u);
    Frame(0.5);  // the amounts have counted up
    EXPECT_EQ(rewards.Child(0)->Find("AmountText")->GetText()->text, "x 1.6K");
    EXPECT_EQ(rewards.Child(1)->Find("AmountText")->GetText()->text, "x 93.6");
    EXPECT_EQ(rewards.Child(0)->Find("Logo")->GetImage()->resource,
              "Images/CryptaAdv/logo_" + game->Parts().cryptaData.GetCoinData(2).GetCode());
    Press("PopupAdvReward/CloseButton");
    EXPECT_FALSE(Shown("PopupAdvReward"));
    EXPECT_TRUE(Data().IsOfflineMiningCollected());
    EXPECT_EQ(Data().GetLastPlayedTime(), ToDateTimeText(tp.clock.Now()));
}

TEST_F(OfflineDoubled, ASkippedVideoPaysNothingAndTheEarningsStayPending) {
    ads.SetMode(AdMode::Skip);
    ReturnAfterAnHour();
    const std::string lastPlayed = Data().GetLastPlayedTime();
    Press("DoubleButton");
    Play(2);
    EXPECT_EQ(ads.RewardedRequests(), 1);
    EXPECT_DOUBLE_EQ(Held(2), 0);
    EXPECT_FALSE(Data().IsOfflineMiningCollected());
    EXPECT_EQ(Data().GetLastPlayedTime(), lastPlayed);
    EXPECT_FALSE(Shown("PopupAdvReward"));
    Sleep(10);
    Frame();
    EXPECT_TRUE(Shown(kPanel));  // offered again on the next return
}

TEST_F(OfflineDoubled, EarningsTakenOnceWhileTheVideoRunsAreNotPaidAgain) {
    ReturnAfterAnHour();
    Press("DoubleButton");
    Regain();  // the player looks away and back during the video
    Frame();
    Press("CollectButton");
    const double before = BeforeReport();
    Report();
    EXPECT_DOUBLE_EQ(Held(2), before);
    EXPECT_GE(before, kHourCoin2);
    EXPECT_FALSE(Shown("PopupAdvReward"));  // nothing paid, no empty reward list
}

TEST_F(OfflineDoubled, AVideoThatEndsAfterTheScreenWasLeftPaysNothing) {
    ReturnAfterAnHour();
    Press("DoubleButton");
    LoadHome();
    const double before = BeforeReport();
    Report();
    EXPECT_DOUBLE_EQ(Held(2), before);
    EXPECT_FALSE(Data().IsOfflineMiningCollected());
}

}  // namespace
}  // namespace dv
