/*
 * Checks the top list from request text to shown rows. The plain tests cover URLs, country codes,
 * JSON parsing and the cleaning of names; the fixture tests drive a LeaderboardController through
 * a scripted HTTP object, a test clock and a view that logs its calls. Opening the list uploads
 * the player's money, stores the request time and asks for the list. The answer comes in when the
 * HTTP object is polled, and is drawn or reported as no internet. Within 60 seconds a cached list
 * is drawn without a request. The last test sees the upload sent by the engine's start-up.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "game/Game.h"
#include "leaderboard/CountryTable.h"
#include "leaderboard/LeaderName.h"
#include "leaderboard/LeaderRows.h"
#include "leaderboard/LeaderboardController.h"
#include "leaderboard/LeaderboardRequests.h"
#include "mining/GameLifecycle.h"
#include "platform/http/ScriptedHttp.h"
#include "support/TestPlatform.h"

namespace dv::test {
namespace {

constexpr const char* kBase = "https://top.test";
constexpr const char* kTopList = "https://top.test/digvault/toplist.php?op=gettoplist";

const char* kTwoPlayers = R"({"count":2,"leaderPlayers":[
    {"rank":"1","name":"Ann","country":"de","money":"2500"},
    {"rank":"2","name":"Bob","country":"us","money":"12"}]})";

// Logs the controller's calls in order. The number after "draw" is the list's count field, not the
// number of player entries it holds.
class RecordingView : public TopListView {
public:
    std::vector<std::string> events;
    void DrawTopList(const LeaderList& list) override { events.push_back("draw " + std::to_string(list.count)); }
    void ShowNoInternet() override { events.push_back("no internet"); }
};

// Members are destroyed in reverse order, so the client goes before the game, the HTTP object and
// the view it was given. Keep it last.
class LeaderboardTest : public ::testing::Test {
protected:
    TestPlatform tp;
    Game game{tp.Parts()};
    ScriptedHttp http;
    RecordingView view;
    LeaderboardController client{game.Parts().gameDataController, &http, tp.clock, tp.device,
                                 LeaderboardSettings{kBase, 60}};

    LeaderboardTest() { client.SetView(&view); }

    int TopListRequests() const {
        int count = 0;
        for (const auto& url : http.Urls()) count += url == kTopList;
        return count;
    }
    // Answers every upload still waiting with an empty body, then polls once.
    void Answer(HttpResponse topList) {
        // Each request in flight gets the same response and a poll of its own. The loop looks
        // again after the poll, so a request started by a callback is answered too.
        while (http.InFlight() > 0) {
            http.Answer(topList);
            http.Poll();
        }
    }
};

TEST(LeaderboardRequestsTest, MoneyTextIsFifteenDigitsWithExponentFromTenToTheFifteen) {
    // The amount is rounded to 15 significant digits before its form is chosen: 999999999999999.9
    // becomes 1E15, while 999999999999999 fits and stays plain. On the small side 0.00001 is still
    // plain, and 1e-6 gets a two-digit exponent.
    const struct {
        double money;
        const char* text;
    } cases[] = {
        {1234.5, "1234.5"},
        {1.5e20, "1.5E20"},
        {1e15, "1E15"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E15"},
        {0, "0"},
        {100, "100"},
        {0.1, "0.1"},
        {12345678901234.56, "12345678901234.6"},
        {1e-5, "0.00001"},
        {1e-6, "1E-06"},
        {1.234e300, "1.234E300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeaderboardRequests::MoneyText(c.money), c.text);
    }
}

TEST(LeaderboardRequestsTest, RequestsCarryTheirParametersInOrderPercentEncoded) {
    // The base here ends in a slash and kBase doesn't; both have to give a single slash before the
    // path.
    EXPECT_EQ(LeaderboardRequests::UpdatePlayer("https://top.test/", "dev-1", 1.5e20, "ru"),
              "https://top.test/digvault/toplist.php?op=updateplayer&android=dev-1&newmoney=1.5E20&newcountry=ru");
    // A raw & or # would end the value early, so they go out as %26 and %23. Letters outside ASCII
    // are sent as their UTF-8 bytes, ü as %C3%BC.
    EXPECT_EQ(LeaderboardRequests::ChangeName(kBase, "dev-1", "Tom & Jerry=1+1 #ü"),
              "https://top.test/digvault/toplist.php?op=changename&android=dev-1"
              "&newname=Tom%20%26%20Jerry%3D1%2B1%20%23%C3%BC");
    EXPECT_EQ(LeaderboardRequests::GetTopList(kBase), kTopList);
}

TEST(CountryTableTest, LanguagesMapToTheirCountriesAndTheRestToZz) {
    const struct {
        const char* iso;
        const char* country;
    } cases[] = {{"ru", "ru"}, {"en", "us"}, {"de", "de"}, {"ja", "jp"}, {"he", "il"},
                 {"ca", "es"}, {"sr", "rs"}, {"uk", "ua"}, {"xx", "zz"}, {"", "zz"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iso);
        // Two lookups in a row: the ISO code gives a language name, and the name gives the
        // country. An unknown or empty code falls through both to zz.
        EXPECT_EQ(CountryTable::ToCountryCode(CountryTable::LanguageName(c.iso)), c.country);
    }
    EXPECT_EQ(CountryTable::ToCountryCode("Unknown"), "zz");
    EXPECT_EQ(CountryTable::ToCountryCode("Klingon"), "zz");
}

TEST(LeaderListTest, MembersAreMatchedByNameAndWrongKindsAreNoList) {
    // Unknown keys are ignored and missing ones keep their defaults, so the empty second entry
    // still counts as a player with empty texts.
    auto list = LeaderList::Parse(R"({"extra":1,"count":3,"leaderPlayers":[{"rank":"1","name":"A","x":[]},{}]})");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count, 3);
    ASSERT_EQ(list->leaderPlayers.size(), 2u);
    EXPECT_EQ(list->leaderPlayers[0].name, "A");
    EXPECT_EQ(list->leaderPlayers[0].money, "");
    EXPECT_EQ(LeaderList::Parse("{}")->count, 0);
    // A known field of the wrong kind rejects the entire list, even when it sits in a single
    // player. 1e300 is a number, but too large for an int count.
    for (const char* bad : {"", "garbage", "[]", "{\"count\":\"2\"}", "{\"leaderPlayers\":{}}",
                            "{\"leaderPlayers\":[{\"rank\":1}]}", "{\"leaderPlayers\":[3]}", "{\"count\":1e300}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LeaderList::Parse(bad));
    }
}

// Tells LeaderRows::Of which flag images exist. With just de and zz known, both "xx" and "../de"
// end at the zz flag.
bool KnownFlag(const std::string& name) { return name == "Images/Flags/flag_de" || name == "Images/Flags/flag_zz"; }

TEST(LeaderRowsTest, UnreadableMoneyIsSkippedAndUnknownCountriesShowTheUnknownFlag) {
    LeaderList list{4,
                    {{"1", "Ann", "de", "1500000"},
                     {"2", "Bad", "de", "abc"},
                     {"3", "Cy", "xx", "12.5"},
                     {"4", "Dee", "../de", "7"}}};
    auto rows = LeaderRows::Of(list, UploadedPlayer{}, KnownFlag);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rank, "#1.");
    EXPECT_EQ(rows[0].name, "Ann");
    EXPECT_EQ(rows[0].money, "1.5M$");
    EXPECT_EQ(rows[0].flag, "Images/Flags/flag_de");
    // The skipped entry leaves a gap: ranks come from the list's own text, not from the row index.
    EXPECT_EQ(rows[1].rank, "#3.");
    EXPECT_EQ(rows[1].name, "Cy");
    EXPECT_EQ(rows[1].flag, "Images/Flags/flag_zz");
    EXPECT_EQ(rows[2].flag, "Images/Flags/flag_zz");
}

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

TEST(LeaderNameTest, NamesAreShownUnderTheServersOwnRules) {
    // Four emoji joined by three zero-width joiners: seven code points and 25 bytes, but one
    // visible character.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    const struct {
        const char* what;
        std::string raw;
        std::string shown;
    } cases[] = {
        {"plain", "Ann", "Ann"},
        {"Hebrew", "שלום עולם", "שלום עולם"},
        {"override", "\u202Eevil\u202C", "evil"},
        {"every embedding and isolate", "a\u202Ab\u202Bc\u202Dd\u2066e\u2067f\u2068g\u2069", "abcdefg"},
        {"direction marks stay", "\u200Fשלום", "\u200Fשלום"},
        {"controls", "A\nn\tn\x7f", "Ann"},
        {"spaces around", "\u3000 Ann\u00A0 ", "Ann"},
        {"300 bytes", std::string(300, 'x'), std::string(24, 'x')},
        {"family at the cut", std::string(23, 'x') + family + "y", std::string(23, 'x') + family},
        {"families only", Repeat(family, 30), Repeat(family, 24)},
        {"conjunct at the cut", std::string(23, 'x') + "\u0915\u094D\u0937z",
         std::string(23, 'x') + "\u0915\u094D\u0937"},
        {"space at the cut", std::string(23, 'x') + " yz", std::string(23, 'x')},
        {"24 Tamil syllables the server kept", Repeat("தமிழ்", 8), Repeat("தமிழ்", 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LeaderName::Shown(c.raw), c.shown);
    }
}

TEST(LeaderRowsTest, AHostileListIsHeldToTheServersCaps) {
    // The stated count of 7 disagrees with the 150 entries built below, and the rows don't follow
    // it. Entry 0 carries an override mark and 40 letters, which are cut to 24.
    std::string body = R"({"count":7,"leaderPlayers":[)";
    for (int i = 0; i < 150; ++i) {
        const std::string name = i == 0 ? "\u202E" + std::string(40, 'x') : "p" + std::to_string(i);
        body += (i ? "," : "") +
                nlohmann::json{
                    {"rank", std::to_string(i + 1) + "\u202E"}, {"name", name}, {"country", "de"}, {"money", "5"}}
                    .dump();
    }
    // Past the hundredth, even an entry of the wrong kind is not read.
    body += R"(,{"rank":3}]})";
    const auto list = LeaderList::Parse(body);
    ASSERT_TRUE(list);
    const auto rows = LeaderRows::Of(*list, UploadedPlayer{}, KnownFlag);
    ASSERT_EQ(rows.size(), LeaderList::kMaxPlayers);
    EXPECT_EQ(rows[0].name, std::string(24, 'x'));
    EXPECT_EQ(rows[0].rank, "#1.");
    EXPECT_EQ(rows[99].name, "p99");
}

TEST(LeaderRowsTest, TheOwnRowHasThePlayersNameAndCountryAndTheNearestMoney) {
    // Name and country must both match before money counts. For Ann from de with 1500 the gaps are
    // 7500, 100 and 1490, so index 2 wins.
    const LeaderList list{5,
                          {{"1", "Ann", "de", "9000"},
                           {"2", "Ann", "us", "8000"},
                           {"3", "Ann", "de", "1600"},
                           {"4", "Bob", "de", "1500"},
                           {"5", "Ann", "de", "10"}}};
    const struct {
        const char* what;
        UploadedPlayer player;
        int own;  // row index, -1 for none
    } cases[] = {
        {"nearest money among the same name and country", {"Ann", "de", 1500}, 2},
        {"the country tells namesakes apart", {"Ann", "us", 1500}, 1},
        {"a name as the server stores it", {"  Ann\u202E", "de", 9500}, 0},
        {"nobody of that name", {"Cy", "de", 1500}, -1},
        {"nobody from that country", {"Bob", "fr", 1500}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = LeaderRows::Of(list, c.player, KnownFlag);
        // Looks at each row, so a second row marked as own fails too, and -1 demands that none is.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) EXPECT_EQ(rows[i].own, i == c.own) << i;
    }
}

TEST_F(LeaderboardTest, FirstOpeningDownloadsWhateverTheStoredTimeAndStoresTheTimeFirst) {
    // A stored time of now would hold back the request if there were a cached list; with an empty
    // cache it must not.
    game.Parts().gameDataController.SetTopListLastRequstTime(tp.clock.Now());
    EXPECT_EQ(client.OpenTopList(), TopListState::Waiting);
    EXPECT_EQ(TopListRequests(), 1);
    // Checked before any answer is given, since the time has to be saved when the request goes
    // out.
    EXPECT_EQ(game.Parts().gameDataController.GetTopListLastRequestTime(), ToDateTimeText(tp.clock.Now()));
    ASSERT_EQ(http.Urls().size(), 2u);
    EXPECT_EQ(http.Urls()[0],
              "https://top.test/digvault/toplist.php?op=updateplayer&android=test-device"
              "&newmoney=0&newcountry=us");
    Answer(HttpResponse{false, 200, kTwoPlayers, ""});
    EXPECT_EQ(view.events, std::vector<std::string>{"draw 2"});
    EXPECT_EQ(client.GetLeaderList().leaderPlayers.size(), 2u);
}

TEST_F(LeaderboardTest, ReopeningWithinThePeriodDrawsTheCacheWithoutARequest) {
    client.OpenTopList();
    Answer(HttpResponse{false, 200, kTwoPlayers, ""});
    tp.clock.Advance(59);
    EXPECT_EQ(client.OpenTopList(), TopListState::Shown);
    EXPECT_EQ(TopListRequests(), 1);
    EXPECT_EQ(view.events, (std::vector<std::string>{"draw 2", "draw 2"}));
    // 59 seconds still count as within the period, and 60 no longer do.
    tp.clock.Advance(1);
    EXPECT_EQ(client.OpenTopList(), TopListState::Waiting);
    EXPECT_EQ(TopListRequests(), 2);
}

TEST_F(LeaderboardTest, AFailedDownloadShowsNoInternetAndKeepsTheCache) {
    client.OpenTopList();
    Answer(HttpResponse{false, 200, kTwoPlayers, ""});
    // The first field marks a network failure, the second is the HTTP status. The 500 answer
    // carries a valid list, so the status alone has to turn it down.
    const struct {
        const char* what;
        HttpResponse answer;
    } failures[] = {
        {"network error", HttpResponse{true, 0, "", "refused"}},
        {"HTTP 500", HttpResponse{false, 500, kTwoPlayers, ""}},
        {"garbage", HttpResponse{false, 200, "<html>", ""}},
        {"wrong shape", HttpResponse{false, 200, R"({"leaderPlayers":"none"})", ""}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        view.events.clear();
        // Each failed request restarts the period, so another 60 seconds are needed before the
        // next round's opening sends anything.
        tp.clock.Advance(60);
        EXPECT_EQ(client.OpenTopList(), TopListState::Waiting);
        Answer(failure.answer);
        EXPECT_EQ(view.events, std::vector<std::string>{"no internet"});
        EXPECT_EQ(client.GetLeaderList().count, 2);
        // The request time was stored first: the cache is shown until the period is over.
        EXPECT_EQ(client.OpenTopList(), TopListState::Shown);
    }
}

TEST_F(LeaderboardTest, WhileTheCacheIsEmptyEveryOpeningTriesAgain) {
    client.OpenTopList();
    Answer(HttpResponse{true, 0, "", "refused"});
    // No time has passed since the failed request; the empty cache is what lets this one through.
    EXPECT_EQ(client.OpenTopList(), TopListState::Waiting);
    EXPECT_EQ(TopListRequests(), 2);
}

TEST_F(LeaderboardTest, AClockSetBackDoesNotHoldTheListForever) {
    client.OpenTopList();
    Answer(HttpResponse{false, 200, kTwoPlayers, ""});
    // The stored request time now lies an hour ahead. Negative elapsed time has to count as
    // expired, or the cache would stand until the clock caught up.
    tp.clock.Advance(-3600);
    EXPECT_EQ(client.OpenTopList(), TopListState::Waiting);
}

TEST_F(LeaderboardTest, AnAnswerAfterTheClientIsGoneIsDropped) {
    auto other = std::make_unique<LeaderboardController>(game.Parts().gameDataController, &http, tp.clock, tp.device,
                                                         LeaderboardSettings{kBase, 60});
    other->SetView(&view);
    other->OpenTopList();
    // The HTTP object still holds the requests after their controller is gone, so their answers
    // must not reach into it. The fixture's own client shares the view but was never opened, so
    // any event would come from the destroyed one.
    other.reset();
    Answer(HttpResponse{false, 200, kTwoPlayers, ""});
    EXPECT_TRUE(view.events.empty());
}

TEST_F(LeaderboardTest, RenameStoresTheNameAtOnceAndSendsItAsOneValue) {
    client.UpdatePlayerName("Tom & Jerry");
    EXPECT_EQ(game.Parts().gameDataController.GetPlayerName(), "Tom & Jerry");
    ASSERT_EQ(http.Urls().size(), 1u);
    EXPECT_EQ(http.Urls()[0],
              "https://top.test/digvault/toplist.php?op=changename&android=test-device&newname=Tom%20%26%20Jerry");
    http.AnswerNetworkError();
    http.Poll();
    EXPECT_EQ(game.Parts().gameDataController.GetPlayerName(), "Tom & Jerry");
    // None of these leaves anything visible: spaces, direction marks, line breaks, zero-width
    // characters, the Hangul filler and the blank Braille cell. They are neither stored nor sent,
    // so the URL count stays at 1.
    for (const char* blank :
         {"   ", "\u3000\u00A0", "\u202E\u202C", "\n\t", "\u200B\uFEFF\u200F", "\u3164", "\u2800", "\uFE0F\u200D"}) {
        SCOPED_TRACE(blank);
        client.UpdatePlayerName(blank);
        EXPECT_EQ(game.Parts().gameDataController.GetPlayerName(), "Tom & Jerry");
        EXPECT_EQ(http.Urls().size(), 1u);
    }
    // A direction mark before a letter is still a name.
    client.UpdatePlayerName("\u200F\u05D3");
    EXPECT_EQ(game.Parts().gameDataController.GetPlayerName(), "\u200F\u05D3");
    EXPECT_EQ(http.Urls().size(), 2u);
}

TEST_F(LeaderboardTest, WithoutAServerOrANetworkTheListFailsAndNothingIsSent) {
    const struct {
        const char* what;
        Http* http;
        LeaderboardSettings settings;
    } cases[] = {
        {"no server address", &http, LeaderboardSettings{}},
        {"no network", nullptr, LeaderboardSettings{kBase, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view.events.clear();
        LeaderboardController offline{game.Parts().gameDataController, c.http, tp.clock, tp.device, c.settings};
        offline.SetView(&view);
        EXPECT_EQ(offline.OpenTopList(), TopListState::Failed);
        offline.UpdatePlayerName("Ann");
        // The one event comes from OpenTopList; the rename stores the name without telling the
        // view.
        EXPECT_EQ(view.events, std::vector<std::string>{"no internet"});
        EXPECT_TRUE(http.Urls().empty());
        EXPECT_EQ(game.Parts().gameDataController.GetPlayerName(), "Ann");
    }
}

TEST(LeaderboardEngineTest, TheEngineUploadsOnceAsItStarts) {
    TestPlatform tp;
    ScriptedHttp http;
    Platform platform = tp.Parts();
    platform.http = &http;
    Game game{platform, LeaderboardSettings{kBase, 60}};
    game.Parts().gameDataController.UpdatePlayerMoneyBy(1e15);
    // Set after the game is built: the upload reads the language when it is sent, which gives ru
    // where the other tests see us.
    tp.device.language = "ru";
    EXPECT_TRUE(http.Urls().empty()) << "nothing goes out before the start-up";
    game.Parts().gameLifecycle.StartUp();
    ASSERT_EQ(http.Urls().size(), 1u);
    EXPECT_EQ(http.Urls()[0],
              "https://top.test/digvault/toplist.php?op=updateplayer&android=test-device"
              "&newmoney=1E15&newcountry=ru");
}

}  // namespace
}  // namespace dv::test
