#include "HomeFixture.h"
#include "core/DateTimeText.h"
#include "kit/MessagePopups.h"
#include "mining/GameLifecycle.h"
#include "platform/ui/UiRuntime.h"
#include "rewards/screens/DroppingGiftController.h"

namespace dv::test {
namespace {

// The offers beside the counters name an amount fixed at their first showing on the
// screen, and the watched video pays exactly that.
TEST_F(HomeTest, TheOffersPayTheAmountTheyNamedWhenFirstShown) {
    struct Offer {
        const char* button;
        const char* popup;
        bool money;
        double held;
        const char* param;
        const char* named;
        double paid;
    };
    for (const Offer& o : {Offer{"MoreMoneyButton", "PopupMoreMoney", true, 5000000, "money_reward", "500K", 500000},
                           Offer{"MoreEnergyButton", "PopupMoreEnergy", false, 2000, "energy_reward", "20", 20}}) {
        SCOPED_TRACE(o.popup);
        Load("home");
        ads.Initialize();
        auto held = [&] {
            return o.money ? game.Parts().gameDataController.GetPlayerMoney()
                           : game.Parts().gameDataController.GetPlayerActiveCrystals();
        };
        auto add = [&](double amount) {
            o.money ? game.Parts().gameDataController.UpdatePlayerMoneyBy(amount)
                    : game.Parts().gameDataController.UpdatePlayerActiveCrystalsBy(amount);
        };
        add(o.held - held());
        ui.Click(Get(o.button));
        Frame();
        EXPECT_EQ(Get(std::string(o.popup) + "/Text").GetText()->params[o.param], o.named);
        ui.Click(Get(std::string(o.popup) + "/CloseButton"));
        add(o.held);  // twice as much now: the named amount stays
        ui.Click(Get(o.button));
        Frame();
        EXPECT_EQ(Get(std::string(o.popup) + "/Text").GetText()->params[o.param], o.named);
        ui.Click(Get(std::string(o.popup) + "/WatchButton"));
        EXPECT_FALSE(Shown(o.popup));
        Frame(ScriptedAdProvider::kWatchSeconds + 1);
        EXPECT_DOUBLE_EQ(held(), 2 * o.held + o.paid);
        EXPECT_TRUE(Shown("PopupAdvReward"));
    }
}

// An offer the points do not cover buys nothing; its press sounds a failure and says how
// many points are lacking, in front of the zone.
TEST_F(HomeTest, AnUnaffordableAdGiftSaysHowManyPointsAreLacking) {
    Load("home");
    game.Parts().gameDataController.IncreaseAdWatchPointsBy(1);
    ui.Click(Get("AdGiftsButton"));
    Frame();
    const std::string offers = tp.prefs.GetString("ad_gift_list", "");
    const std::pair<const char*, const char*> cases[] = {{"Gift2", "-1"}, {"Gift4", "-6"}};
    for (const auto& [gift, lacking] : cases) {
        SCOPED_TRACE(gift);
        audio.effects.clear();
        ui.Click(Get(std::string("PopupAdGifts/GiftUnits/") + gift + "/ClaimButton"));
        EXPECT_EQ(audio.effects, std::vector<std::string>{"Audio/btn_click_failure"});
        EXPECT_TRUE(Shown(MessagePopups::kNotEnoughPoints));
        EXPECT_EQ(MessagePopups::TopShown(Get(MessagePopups::kLayerName)), &Get(MessagePopups::kNotEnoughPoints));
        const std::string shortfall = std::string(MessagePopups::kNotEnoughPoints) + "/" + MessagePopups::kShortfall;
        EXPECT_EQ(Get(shortfall + "/Icon").GetImage()->resource, "Images/Icons/ad_watch_point");
        EXPECT_EQ(Get(shortfall + "/Amount").GetText()->text, lacking);
        EXPECT_EQ(game.Parts().gameDataController.GetAdWatchPoints(), 1);
        EXPECT_EQ(tp.prefs.GetString("ad_gift_list", ""), offers);
        ui.Click(*Get(MessagePopups::kNotEnoughPoints).Find("CloseButton"));
        EXPECT_FALSE(Shown(MessagePopups::kNotEnoughPoints));
        EXPECT_TRUE(Shown("PopupAdGifts"));
    }
}

// Tapped in mid-fall, the gift hides behind its popup; closed, it is back at rest once
// its fall is over, and the next one comes an interval after this one began.
TEST_F(HomeTest, ATappedFallingGiftComesBackToRestAfterItsFall) {
    game.Parts().gameLifecycle.StartUp();
    tp.prefs.SetString("gift_dropping_time", ToDateTimeText(AddSeconds(tp.clock.Now(), -55)));
    Load("home");
    Node& gift = Get(DroppingGiftController::kNodeName);
    Frame(5);
    Frame(3);
    EXPECT_GT(gift.Position().y, DroppingGiftController::kRestY);  // falling
    ui.Click(gift);
    EXPECT_FALSE(gift.IsActiveSelf());
    EXPECT_TRUE(Shown("PopupDroppingGift"));
    ui.Click(Get("PopupDroppingGift/CloseButton"));
    EXPECT_FALSE(Shown("PopupDroppingGift"));
    for (int i = 0; i < 8; ++i) Frame(1);
    EXPECT_TRUE(gift.IsActiveSelf());
    EXPECT_FLOAT_EQ(gift.Position().y, DroppingGiftController::kRestY);
    EXPECT_FLOAT_EQ(gift.Position().x, 0);
    EXPECT_EQ(tp.prefs.GetString("gift_dropping_time", ""), ToDateTimeText(AddSeconds(tp.clock.Now(), -11)));
}

}  // namespace
}  // namespace dv::test
