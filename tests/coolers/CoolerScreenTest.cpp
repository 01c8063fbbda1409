/*
 * Drives the coolers tab as a player would, by pressing nodes and reading their texts, pictures
 * and sounds, and checks it against the game data beneath. Open starts a game from saved levels
 * and brings the tab up; Hold then sets what the player owns, and a frame lets the cards follow. A
 * press on a card opens the popup with both prices, whose buttons pay at once or after a video.
 * The last test leaves the screen out and checks the value texts in English.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "coolers/CoolerData.h"
#include "coolers/screens/CoolerController.h"
#include "coolers/screens/PopupUpgradeCoolerController.h"
#include "kit/MessagePopups.h"
#include "panels/PanelsFixture.h"
#include "platform/JsonLocalization.h"

namespace dv {
namespace {

using Look = CoolerController::Look;

// The coolers tab of the upgrade screen over a save with the given levels; texts read as
// their keys.
class CoolerScreen : public test::PanelsTest {
protected:
    // The levels must be in the store before the game starts. A failed assertion here returns only
    // from Open, not from the test that called it.
    void Open(std::vector<int> levels = std::vector<int>(9, 1)) {
        tp.prefs.SetString("coolerupgradelevellist", JsonHelper::ToJson(levels));
        StartGame();
        ASSERT_TRUE(ui->Scenes().LoadScene("upgrade"));
        Frame();
        Frame();
        Press("Tab3/Header");
        Frame();
    }
    // The game's update calls take a change, not a total, so the wanted amount less the held one
    // is passed. Going from 1 battery to 0 passes -1. The cards follow at the next frame.
    void Hold(int batteriesOfLevel1, double bitcoins) {
        Data().UpdateBatteryList(1, batteriesOfLevel1 - Data().GetBatteryAmount(1));
        game->Parts().cryptaData.UpdateBitcoinAmount(bitcoins - game->Parts().cryptaData.GetBitcoinAmount());
    }
    CoolerController& Card(int id) { return *Get("Cooler_" + std::to_string(id)).GetController<CoolerController>(); }
    std::string Text(const std::string& path) { return Get(path).GetText()->text; }
    std::string Picture(const std::string& path) { return Get(path).GetImage()->resource; }
    // Counts every time the sound was played since the list was last cleared, so tests clear it
    // just before the press they are interested in.
    int Played(const std::string& sound) {
        return static_cast<int>(std::count(audio.effects.begin(), audio.effects.end(), sound));
    }
    bool PopupShown() { return Shown(PopupUpgradeCoolerController::kNodeName); }
    bool RefusalShown() { return Shown(MessagePopups::kNotEnoughResources); }
};

// Cooler 1 at level 1: 1 battery of level 1 and 5 Bitcoins, discounted 1 and 3.
TEST_F(CoolerScreen, ACardsLookAndWarningFollowWhatIsHeldWithoutAPress) {
    struct Case {
        int batteries;
        double bitcoins;
        Look look;
        const char* warning;
    };
    // The warning has one line for each resource that is lacking, batteries first. It is measured
    // against the discounted price: 2 Bitcoins fall short of 3, while 3 Bitcoins bring no warning
    // although the full price is 5.
    const Case cases[] = {
        {0, 0, Look::NotPayable, "not_enough_crystals\nnot_enough_bitcoins"},
        {1, 2, Look::NotPayable, "not_enough_bitcoins"},
        {0, 5, Look::NotPayable, "not_enough_crystals"},
        // Short of the full price, but a video pays the rest: no warning.
        {1, 3, Look::Payable, ""},
        {1, 5, Look::Payable, ""},
    };
    // The screen is opened once for all cases, so each one also checks that the card moves on from
    // the look and warning of the case before.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.batteries) + " batteries, " + std::to_string(c.bitcoins) + " Bitcoins");
        Hold(c.batteries, c.bitcoins);
        Frame();
        EXPECT_EQ(Card(1).GetLook(), c.look);
        EXPECT_EQ(Text("Cooler_1/NotEnoughMessage"), c.warning);
        EXPECT_EQ(Picture("Cooler_1/UpgradeBtn"),
                  c.look == Look::Payable ? CoolerController::kActivePicture : CoolerController::kInactivePicture);
    }
}

TEST_F(CoolerScreen, PaidAtFullPriceTheCardShowsTheNextLevelAtOnce) {
    Open();
    // One battery and 5 Bitcoins are paid, which leaves 1 and 2.
    Hold(2, 7);
    Frame();
    Press("Cooler_1/UpgradeBtn");
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Text("RealPriceSection/BatteryPrice/Amount"), "x 1");
    EXPECT_EQ(Text("RealPriceSection/BatteryPrice/Level"), "Lv. 1");
    EXPECT_EQ(Text("RealPriceSection/BitcoinPrice/Amount"), "x 5");
    EXPECT_EQ(Text("DiscountPriceSection/BitcoinPrice/Amount"), "x 3");
    EXPECT_EQ(Picture("PriceRealBg/RealPriceBtn"), PopupUpgradeCoolerController::kRealPicture);
    Press("PriceRealBg/RealPriceBtn");
    // The popup and the card are read after a frame, when both have taken in the purchase.
    Frame();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Data().GetCoolerUpgradeLevelList()[0], 2);
    EXPECT_EQ(Data().GetBatteryAmount(1), 1);
    EXPECT_DOUBLE_EQ(Data().GetMinedCryptaAmountList()[0], 2);
    EXPECT_EQ(Param("Cooler_1/Level", "powerlevel"), "2");
    EXPECT_EQ(Text("Cooler_1/UpgradeAmount"), "25% >>> 50%");
    // Level 2 costs 10 Bitcoins, 7 discounted: 2 are held.
    EXPECT_EQ(Text("Cooler_1/NotEnoughMessage"), "not_enough_bitcoins");
}

TEST_F(CoolerScreen, APriceNotHeldIsRedAndItsButtonRefuses) {
    Open();
    // Enough for the discounted price only: the battery is held, but 3 Bitcoins do not reach 5. So
    // just one amount turns red and just one button goes off.
    Hold(1, 3);
    Frame();
    Press("Cooler_1/UpgradeBtn");
    EXPECT_EQ(Get("RealPriceSection/BitcoinPrice/Amount").GetText()->style.color,
              PopupUpgradeCoolerController::kMissing);
    EXPECT_NE(Get("RealPriceSection/BatteryPrice/Amount").GetText()->style.color,
              PopupUpgradeCoolerController::kMissing);
    EXPECT_EQ(Picture("PriceRealBg/RealPriceBtn"), PopupUpgradeCoolerController::kRealPictureOff);
    EXPECT_EQ(Picture("PriceDiscountBg/DiscountPriceBtn"), PopupUpgradeCoolerController::kDiscountPicture);
    audio.effects.clear();
    // The button that looks off still takes the press and answers with the refusal message and the
    // failure sound; the level stays as it was.
    Press("PriceRealBg/RealPriceBtn");
    EXPECT_TRUE(RefusalShown());
    EXPECT_EQ(Played("Audio/btn_click_failure"), 1);
    EXPECT_EQ(Data().GetCoolerUpgradeLevelList()[0], 1);
}

struct VideoCase {
    const char* name;
    AdMode mode;
    bool paid;
};

class CoolerDiscountScreen : public CoolerScreen, public ::testing::WithParamInterface<VideoCase> {};

// The popup closes when the video starts; the payment comes with the video's end.
TEST_P(CoolerDiscountScreen, TheDiscountedPriceIsPaidOnlyForAVideoWatchedToItsEnd) {
    ads.SetMode(GetParam().mode);
    Open();
    Hold(1, 3);
    Frame();
    Press("Cooler_1/UpgradeBtn");
    // Drops the sounds made by opening the popup, so that the counts below begin with the discount
    // button.
    audio.effects.clear();
    Press("PriceDiscountBg/DiscountPriceBtn");
    EXPECT_FALSE(PopupShown());
    // Runs one second past the length of a video, so that its end has been reported before
    // anything is checked.
    Play(ScriptedAdProvider::kWatchSeconds + 1);
    const bool paid = GetParam().paid;
    EXPECT_EQ(Data().GetCoolerUpgradeLevelList()[0], paid ? 2 : 1);
    EXPECT_EQ(Data().GetBatteryAmount(1), paid ? 0 : 1);
    EXPECT_DOUBLE_EQ(Held(1), paid ? 0 : 3);
    // The saved amount is looked at only after a payment, which writes it together with the level.
    // The unpaid case is covered by the amount held.
    if (paid) {
        EXPECT_DOUBLE_EQ(Data().GetMinedCryptaAmountList()[0], 0);
    }
    EXPECT_EQ(Param("Cooler_1/Level", "powerlevel"), paid ? "2" : "1");
    EXPECT_EQ(Played("Audio/reward"), paid ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Videos, CoolerDiscountScreen,
                         ::testing::Values(VideoCase{"Watched", AdMode::Complete, true},
                                           VideoCase{"Skipped", AdMode::Skip, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CoolerScreen, AtTheLastLevelTheButtonReadsMaxAndOpensNothing) {
    Open({1, 1, 1, 1, 1, 1, 1, 1, 80});
    // More than enough of both, so the look comes from the level reached and not from a lack of
    // means.
    Hold(100, 1e30);
    Frame();
    EXPECT_EQ(Card(9).GetLook(), Look::Max);
    EXPECT_EQ(Text("Cooler_9/UpgradeAmount"), CoolerController::kMaxLevelKey);
    EXPECT_EQ(Get("Cooler_9/UpgradeBtn/UpgradeBtnText").GetText()->key, CoolerController::kMaxKey);
    EXPECT_EQ(Picture("Cooler_9/UpgradeBtn"), CoolerController::kMaxPicture);
    EXPECT_EQ(Text("Cooler_9/NotEnoughMessage"), "");
    audio.effects.clear();
    // The press is still answered, with the failure sound, but there is no next level for the
    // popup to offer.
    Press("Cooler_9/UpgradeBtn");
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Played("Audio/btn_click_failure"), 1);
}

TEST(CoolerValueText, APercentWithItsNextOrHowManyTimesCheaperTheShopBecomes) {
    struct Case {
        int id, level;
        const char* shown;
    };
    // Most coolers show the present value and the next one. Coolers 5 and 7 hold price factors and
    // show only what the next level brings, as one divided by the factor: cooler 7 at level 2 goes
    // on to 0.25, which reads as 4 times cheaper.
    const Case cases[] = {{1, 1, "0% >>> 25%"},      {3, 1, "5% >>> 6%"},       {4, 12, "1250% >>> 1500%"},
                          {5, 1, "3 times cheaper"}, {7, 1, "2 times cheaper"}, {7, 2, "4 times cheaper"},
                          {9, 79, "78% >>> 79%"}};
    test::TestPlatform tp;
    Game game{tp.Parts()};
    // Real English texts are needed here, as the wording is what is being compared; the screen
    // tests above see only keys.
    JsonLocalization english;
    english.SetLanguage("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.level));
        game.Parts().gameDataController.SetCoolerUpgradeLevel(c.id, c.level);
        game.Parts().coolerData.UpdateCoolerUpgradeListLevel();
        EXPECT_EQ(CoolerController::UpgradeAmountText(game.Parts().coolerData.GetCooler(c.id), english), c.shown);
    }
    // A value of 0 stands for no reduction yet, as these coolers have at level 1. It needs wording
    // of its own because one divided by 0 gives no number of times.
    EXPECT_EQ(CoolerController::FormatUpgradeText(game.Parts().coolerData.GetCooler(5), 0, english), "regular price");
}

}  // namespace
}  // namespace dv
