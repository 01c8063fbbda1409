/*
 * Plays a scripted session of the game up to a reset and checks what the screen shows against what
 * the save holds. The suite setup runs two scripts over one data folder, editing the save in
 * between so that the second has crystals to reset. The tests only read the recorded answers, so
 * they do not depend on each other's order; when a command is asked more than once in a step,
 * Answer's index picks the earlier or later reading.
 */
#include <gtest/gtest.h>

#include "support/FinishedTutorial.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"

namespace dv::test {

namespace {

using Json = nlohmann::json;

// Indexes from 0, while the rows on screen count from 1: Crypta_2 shows element 1.
constexpr int kBtc = 0, kEverex = 1;  // elements of the per-coin lists

// A run that earned crystals: the player has sold enough to hold some passive ones, and
// finished the first-run guide, so a later start keeps the run.
void GiveTheRunCrystals(const fs::path& dataDir) {
    // Exports the save to JSON, changes two entries and imports it again. It must run between the
    // two scripts, since the second one starts from the result. A failed ASSERT here leaves only
    // this function.
    const fs::path file = dataDir / "save.json";
    ASSERT_EQ(RunBinary({"--data-dir", dataDir.string(), "save", "export", file.string()}).first, 0);
    Json save = Json::parse(std::ifstream(file));
    save["passivecrystals"] = {{"kind", "string"}, {"value", "4"}};
    save["tutorialdialogid"] = {{"kind", "int"}, {"value", 9999999}};
    // The temporary stream closes at the end of this statement, so the import below reads a
    // complete file.
    std::ofstream(file) << save.dump();
    ASSERT_EQ(RunBinary({"--data-dir", dataDir.string(), "save", "import", file.string()}).first, 0);
}

// The whole loop is played once; each test reads the answers of its steps.
class PlayLoop : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The order matters: loop.txt must leave its
    // save before the crystals are added, and reset.txt starts from both.
    static void SetUpTestSuite() {
        dataDir_ = new DataDir;
        SaveTutorialFinished(dataDir_->Path());
        loop_ = new ScriptRun(PlayScript(ScriptPath("loop.txt"), dataDir_->Path(), "03/12/2024 10:00:00"));
        GiveTheRunCrystals(dataDir_->Path());
        // Twenty seconds after the loop's last save: no earnings are pending.
        reset_ = new ScriptRun(PlayScript(ScriptPath("reset.txt"), dataDir_->Path(), "03/12/2024 11:01:30"));
    }
    static void TearDownTestSuite() {
        delete reset_;
        delete loop_;
        delete dataDir_;
    }
    // Checked before each test, so a failed run is reported with the binary's own error output and
    // the test body is skipped.
    void SetUp() override {
        ASSERT_EQ(loop_->status, 0) << loop_->err;
        ASSERT_EQ(reset_->status, 0) << reset_->err;
    }

    static const Step& Loop(const std::string& step) { return loop_->Of(step); }
    static const Step& Reset(const std::string& step) { return reset_->Of(step); }

    // Static because googletest creates a new fixture object for each test, while the two runs are
    // shared.
    static DataDir* dataDir_;
    static ScriptRun* loop_;
    static ScriptRun* reset_;
};

DataDir* PlayLoop::dataDir_ = nullptr;
ScriptRun* PlayLoop::loop_ = nullptr;
ScriptRun* PlayLoop::reset_ = nullptr;

TEST_F(PlayLoop, TheLanguagePopupComesFirstThenTheStartButtonLeadsHomeWithNothingHeld) {
    const Step& start = Loop("start");
    EXPECT_EQ(start["shown TranslatePopup"], "1");
    EXPECT_EQ(start["scene"], "home");
    EXPECT_EQ(start["text MoneyText"], "0 $");
    EXPECT_EQ(start["text CryptaList/Crypta_2/Amount"], "0");
}

TEST_F(PlayLoop, TapsMineCoinTwoAndTheSaveHoldsWhatTheListShows) {
    const Step& tap = Loop("tap");
    const double shown = ShownNumber(tap["text CryptaList/Crypta_2/Amount"]);
    EXPECT_GT(shown, 0);
    const auto saved = SavedList(tap["pref minedcryptaamountlist"]);
    ASSERT_EQ(saved.size(), 54u);
    // The list shows one decimal, so it may differ from the save by up to 0.05: 0.34 appears as
    // 0.3.
    EXPECT_NEAR(saved[kEverex], shown, 0.05);
    EXPECT_EQ(saved[kBtc], 0) << "item 1 never draws Bitcoin";
}

TEST_F(PlayLoop, SellingCoinTwoPaysItsAmountTimesItsPriceAndEmptiesItsRow) {
    const Step& bank = Loop("bank");
    EXPECT_EQ(bank.Answer("scene", 0), "bank");
    const double amount = ShownNumber(bank.Answer("text BankCrypta_2/Amount", 0));
    EXPECT_NEAR(amount, ShownNumber(Loop("tap")["text CryptaList/Crypta_2/Amount"]), 0.05);
    const double price = ShownNumber(bank["text BankCrypta_2/Price"]);
    EXPECT_GT(price, 0);
    EXPECT_EQ(bank.Answer("text BankCrypta_2/Amount", 1), "0");
    // The first reading follows the sale of coin 2 alone, from a balance of 0. With an amount of 2
    // and a price of 10, the check below accepts 20 give or take 0.6.
    const double money = ShownNumber(bank.Answer("pref money", 0));
    // The shown amount and price are rounded to one decimal.
    EXPECT_NEAR(money, amount * price, amount * 0.05 + price * 0.05);
    // One decimal of K is a step of 100, so rounding moves the counter by up to 50: 1234 shows as
    // 1.2K.
    EXPECT_NEAR(ShownNumber(bank["text MoneyText"]), money, 50) << "the counter follows the sale";
    EXPECT_GT(ShownNumber(bank.Answer("pref money", 1)), money) << "sell all sold the other coins too";
    EXPECT_EQ(bank.Answer("scene", 1), "home");
}

TEST_F(PlayLoop, BuyingItemTwoChargesItsPriceAndRaisesThePlayersLevel) {
    const Step& upgrade = Loop("upgrade");
    EXPECT_EQ(upgrade.Answer("scene", 0), "upgrade");
    EXPECT_EQ(upgrade["text ItemDetail/BuyButton/Text"], "Buy 2.5K $");
    EXPECT_EQ(upgrade.Answer("scene", 1), "Home") << "a purchase goes back to the main screen";
    // The balance before the purchase is the last one read in the bank step. Both figures come
    // from the save, not from rounded screen text, so the tolerance can be tiny.
    EXPECT_NEAR(ShownNumber(upgrade["pref money"]), ShownNumber(Loop("bank").Answer("pref money", 1)) - 2500, 1e-6);
    const auto purchased = upgrade["pref purchaseditemlist0"];
    // rfind with position 0 tests only the start of the text: items 1 and 2 are owned and item 3
    // is not, whatever follows.
    EXPECT_EQ(purchased.rfind(R"({"Items":[true,true,false,)", 0), 0u) << purchased;
    EXPECT_EQ(upgrade["text LevelText"], "Level 2");
}

TEST_F(PlayLoop, TheRoomShowsTheBoughtItemAndNoneOfTheOthers) {
    const Step& room = Loop("room");
    EXPECT_EQ(room["shown Room/RoomItem_1"], "1");
    EXPECT_EQ(room["shown Room/RoomItem_2"], "1");
    EXPECT_EQ(room["shown Room/RoomItem_3"], "0");
}

TEST_F(PlayLoop, HiringTheFirstWorkerChargesItsPriceAndAddsItsRow) {
    const Step& hire = Loop("hire");
    EXPECT_EQ(hire["scene"], "workers");
    EXPECT_EQ(hire.Answer("shown YouDontHaveWorkers", 0), "1");
    const double price = ShownNumber(hire["text HireNewWorkerBtn/Price"]);
    EXPECT_EQ(price, 100);
    EXPECT_NEAR(ShownNumber(hire.Answer("pref money", 1)), ShownNumber(hire.Answer("pref money", 0)) - price, 1e-6);
    EXPECT_EQ(hire["text TotalWorkers"], "Hired: 1");
    EXPECT_EQ(hire["shown Worker_1"], "1");
    EXPECT_EQ(hire.Answer("shown YouDontHaveWorkers", 1), "0");
}

TEST_F(PlayLoop, TheWorkersPassesGrowItsTallyOnScreenAndInTheSave) {
    const Step& passes = Loop("passes");
    const double first = ShownNumber(passes.Answer("text WorkersPanel/TotalMined", 0));
    const double later = ShownNumber(passes.Answer("text WorkersPanel/TotalMined", 1));
    EXPECT_GT(first, 0);
    EXPECT_GT(later, first);
    const std::string row = passes["text Worker_1/Bg/TotalMined"];
    EXPECT_EQ(row.back(), '$') << row;
    EXPECT_GT(ShownNumber(row), 0);
    const auto tallies = SavedList(passes["pref workerminingdatalist"]);
    ASSERT_EQ(tallies.size(), 1u);
    // A relative tolerance, because the rounding step grows with the suffix: 1049 appears as 1.0K,
    // 49 away and within the 50 allowed.
    EXPECT_NEAR(tallies[0], later, later * 0.05);
    EXPECT_EQ(passes["scene"], "home");
}

TEST_F(PlayLoop, AnHourAsleepIsOfferedOnWakingAndCollectingCreditsTheCoins) {
    const Step& away = Loop("away");
    EXPECT_EQ(away["pref lastplayedtime"], "03/12/2024 10:01:10") << "the machine sleeps an hour from then";
    EXPECT_EQ(away.Answer("shown OfflineMiningPanel", 0), "0");
    EXPECT_EQ(away.Answer("shown OfflineMiningPanel", 1), "1");
    EXPECT_EQ(away["text OfflineMiningPanel/MinedList/MinedCoin/Name"], "Everex");
    const double offered = ShownNumber(away["text OfflineMiningPanel/MinedList/MinedCoin/AmountText"]);
    EXPECT_GT(offered, 0);
    // This and the offered amount can each be off by 0.05 from rounding, so their sum can miss the
    // saved value by 0.1.
    const double before = ShownNumber(away["text CryptaList/Crypta_2/Amount"]);

    const Step& collect = Loop("collect");
    EXPECT_EQ(collect["shown OfflineMiningPanel"], "0");
    const double saved = SavedList(collect["pref minedcryptaamountlist"]).at(kEverex);
    // Shown amounts are rounded to one decimal.
    EXPECT_NEAR(saved, before + offered, 0.1);
    EXPECT_NEAR(ShownNumber(collect["text CryptaList/Crypta_2/Amount"]), saved, 0.05)
        << "the coin list shows it at once";
    EXPECT_NEAR(ShownNumber(collect["text BankCrypta_2/Amount"]), saved, 0.05);
    EXPECT_EQ(collect["pref lastplayedtime"], "03/12/2024 11:01:11") << "the next absence starts now";
}

TEST_F(PlayLoop, TheResetPopupTurnsPassiveCrystalsActiveAndStartsTheRunOver) {
    const Step& start = Reset("start");
    EXPECT_EQ(start["shown TranslatePopup"], "0") << "closed once, never again";
    EXPECT_EQ(start["scene"], "home");
    EXPECT_GT(ShownNumber(start["text MoneyText"]), 0) << "a finished guide leaves the run alone";
    EXPECT_EQ(start["shown Room/RoomItem_2"], "1");

    const Step& popup = Reset("popup");
    EXPECT_EQ(popup.Answer("shown PopupResetGame", 0), "1");
    EXPECT_EQ(popup["text PassiveCrystals"], "Earned this run: 4");
    EXPECT_EQ(popup["text ActiveCrystals"], "Ready to spend: 0");
    EXPECT_EQ(popup["shown PopupReview"], "1") << "the rating request comes with the first opening";
    EXPECT_EQ(popup["pref reviewstatus"], "0");
    EXPECT_EQ(popup.Answer("shown PopupResetGame", 1), "0");
    EXPECT_EQ(ShownNumber(popup["pref passivecrystals"]), 4) << "closing the popup resets nothing";

    const Step& reset = Reset("reset");
    EXPECT_EQ(reset["shown PopupReview"], "0") << "closed once, it is not asked again";
    EXPECT_EQ(reset["scene"], "home");
    EXPECT_EQ(reset["shown PopupResetGame"], "0");
    EXPECT_EQ(ShownNumber(reset["pref passivecrystals"]), 0);
    EXPECT_EQ(ShownNumber(reset["pref activecrystals"]), 4);
    // ShownNumber gives 0 for "0" and for "<absent>", so this holds whether the reset zeroes the
    // entry or removes it.
    EXPECT_EQ(ShownNumber(reset["pref money"]), 0);
    EXPECT_EQ(reset["text MoneyText"], "0 $");
    EXPECT_EQ(reset["text CrystalsText"], "4");
    EXPECT_EQ(reset["text LevelText"], "Level 1");
    EXPECT_EQ(reset["shown Room/RoomItem_2"], "0");
    EXPECT_EQ(reset["pref purchaseditemlist0"], "<absent>");
    EXPECT_EQ(reset["pref workerminingdatalist"], "<absent>");
    // An absent list reads as empty, and the loop then checks nothing; a list that is present must
    // hold only zeros.
    for (const double held : SavedList(reset["pref minedcryptaamountlist"])) EXPECT_EQ(held, 0);
}

}  // namespace

}  // namespace dv::test
