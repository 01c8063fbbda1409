/*
 * Follows the free gift and the falling gift through one scripted run that the tests of the suite
 * share. The finished tutorial is saved first, then the script is played with its videos watched,
 * and the tests only read the recorded steps. Where a popup opens and closes within a step, the
 * script asks the same question twice and the tests tell the answers apart by their number. The
 * last test compares two steps, so it relies on both belonging to the same run.
 */
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "support/FinishedTutorial.h"

namespace dv::test {

namespace {

// The gifts played once through the binary from a fresh install past the tutorial, every
// video watched.
class GiftsRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dataDir_ = new DataDir;
        SaveTutorialFinished(dataDir_->Path());
        run_ = new ScriptRun(
            PlayScript(ScriptPath("gifts.txt"), dataDir_->Path(), "03/12/2024 10:00:00", {"--ads", "complete"}));
    }
    // The run goes first and then the DataDir, whose destructor removes the folder from disk.
    static void TearDownTestSuite() {
        delete run_;
        delete dataDir_;
    }
    void SetUp() override { ASSERT_EQ(run_->status, 0) << run_->err; }
    static const Step& Of(const std::string& step) { return run_->Of(step); }

    static DataDir* dataDir_;
    static ScriptRun* run_;
};

DataDir* GiftsRun::dataDir_ = nullptr;
ScriptRun* GiftsRun::run_ = nullptr;

TEST_F(GiftsRun, TheFreeGiftWaitsTwelveHoursFromTheFirstStartThenPaysOnceAndCountsDownAgain) {
    const Step& waiting = Of("waiting");
    EXPECT_EQ(waiting["shown GiftPopup"], "1");
    EXPECT_EQ(waiting["shown FreeGiftButton"], "0");
    // Five seconds of the twelve hours have gone: 12:00:00 less 00:00:05 is 11:59:55.
    EXPECT_EQ(waiting["text FreeGiftCountdown"], "Next in 11:59:55");
    EXPECT_EQ(waiting.Answer("shown GiftPopup", 1), "0");

    const Step& free = Of("free");
    EXPECT_EQ(free["shown FreeGiftButton"], "1");
    EXPECT_EQ(free["shown GiftPopup"], "0");  // closed before the reward
    EXPECT_EQ(free.Answer("shown PopupAdvReward", 0), "1");
    // The amount is left open and only has to be above zero.
    EXPECT_GT(ShownNumber(free["text PopupAdvReward/RewardList/Reward/AmountText"]), 0);
    EXPECT_EQ(free.Answer("shown PopupAdvReward", 1), "0");
    EXPECT_EQ(free["pref freegiftlastrequesttime"], "03/12/2024 22:00:11");
    // The wait starts again from the request saved at 22:00:11, and 11:59:56 means that four
    // seconds have passed since.
    EXPECT_EQ(free["text FreeGiftCountdown"], "Next in 11:59:56");
}

TEST_F(GiftsRun, TheFallingGiftOpensItsPopupAndItsVideoPaysTheRandomReward) {
    const Step& drop = Of("drop");
    EXPECT_EQ(drop["shown PopupDroppingGift"], "1");
    EXPECT_EQ(drop.Answer("shown PopupDroppingGift", 1), "0");
    EXPECT_EQ(drop["shown PopupAdvReward"], "1");
    EXPECT_GT(ShownNumber(drop["text PopupAdvReward/RewardList/Reward/AmountText"]), 0);
    // "<absent>" is the answer for a value the save does not hold, so this proves that a time was
    // stored.
    EXPECT_NE(drop["pref gift_dropping_time"], "<absent>");
}

TEST_F(GiftsRun, AwayFromTheMainScreenNothingFalls) {
    const Step& elsewhere = Of("elsewhere");
    EXPECT_EQ(elsewhere["scene"], "bank");
    // A gift that fell in between would have stored a new time, so an unchanged value shows that
    // none did.
    EXPECT_EQ(elsewhere["pref gift_dropping_time"], Of("drop")["pref gift_dropping_time"]);
}

}  // namespace
}  // namespace dv::test
