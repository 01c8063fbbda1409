/*
 * Drives the bank screen, and the coin popup of the main screen, as a player would: hold coins,
 * load a scene, press nodes by path, run a frame, then read texts, colours, pictures, sounds and
 * money. Prices are pinned after a scene is loaded, because the engine's timer may move them
 * during its first frames. Labels follow the game's state at the next frame, so a test runs one
 * between a change and reading the screen, while money and amounts are checked straight after a
 * press.
 */
#include "BankFixture.h"
#include "core/AutoSale.h"
#include "kit/Look.h"
#include "platform/Clock.h"

namespace dv::test {
namespace {

using Bank = BankTest;

constexpr Color kGreen{98, 155, 66, 255};
constexpr Color kRed{238, 56, 36, 255};

TEST_F(Bank, ListsEveryMinedCoinButBitcoinNumberedFromOneAndScrolls) {
    // Each coin is held in an amount equal to its id, so a row's amount tells which coin it shows:
    // coin 54 reads 54.
    for (int id = 1; id <= CryptaData::kCoinCount; ++id) Hold(id, id);
    Load("bank");
    EXPECT_EQ(ui.Find("BankCrypta_1"), nullptr);
    EXPECT_EQ(CountChildren("BankList", true), 53);
    // Nodes are named by coin id but numbered by place in the list. Bitcoin, id 1, has no row, so
    // coin 2 is number 1 and coin 54 is number 53.
    EXPECT_EQ(Get("BankCrypta_2/Counter").GetText()->text, "1.");
    EXPECT_EQ(Get("BankCrypta_54/Counter").GetText()->text, "53.");
    EXPECT_EQ(Get("BankCrypta_2/Title").GetText()->text, Coin(2).GetName());
    EXPECT_EQ(Picture("BankCrypta_2/Icon"), "Images/Crypta/coin_" + Coin(2).GetCode());
    EXPECT_EQ(Get("BankCrypta_54/Amount").GetText()->text, "54");

    ui.LayoutNow();
    const Node& list = Get("BankList");
    // The rows together are more than five times as tall as the visible list, so the later ones
    // are reached only by scrolling.
    EXPECT_GT(list.GetScrollList()->contentHeight, list.CanvasRect().h * 5);
}

// One price move with the looks expected of it, first in the bank and then in the popup. The price
// text is common to both, as each shows the new price.
struct TrendCase {
    const char* what;
    double oldPrice;
    double newPrice;
    Color bank;
    const char* bankPicture;
    Color popup;
    const char* popupPicture;
    const char* priceText;
};

// The one place where the two screens differ: a price that did not move.
TEST_F(Bank, PriceColoursAndArrowsInTheBankAndInTheCoinPopup) {
    const TrendCase cases[] = {
        {"risen", 10, 12, kGreen, "Images/crypta_price_up", kGreen, "Images/crypta_price_up", "12$"},
        {"fallen", 12, 10, kRed, "Images/crypta_price_down", kRed, "Images/crypta_price_down", "10$"},
        {"unchanged", 10, 10, kRed, "Images/crypta_price_down", kGreen, "Images/crypta_price_up", "10$"},
    };
    Hold(5, 3);
    for (const TrendCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load("bank");
        SetPrice(5, c.oldPrice, c.newPrice);
        Frame();
        EXPECT_EQ(Get("BankCrypta_5/Price").GetText()->text, c.priceText);
        EXPECT_EQ(TextColor("BankCrypta_5/Price"), c.bank);
        EXPECT_EQ(Picture("BankCrypta_5/PriceTrend"), c.bankPicture);

        Load("home");
        // Pinned again because loading this scene ran frames in which the price could have moved,
        // and before the press so that the popup opens on it.
        SetPrice(5, c.oldPrice, c.newPrice);
        ASSERT_TRUE(Press("Crypta_5"));
        Frame();
        EXPECT_TRUE(Shown("Overlay/CryptaInfoPopup"));
        EXPECT_EQ(Get("CryptaInfoPopup/PriceText").GetText()->text, c.priceText);
        EXPECT_EQ(TextColor("CryptaInfoPopup/PriceText"), c.popup);
        EXPECT_EQ(Picture("CryptaInfoPopup/PriceArrow"), c.popupPicture);
    }
}

TEST_F(Bank, SellingOneCoinAndSellingAllCreditTheirAmountTimesThePrice) {
    Hold(1, 4);
    Hold(5, 2);
    Hold(7, 3);
    Load("bank");
    SetPrice(5, 10, 10);
    SetPrice(7, 20, 20);

    ASSERT_TRUE(Press("BankCrypta_5/SellButton"));
    // 2 coins at 10 make 20; selling the rest adds 3 at 20, which brings the money to 80 below.
    EXPECT_DOUBLE_EQ(Money(), 20);
    EXPECT_EQ(Coin(5).GetAmount(), 0);
    EXPECT_EQ(Coin(7).GetAmount(), 3);
    Frame();
    EXPECT_EQ(Get("BankCrypta_5/Amount").GetText()->text, "0");
    EXPECT_EQ(Get("MoneyText").GetText()->text, "20 $");

    ASSERT_TRUE(Press("SellAllButton"));
    EXPECT_DOUBLE_EQ(Money(), 80);
    EXPECT_EQ(Coin(7).GetAmount(), 0);
    EXPECT_EQ(Coin(1).GetAmount(), 4) << "Bitcoin is never sold";
    // Selling everything by hand must not switch on an automatic sale.
    EXPECT_EQ(game.Parts().gameDataController.GetAutoSale(), AutoSale{});
}

// The disk is full: the press sounds as a failure, not a click, and nothing is sold.
TEST_F(Bank, SellingAllThatTheSaveRefusesSoundsAFailureAndKeepsTheCoins) {
    Hold(5, 2);
    Load("bank");
    SetPrice(5, 10, 10);
    Frame();
    // Cleared after the screen is loaded and drawn, so the list holds only what the press plays.
    // The store starts refusing just before the press, once the setup is done.
    audio.effects.clear();
    tp.prefs.full = true;
    ASSERT_TRUE(Press("SellAllButton"));
    EXPECT_EQ(audio.effects, std::vector<std::string>{"Audio/btn_click_failure"});
    EXPECT_EQ(Coin(5).GetAmount(), 2);
    EXPECT_DOUBLE_EQ(Money(), 0);
    Frame();
    EXPECT_EQ(Get("BankCrypta_5/Amount").GetText()->text, "2");
    EXPECT_EQ(Get("MoneyText").GetText()->text, "0 $");
}

// A coin held at 0 has its sell button muted, and the rows' figures move while the bank
// stays open, on the same rows.
TEST_F(Bank, SellButtonsAndHeldAmountsFollowWhatIsHeldWithoutARebuild) {
    Hold(5, 2);
    Load("bank");
    Frame();
    // Kept to compare addresses at the end: a list rebuilt on a change would put another node in
    // this row's place.
    Node* row = &Get("BankCrypta_5");
    const auto muted = [this] { return Get("BankCrypta_5/SellButton").GetImage()->color == look::kUnaffordableTint; };
    EXPECT_FALSE(muted());
    ASSERT_TRUE(Press("BankCrypta_5/SellButton"));
    Frame();
    EXPECT_TRUE(muted());
    EXPECT_EQ(Get("BankCrypta_5/SellButton/Text").GetText()->style.color, look::kTextMuted);
    // Changes the amount behind the screen's back, with no press and no reload, so the row must
    // pick it up by itself at the next frame.
    game.Parts().cryptaData.UpdateCryptaAmount(5, 1500);
    Frame();
    EXPECT_FALSE(muted());
    EXPECT_EQ(Get("BankCrypta_5/Amount").GetText()->text, "1.5K");
    EXPECT_EQ(&Get("BankCrypta_5"), row);
}

TEST_F(Bank, ChoosingAnAutomaticSaleKeepsOneTimerOfThatKind) {
    Load("bank");
    EXPECT_TRUE(OnlyTickShown("NoSale/Tick"));
    // Held after the mined set was built: its price never moves, so it never counts as
    // risen, and only the any-price sale sells it.
    Coin(9).SetAmount(5);

    // Two choices in a row, the second of which must replace the first and stop its timer.
    ASSERT_TRUE(Press("AnyPrice"));
    ASSERT_TRUE(Press("GoodPrice"));
    EXPECT_TRUE(OnlyTickShown("GoodPrice/Tick"));
    EXPECT_TRUE(game.Parts().gameDataController.GetAutoSale().isSellByGoodPrice);
    EXPECT_FALSE(game.Parts().gameDataController.GetAutoSale().isSellByAnyPrice);
    // 22.5 s in all. A single frame of 7.5 s is enough for the any-price sale further down, so a
    // timer left over from the first choice would have sold the coins by now.
    for (int i = 0; i < 3; ++i) Frame(7.5);
    EXPECT_EQ(Coin(9).GetAmount(), 5) << "the any-price timer still sells";
    EXPECT_TRUE(Engine().IsAutoSaleRunning());

    ASSERT_TRUE(Press("AnyPrice"));
    Frame(7.5);
    EXPECT_EQ(Coin(9).GetAmount(), 0);

    ASSERT_TRUE(Press("NoSale"));
    EXPECT_TRUE(OnlyTickShown("NoSale/Tick"));
    EXPECT_FALSE(Engine().IsAutoSaleRunning());
    EXPECT_EQ(game.Parts().gameDataController.GetAutoSale(), AutoSale{});
}

TEST_F(Bank, TheChoiceShowsTheSavedSettingWhenTheBankOpens) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"isSellByGoodPrice":false,"isSellByAnyPrice":true})", "AnyPrice/Tick"},
        {R"({"isSellByGoodPrice":true,"isSellByAnyPrice":false})", "GoodPrice/Tick"},
        // Damaged: the engine follows the any-price sale, and so must the tick.
        {R"({"isSellByGoodPrice":true,"isSellByAnyPrice":true})", "AnyPrice/Tick"},
        {"not a record", "NoSale/Tick"},
    };
    for (const auto& [saved, tick] : cases) {
        SCOPED_TRACE(saved);
        // Written straight into the store, past the game's own setter, so that records the game
        // would not write can be tried too. Text that cannot be read counts as no automatic sale.
        tp.prefs.SetString("auto_sale", saved);
        Load("bank");
        EXPECT_TRUE(OnlyTickShown(tick));
    }
}

// Every accepted press clicks once: no press is silent, none clicks twice.
TEST_F(Bank, EachPressOfTheBankAndTheCoinListClicksOnce) {
    // The order matters. The first press sells coin 5, so the later ones also show that a press
    // with nothing left to sell still clicks. The popup's close button needs the popup opened by
    // the press before it.
    const std::pair<const char*, const char*> presses[] = {
        {"bank", "BankCrypta_5/SellButton"},
        {"bank", "SellAllButton"},
        {"bank", "GoodPrice"},
        {"bank", "AnyPrice"},
        {"bank", "NoSale"},
        {"home", "Crypta_5"},
        {"home", "CryptaInfoPopup/CloseButton"},
    };
    Hold(5, 2);
    for (const auto& [scene, path] : presses) {
        SCOPED_TRACE(path);
        // Loads only on a change of scene: loading home again would lose the popup that the last
        // press has to close.
        if (ui.Scenes().ActiveScene() != scene) Load(scene);
        Frame();
        audio.effects.clear();
        ASSERT_TRUE(Press(path));
        EXPECT_EQ(audio.effects, std::vector<std::string>{"Audio/btn_click_success"});
    }
}

TEST_F(Bank, TheBoostedPriceMarkShowsWhileTwoOrMoreSecondsOfBoostAreLeft) {
    const std::pair<double, bool> cases[] = {{-60, false}, {1, false}, {2, true}, {299, true}};
    for (const auto& [secondsLeft, boosted] : cases) {
        SCOPED_TRACE(secondsLeft);
        // The boost is kept as an end time, so each case counts from the test clock: -60 ended a
        // minute ago, and 1 still shows regular prices although a second is left.
        game.Parts().gameDataController.SetBoostEndTime(AddSeconds(tp.clock.Now(), secondsLeft));
        Load("bank");
        EXPECT_EQ(Shown("BoostedPrices"), boosted);
        EXPECT_EQ(Shown("RegularPrices"), !boosted);
    }
}

}  // namespace
}  // namespace dv::test
