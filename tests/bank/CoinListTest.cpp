/*
 * Checks the home scene's list of mined coins and the popup a row opens. Holdings are set before
 * the scene is loaded, because a new list is drawn from what is held then; later changes reach a
 * row through the engine's sale, mining and refresh calls. Texts and pictures are read from the
 * nodes by path, with a row named after its coin's id.
 */
#include "BankFixture.h"
#include "core/Util.h"

namespace dv::test {
namespace {

using CoinList = BankTest;

TEST_F(CoinList, ShowsEveryMinedCoinWithBitcoinFirst) {
    Hold(1, 12.5);
    Hold(7, 3000);
    Load("home");
    const std::vector<Node*> rows = Get("CryptaList").Children();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->Name(), "Crypta_1");
    EXPECT_EQ(Get("Crypta_1/Amount").GetText()->text, "12.5");
    // Small amounts are written out and thousands are shortened: 12.5 stays, 3000 becomes 3K.
    EXPECT_EQ(Get("Crypta_7/Amount").GetText()->text, "3K");
    EXPECT_EQ(Picture("Crypta_7/Icon"), "Images/Crypta/coin_" + Coin(7).GetCode());
    EXPECT_FALSE(Shown("CryptaTemplate"));
}

// A sold coin and a never mined one both hold nothing, yet their rows differ: the first shows the
// note, the second 0.
TEST_F(CoinList, ASaleTurnsTheRowIntoTheAutoSaleNoteUntilTheCoinIsMinedAgain) {
    Hold(5, 2);
    // A coin of the hero's item that was never mined.
    int never = 0;
    for (const auto& [id, mined] : game.Parts().miningData.GetMiningCoinsList())
        if (id != CryptaData::kBitcoinId && id != 5 && Coin(id).GetAmount() == 0) never = id;
    // Zero means that no such coin was found, and the checks on its row would then prove nothing.
    ASSERT_NE(never, 0);
    const std::string neverRow = "Crypta_" + std::to_string(never) + "/Amount";
    Load("home");
    EXPECT_EQ(ShownTextOf(neverRow), "0");

    Engine().SellCryptaById(5);
    EXPECT_EQ(ShownTextOf("Crypta_5/Amount"), "en:AUTOSALE");
    Engine().UpdateCryptaOnScreen(5);
    EXPECT_EQ(ShownTextOf("Crypta_5/Amount"), "en:AUTOSALE") << "stays until mined";

    // The sale left nothing held, so the row must show just the amount this call mined.
    const double mined = Engine().UpdateCryptaAmount(5, 0);
    ASSERT_GT(mined, 0);
    EXPECT_EQ(ShownTextOf("Crypta_5/Amount"), Util::FormatNumber(mined));

    // Never sold, still nothing held: the row keeps its 0.
    Engine().UpdateCryptaOnScreen(never);
    EXPECT_EQ(ShownTextOf(neverRow), "0");
}

TEST_F(CoinList, RowsFollowMiningOnlyWhileTheMainScreenLives) {
    Hold(5, 1);
    Load("home");
    // Changes the coin directly, past the engine, so the row keeps the old amount until the
    // refresh is asked for.
    Coin(5).UpdateAmount(1000);
    EXPECT_EQ(ShownTextOf("Crypta_5/Amount"), "1") << "refreshed by the engine, not by polling";
    Engine().UpdateCryptaOnScreen(5);
    EXPECT_EQ(ShownTextOf("Crypta_5/Amount"), "1K");

    Load("bank");
    Engine().SellCryptaById(5);  // no coin list on screen: nothing to refresh
    Engine().UpdateCryptaAmount(5, 0);
    Load("home");
    // The note belongs to the list that saw the sale; it is not carried over to a list built
    // later.
    EXPECT_NE(ShownTextOf("Crypta_5/Amount"), "en:AUTOSALE") << "a new list starts from what is held";
}

// The popup is a single node that moves under the overlay while open and returns to its own
// parent, hidden, when closed. It is filled anew for each coin.
TEST_F(CoinList, TheCoinPopupShowsTheRowsCoinAndGoesBackWhenClosed) {
    Hold(1, 12.5);
    Hold(5, 2000);
    Load("home");
    SetPrice(5, 30, 40);
    ASSERT_TRUE(Press("Crypta_5"));
    Frame();
    EXPECT_EQ(Get("CryptaInfoPopup").Parent()->Name(), "Overlay");
    EXPECT_TRUE(Shown("Overlay/Membrane"));
    EXPECT_EQ(Get("CryptaInfoPopup/CryptaName").GetText()->params.at("cryptaname"), Coin(5).GetName());
    EXPECT_EQ(Get("CryptaInfoPopup/CryptaMined").GetText()->params.at("homeminedamount"), "2K");
    EXPECT_EQ(Picture("CryptaInfoPopup/CryptaLogo"), "Images/Crypta/coin_" + Coin(5).GetCode());
    // Of the two prices set above, 30 and 40, the popup shows the second.
    EXPECT_EQ(Get("CryptaInfoPopup/PriceText").GetText()->text, "40$");

    ASSERT_TRUE(Press("CryptaInfoPopup/CloseButton"));
    EXPECT_EQ(Get("CryptaInfoPopup").Parent()->Name(), "CryptaInfo");
    EXPECT_FALSE(Get("CryptaInfoPopup").IsActiveSelf());
    EXPECT_FALSE(Shown("Overlay/Membrane"));

    // Bitcoin has no selling price.
    ASSERT_TRUE(Press("Crypta_1"));
    Frame();
    // The popup last showed 40$ for coin 5, so this also proves that the old price does not
    // linger.
    EXPECT_EQ(Get("CryptaInfoPopup/PriceText").GetText()->text, " --- ");
    EXPECT_TRUE(Shown("Overlay/CryptaInfoPopup"));
}

}  // namespace
}  // namespace dv::test
