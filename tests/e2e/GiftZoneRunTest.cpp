/*
 * Plays the gift zone script once for the whole suite and lets each test read a different step of
 * that single run. The steps follow one another: the zone opens with no points, a watched video
 * earns one, and a claim spends it. The claim is judged by comparing the offers saved before and
 * after it, so both steps must come from the same run. The shared folder and run are only read by
 * the tests, which can therefore run in whatever order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"
#include "support/FinishedTutorial.h"

namespace dv::test {
namespace {

using Json = nlohmann::json;

// A fresh game earns a watch point with a video and spends it on the first offer.
class GiftZoneRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dataDir_ = new DataDir;
        // Has to precede the play, which starts from the data folder as it is left here.
        SaveTutorialFinished(dataDir_->Path());
        run_ = new ScriptRun(
            PlayScript(ScriptPath("giftzone.txt"), dataDir_->Path(), "03/12/2024 10:00:00", {"--ads", "complete"}));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete dataDir_;
    }
    // A fatal failure in SetUp keeps the test body from running, so a failed play is reported with
    // its error output and not as a series of missing answers.
    void SetUp() override { ASSERT_EQ(run_->status, 0) << run_->err; }
    static const Step& Of(const std::string& step) { return run_->Of(step); }
    // The saved text is an object whose "list" member holds the offers in the order of the units
    // on screen.
    static Json Offers(const Step& step) { return Json::parse(step["pref ad_gift_list"])["list"]; }

    static DataDir* dataDir_;
    static ScriptRun* run_;
};

DataDir* GiftZoneRun::dataDir_ = nullptr;
ScriptRun* GiftZoneRun::run_ = nullptr;

TEST_F(GiftZoneRun, TheZoneShowsFourSavedOffersAndTheHourLeft) {
    const Step& zone = Of("zone");
    EXPECT_EQ(zone["shown PopupAdGifts"], "1");
    EXPECT_EQ(zone["text PointsText"], "x 0");
    EXPECT_EQ(zone["text TimerText"], "New gifts in 00:59:59");
    EXPECT_EQ(zone["text PopupAdGifts/GiftUnits/Gift1/PriceText"], "1");
    // Opened three seconds after the start; a second has passed since.
    EXPECT_EQ(zone["pref gift_zone_update_time"], "03/12/2024 11:00:03");
    const Json offers = Offers(zone);
    ASSERT_EQ(offers.size(), 4u);
    // The expected price depends on the offer's place alone, while its type and value may vary.
    const int prices[] = {1, 2, 4, 7};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offers[i]["price"], prices[i]);
    }
}

TEST_F(GiftZoneRun, AWatchedVideoEarnsOnePoint) {
    const Step& watch = Of("watch");
    EXPECT_EQ(watch["text PointsText"], "x 1");
    EXPECT_EQ(watch["pref ad_watch_points"], "1");
    EXPECT_EQ(watch["shown PopupAdvReward"], "1");
}

TEST_F(GiftZoneRun, AClaimSpendsThePointPaysTheGiftAndReplacesOnlyItsOffer) {
    const Step& claim = Of("claim");
    EXPECT_EQ(claim["text PointsText"], "x 0");
    EXPECT_EQ(claim["pref ad_watch_points"], "0");
    EXPECT_EQ(claim["shown PopupAdvReward"], "1");
    const Json before = Offers(Of("zone"));
    const Json after = Offers(claim);
    // Starts at 1 because offer 0 is the claimed one and is replaced; the other three must be
    // saved exactly as before.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << "offer " << i + 1;
    EXPECT_EQ(after[0]["price"], 1);
    const std::string type = before[0]["type"];
    const double value = before[0]["value"];
    const std::map<std::string, std::string> paidInto{
        {"money", "pref money"}, {"yellow_energy", "pref activecrystals"}, {"blue_energy", "pref passivecrystals"}};
    // The comparison with the gift's full value holds because the balance was zero before the
    // claim; an earlier income in the script would break it. A coin goes to no single one of these
    // values, so only its type is checked.
    if (const auto pref = paidInto.find(type); pref != paidInto.end())
        EXPECT_DOUBLE_EQ(ShownNumber(claim[pref->second]), value);
    else
        EXPECT_EQ(type, "coin") << "the first offer pays money, energy or a coin";
}

}  // namespace
}  // namespace dv::test
