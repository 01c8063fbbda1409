/*
 * Checks how coin prices drift and what their base price is made of. ChangeSellRate is called a
 * hundred times on a whole Game, the price formula is called directly with plain numbers, and the
 * fixture test saves its upgrades before Start, then runs the engine to see the raised base price
 * reach the selling price.
 */
#include <vector>

#include "mining/EngineFixture.h"

namespace dv {
namespace {

using SellRates = test::EngineFixture;

TEST(PriceChange, MovesMinedCoinsWithinThirtyPercentOfTheBasePrice) {
    test::TestPlatform tp;
    Game game{tp.Parts()};
    game.Parts().miningEngineController.Start();
    std::vector<double> previous(3);
    for (int change = 0; change < 100; ++change) {
        // Read before the change, which turns this price into oldPrice; coin ids 2 and 3 use slots
        // 1 and 2.
        for (int id : {2, 3}) previous[id - 1] = game.Parts().cryptaData.GetCoinData(id).GetCryptaPrice().newPrice;
        game.Parts().cryptaData.ChangeSellRate(game.Parts().miningData.GetMiningCoinsList());
        for (int id : {2, 3}) {
            const CryptaPrice& price = game.Parts().cryptaData.GetCoinData(id).GetCryptaPrice();
            EXPECT_EQ(price.oldPrice, previous[id - 1]);
            EXPECT_GE(price.newPrice, price.upgradedPrice * 0.7f);
            EXPECT_LE(price.newPrice, price.upgradedPrice * 1.3f);
        }
    }
    EXPECT_EQ(game.Parts().cryptaData.GetCoinData(1).GetCryptaPrice().newPrice, 10);
}

TEST(BasePrice, CoolersCrystalsAndBoostRaiseTheTablePrice) {
    EXPECT_DOUBLE_EQ(CryptaData::UpgradedPrice(100, 10, 1, 50, 1), 160);
    // 10 % and 1 * 50 % add up to a factor of 1.6, and the boost multiplies the whole: 100 * 1.6 *
    // 4 = 640.
    EXPECT_DOUBLE_EQ(CryptaData::UpgradedPrice(100, 10, 1, 50, 4), 640);
    EXPECT_DOUBLE_EQ(CryptaData::UpgradedPrice(100, 0, 0, 0, 1), 100);
}

TEST_F(SellRates, BasePriceReadsCooler2Cooler3AndTheActiveCrystals) {
    SaveCoolerLevels({1, 2, 1, 1, 1, 1, 1, 1, 1});  // +30 % on prices; cooler 3 starts at 5 % per crystal
    tp.prefs.SetString("activecrystals", "4");
    Start();
    EXPECT_DOUBLE_EQ(Coin(2).GetCryptaPrice().upgradedPrice, 100 * (1 + 0.3 + 4 * 0.05));
    EXPECT_DOUBLE_EQ(Coin(2).GetCryptaPrice().newPrice, 100);  // shows from the next change on
    Run(0);
    EXPECT_DOUBLE_EQ(Coin(2).GetCryptaPrice().newPrice, 150);
}

}  // namespace
}  // namespace dv
