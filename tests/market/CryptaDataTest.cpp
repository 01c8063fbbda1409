/*
 * Tests the coin catalogue: its table values, how it loads saved amounts and bonus levels, and how
 * it changes, saves, resets and translates its coins. Saved text has to be in the store before the
 * catalogue is built, since it is read at that point. Afterwards amounts live in memory until
 * SaveCryptaMiningData writes them, while RecalculateBonusMiningAmounts brings the bonus records
 * in line with the saved levels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "support/Catalogues.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

class Coins : public ::testing::Test {
protected:
    test::TestPlatform tp;
    test::Catalogues catalogues{tp};
};

TEST_F(Coins, TableSpotChecks) {
    // Prices don't rise steadily with the id: coin 49 costs 1.25e35 and coin 50 only 1e33. The
    // bonus start isn't a fixed multiple either, being 500 times the price for coin 1 and 10 times
    // for coin 10.
    const struct {
        int id;
        const char* code;
        const char* name;
        double price;
        double bonusStart;
    } rows[] = {
        {1, "btc", "Bitcoin", 10, 5000},           {9, "pay", "TenX", 1.5e7, 7.5e8},
        {10, "eng", "Enigma", 6e7, 6e8},           {48, "gno", "Gnosis", 7e31, 7e32},
        {49, "dgd", "DigixDAO", 1.25e35, 1.25e36}, {50, "dcr", "Decred", 1e33, 1e34},
        {54, "dash", "Dash", 2.5e35, 2.5e36},
    };
    CryptaData& coins = catalogues.crypta;
    ASSERT_EQ(coins.GetCryptaList().size(), 54u);
    for (const auto& row : rows) {
        const Crypta& coin = coins.GetCoinData(row.id);
        EXPECT_EQ(coin.GetIndex(), row.id);
        EXPECT_EQ(coin.GetCode(), row.code);
        EXPECT_EQ(coin.GetName(), row.name);
        const CryptaPrice& price = coin.GetCryptaPrice();
        // On a fresh store the four prices start out equal.
        EXPECT_EQ(price.defaultPrice, row.price) << row.id;
        EXPECT_EQ(price.upgradedPrice, row.price);
        EXPECT_EQ(price.oldPrice, row.price);
        EXPECT_EQ(price.newPrice, row.price);
        EXPECT_EQ(coin.GetBonusMining().startPrice, row.bonusStart) << row.id;
        EXPECT_EQ(coin.GetPlayerMining(), 1.3);
        EXPECT_EQ(coin.GetWorkerMiningBns(), 1.3);
    }
    EXPECT_EQ(coins.GetBonusMiningChance(), 0);
    EXPECT_EQ(CryptaData::changeCryptaPriceRepeatRate, 4);
    EXPECT_EQ(CryptaData::autoSaleRepeatRate, 7);
}

TEST_F(Coins, FreshInstallHoldsNothingAtBonusLevelZero) {
    for (const auto& [id, coin] : catalogues.crypta.GetCryptaList()) {
        const BonusMining& bonus = coin.GetBonusMining();
        EXPECT_EQ(coin.GetAmount(), 0);
        EXPECT_EQ(bonus.level, 0);
        EXPECT_EQ(bonus.multiplicator, 1);
        EXPECT_EQ(bonus.step1price, bonus.startPrice);
        EXPECT_DOUBLE_EQ(bonus.step10price, 112.33 * bonus.startPrice);
    }
}

TEST(CoinCatalogue, SavedBonusLevelsAndAmountsAreReadWhenBuilt) {
    test::TestPlatform tp;
    // Lists hold coin 1 first, so the 2 is coin 2's level and the 12 is coin 3's amount. Level 2
    // gives a price factor of 1.5 * 1.5 = 2.25 and a multiplicator of 2 * 3 / 2 + 1 = 4. Ten
    // levels then cost 2.25 * 112.33 = 252.7425 times the start.
    tp.prefs.SetString("bonusmininglevelList", R"({"Items":[0,2]})");
    tp.prefs.SetString("minedcryptaamountlist", R"({"Items":[3.5,0,12]})");
    test::Catalogues catalogues{tp};
    const BonusMining& bonus = catalogues.crypta.GetCoinData(2).GetBonusMining();
    EXPECT_EQ(bonus.level, 2);
    EXPECT_EQ(bonus.multiplicator, 4);
    EXPECT_DOUBLE_EQ(bonus.step1price, 2.25 * 5000);
    EXPECT_DOUBLE_EQ(bonus.step10price, 252.7425 * 5000);
    EXPECT_EQ(catalogues.crypta.GetBitcoinAmount(), 3.5);
    EXPECT_EQ(catalogues.crypta.GetCryptaAmount(3), 12);
    // The saved list has three entries; a coin past its end reads as 0.
    EXPECT_EQ(catalogues.crypta.GetCryptaAmount(54), 0);
}

// Only damage saves a level past the table's highest; it counts as that, so its price,
// multiplicator and figures stay finite.
TEST(CoinCatalogue, ASavedBonusLevelPastTheTableCountsAsItsHighest) {
    test::TestPlatform tp;
    tp.prefs.SetString("bonusmininglevelList", R"({"Items":[0,1e308]})");
    test::Catalogues catalogues{tp};
    const BonusMining& bonus = catalogues.crypta.GetCoinData(2).GetBonusMining();
    EXPECT_EQ(bonus.level, BonusMining::kHighestLevel);
    // The highest level is 1000, which gives 500501. At 1.5 a level the price factor reaches about
    // 1e176, still well within a double.
    EXPECT_EQ(bonus.multiplicator, 1000 * 1001 / 2 + 1);
    EXPECT_TRUE(std::isfinite(bonus.step10price));
}

TEST_F(Coins, AmountsChangeInMemoryAndOnlyTheSaveWritesThem) {
    CryptaData& coins = catalogues.crypta;
    coins.UpdateCryptaAmount(5, 2.5);
    coins.UpdateCryptaAmount(5, -1);
    coins.UpdateBitcoinAmount(4);
    coins.UpdateCryptaAmount(-1, 100);  // the no-coin draw changes nothing
    EXPECT_EQ(coins.GetCryptaAmount(5), 1.5);
    EXPECT_FALSE(tp.prefs.Has("minedcryptaamountlist"));

    coins.SaveCryptaMiningData();
    // A second platform with a copy of the store acts as a restart: the new catalogue sees just
    // what was saved.
    test::TestPlatform restarted;
    restarted.prefs.ReplaceAll(tp.prefs.All());
    test::Catalogues again{restarted};
    for (const auto& [id, coin] : coins.GetCryptaList())
        EXPECT_EQ(again.crypta.GetCryptaAmount(id), coin.GetAmount()) << id;
    EXPECT_EQ(again.crypta.GetBitcoinAmount(), 4);
}

TEST_F(Coins, ResetMinedCryptaKeepsOnlyBitcoin) {
    CryptaData& coins = catalogues.crypta;
    // Each coin holds its own id as its amount, so none is empty before the reset, and Bitcoin as
    // coin 1 keeps its 1.
    for (int id = 1; id <= 54; ++id) coins.UpdateCryptaAmount(id, id);
    coins.ResetMinedCrypta();
    EXPECT_EQ(coins.GetBitcoinAmount(), 1);
    for (int id = 2; id <= 54; ++id) EXPECT_EQ(coins.GetCryptaAmount(id), 0) << id;
}

TEST_F(Coins, RecalculateBonusMiningAmountsFollowsTheSavedLevels) {
    CryptaData& coins = catalogues.crypta;
    // A record whose saved level hasn't changed is not rebuilt, so the edited price survives the
    // recalculation.
    coins.GetCoinData(3).GetBonusMining().step1price = 1;  // marks a record left alone
    coins.RecalculateBonusMiningAmounts();
    EXPECT_EQ(coins.GetCoinData(3).GetBonusMining().step1price, 1);

    // Coin 4 starts at 100000, so level 2 asks 2.25 * 100000 = 225000.
    catalogues.data.UpdateBonusMiningLevelList(4, 2);
    coins.RecalculateBonusMiningAmounts();
    const BonusMining& bonus = coins.GetCoinData(4).GetBonusMining();
    EXPECT_EQ(bonus.level, 2);
    EXPECT_EQ(bonus.multiplicator, 4);
    EXPECT_DOUBLE_EQ(bonus.step1price, 2.25 * 100000);
}

// Answers every key with the language code in front, to see which language a name came from.
class TaggingLocalization : public KeyLocalization {
public:
    std::string Translate(const std::string& key) const override { return Language() + ":" + key; }
};

TEST(CoinNames, TranslatedInTheStoredLanguageAndAgainAfterASwitch) {
    test::TestPlatform tp;
    TaggingLocalization localization;
    // Must be stored before the catalogues are built, as the names are first translated then.
    tp.prefs.SetString("userlanguage", "de");
    test::Catalogues catalogues{tp, localization};
    EXPECT_EQ(catalogues.crypta.GetCoinData(1).GetName(), "de:Bitcoin");
    localization.SetLanguage("fr");
    catalogues.crypta.TranslateCrypta();
    EXPECT_EQ(catalogues.crypta.GetCoinData(49).GetName(), "fr:DigixDAO");
}

}  // namespace
}  // namespace dv
