/*
 * Drives the bonus mining tab through its nodes and checks the drawn texts together with the
 * money, levels and multiplicators behind them. The fixture registers a scene that holds just this
 * panel, so a test sets the money, loads the scene, presses buttons by path and reads nodes or
 * game data back. Money changed after the load does not turn a button until a frame or a press,
 * and one test relies on that gap.
 */
#include "ShopFixture.h"
#include "market/CryptaData.h"
#include "market/screens/BonusCryptaControllerNew.h"
#include "market/screens/BonusCryptaListController.h"
#include "mining/MiningData.h"

namespace dv::test {
namespace {

constexpr const char* kEvx = "Bonus_2";

class BonusMining : public ShopTest {
protected:
    BonusMining() {
        ui.Scenes().Register("bonus", [this](Node& root) { BuildBonusMiningPanel(root.CreateChild("Tab"), context); });
        // Runs before a scene loads, because the tab's rows are checked against this list.
        game.Parts().miningData.UpdateMiningCoinsList();
    }
    std::string Row(const std::string& part) { return std::string(kEvx) + "/" + part; }
    // Inside the fixture the plain name BonusMining means the fixture itself, so the data type
    // needs its full qualification. Each call asks the game again, so a test sees the values after
    // a purchase.
    const ::dv::BonusMining& Evx() { return game.Parts().cryptaData.GetCoinData(2).GetBonusMining(); }
};

TEST_F(BonusMining, StepTextsForACoinAtLevelZero) {
    struct Case {
        int step;
        const char* progress;
        const char* price;
        const char* gain;
    };
    // Start price 5000; ten levels are 112.33 single prices; 71.5 rounds to the even 72.
    for (const Case& c : {Case{1, "+ 1.3", "5K $", "1"}, Case{10, "+ 72", "561.7K $", "55"}}) {
        SCOPED_TRACE(c.step);
        // A million covers both prices, 5,000 and 5,000 × 112.33 = 561,650. The gain of ten levels
        // is 56 − 1 = 55 multiplicators, and 55 × 1.3 is the 71.5 that gets rounded.
        Data().UpdatePlayerMoneyBy(1e6);
        Load("bonus");
        if (c.step == 10) Press("StepChoice/Step10");
        EXPECT_EQ(TextOf(Row("Progress")), c.progress);
        EXPECT_EQ(TextOf(Row("Price")), c.price);
        EXPECT_EQ(TextOf(Row("CurProgress")), "1.3");
        EXPECT_EQ(Get(Row("UpgradeAvailBtn/Text")).GetText()->params.at("upgrademiningamount"), c.gain);
    }
}

TEST_F(BonusMining, StepTextsFollowTheLevel) {
    // Level 2: multiplicator 4 (5.2 a tap); one more level makes 7, ten more 121.
    EXPECT_EQ(BonusCryptaControllerNew::CurrentProgressText(4), "5.2");
    // The arguments are step, level and multiplicator: 7 − 4 = 3 more, times 1.3, is 3.9.
    EXPECT_EQ(BonusCryptaControllerNew::ProgressText(1, 2, 4), "+ 3.9");
    // A gain of 75 times 1.3 is 97.5, shown as the even 98.
    EXPECT_EQ(BonusCryptaControllerNew::ProgressText(10, 2, 4), "+ 98");
}

TEST_F(BonusMining, BuyingOneLevelPaysRaisesTheCoinAndItsMining) {
    Data().UpdatePlayerMoneyBy(6000);
    Load("bonus");
    Press(Row("UpgradeAvailBtn"));
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 1000);
    // Coin 2 stands at index 1 of the level list.
    EXPECT_EQ(Data().GetBonusMiningLevelList()[1], 1);
    EXPECT_EQ(Evx().multiplicator, 2);
    EXPECT_EQ(Evx().step1price, 7500);
    EXPECT_DOUBLE_EQ(game.Parts().cryptaData.GetCoinData(2).GetPlayerMining(), 2.6);
    Frame();
    EXPECT_EQ(TextOf(Row("Price")), "7.5K $") << "the list is drawn again";
    EXPECT_FALSE(Shown(Row("UpgradeAvailBtn"))) << "1000 no longer covers it";
    EXPECT_TRUE(Shown(Row("UpgradeNotAvailBtn")));
    EXPECT_EQ(PictureOf(Row("CoinLogo")), "Images/coin_disabled");
    Press(Row("UpgradeNotAvailBtn"));
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_failure");
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 1000);
}

TEST_F(BonusMining, APressAfterTheMoneyWentBuysNothing) {
    Data().UpdatePlayerMoneyBy(6000);
    Load("bonus");
    // 4000 is below the price of 5000, yet the button drawn for 6000 is still there, so the press
    // itself has to check the money again.
    Data().UpdatePlayerMoneyBy(-2000);  // spent before the next frame turned the button
    Press(Row("UpgradeAvailBtn"));
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 4000);
    EXPECT_EQ(Evx().level, 0);
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_failure");
    EXPECT_TRUE(Shown(Row("UpgradeNotAvailBtn")));
}

TEST_F(BonusMining, TenLevelsAtOnce) {
    Data().UpdatePlayerMoneyBy(5000 * 112.33);
    Load("bonus");
    Press("StepChoice/Step10");
    EXPECT_TRUE(Shown("StepChoice/Step10/Tick"));
    EXPECT_FALSE(Shown("StepChoice/Step1/Tick"));
    Press(Row("UpgradeAvailBtn"));
    EXPECT_NEAR(Data().GetPlayerMoney(), 0, 1e-6);
    EXPECT_EQ(Evx().level, 10);
    // Level n adds n to the starting 1, so ten levels give 1 + 55.
    EXPECT_EQ(Evx().multiplicator, 56);
}

TEST_F(BonusMining, ListsTheMinedCoinsButBitcoinAndStartsWithSingleStepsWhenShownAgain) {
    Load("bonus");
    EXPECT_EQ(ui.FindPath("Bonus_1"), nullptr);
    std::size_t rows = 0;
    for (const auto& [coin, mined] : game.Parts().miningData.GetMiningCoinsList()) {
        if (coin == 1) continue;
        EXPECT_NE(ui.FindPath("Bonus_" + std::to_string(coin)), nullptr) << coin;
        ++rows;
    }
    // The loop proves that no row is missing, the equal count that there is no extra one.
    EXPECT_EQ(Get("BonusList").ChildCount(), rows);

    Press("StepChoice/Step10");
    Get("Tab").SetActive(false);
    Get("Tab").SetActive(true);
    Frame();
    EXPECT_TRUE(Shown("StepChoice/Step1/Tick"));
    EXPECT_EQ(TextOf(Row("Progress")), "+ 1.3");
}

}  // namespace
}  // namespace dv::test
