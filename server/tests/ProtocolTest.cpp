/*
 * Checks the server's HTTP protocol from outside, by sending queries and reading back statuses and
 * the JSON list, once per storage engine. A test calls StartServer before its first request, and
 * limits have to be set in `options` before that call. Most tests then change players with
 * updateplayer or changename and compare what gettoplist returns.
 */
#include <cstdlib>
#include <vector>

#include "ServerFixture.h"

namespace toplist::test {
namespace {

class ProtocolTest : public ServerFixture {};

std::vector<std::string> Names(const nlohmann::json& list) {
    std::vector<std::string> names;
    for (const auto& entry : list["leaderPlayers"]) names.push_back(entry["name"].get<std::string>());
    return names;
}

TEST_P(ProtocolTest, PlayersAreRankedByMoneyThenByTheEarliestChange) {
    StartServer();
    for (const auto& [device, name] :
         std::vector<std::pair<std::string, std::string>>{{"a", "Ann"}, {"b", "Bob"}, {"c", "Cy"}, {"d", "Dee"}})
        ASSERT_EQ(Status("op=changename&android=" + device + "&newname=" + name), 200);
    Upload("a", "100");
    Upload("b", "300");
    Upload("c", "100");
    Upload("d", "300");
    // The same figure again keeps one's place among equals.
    Upload("a", "100", "fr");
    const auto list = TopList();
    EXPECT_EQ(list["count"], 4);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Bob", "Dee", "Ann", "Cy"}));
    // Rank and money travel as JSON strings, while `count` is a number.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list["leaderPlayers"][i]["rank"], std::to_string(i + 1));
    EXPECT_EQ(list["leaderPlayers"][2]["country"], "fr");
    EXPECT_EQ(list["leaderPlayers"][0]["money"], "300");
    // A changed figure counts from now.
    Upload("b", "200");
    Upload("d", "200");
    Upload("b", "300");
    EXPECT_EQ(Names(TopList()), (std::vector<std::string>{"Bob", "Dee", "Ann", "Cy"}));
}

TEST_P(ProtocolTest, MoneyKeepsItsValueAndNamesArriveAsTyped) {
    StartServer();
    Upload("big", "1E15");
    Upload("huge", "1.5E20");
    // The escapes keep "&" and "=" from splitting the query; they must be decoded once, after the
    // split.
    ASSERT_EQ(Status("op=changename&android=big&newname=Tom%20%26%20Jerry%3D1"), 200);
    ASSERT_EQ(Status("op=changename&android=huge&newname=x%27%29%3B%20DROP%20TABLE%20players%3B"), 200);
    // A player known only by name is listed too, with money 0 and country zz.
    ASSERT_EQ(Status("op=changename&android=early&newname=Early"), 200);
    const auto list = TopList();
    ASSERT_EQ(list["count"], 3);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"x'); DROP TABLE players;", "Tom & Jerry=1", "Early"}));
    // Compared as numbers, since the text form of such large figures is left open.
    EXPECT_EQ(std::strtod(list["leaderPlayers"][0]["money"].get<std::string>().c_str(), nullptr), 1.5e20);
    EXPECT_EQ(std::strtod(list["leaderPlayers"][1]["money"].get<std::string>().c_str(), nullptr), 1e15);
    EXPECT_EQ(list["leaderPlayers"][2]["money"], "0");
    EXPECT_EQ(list["leaderPlayers"][2]["country"], "zz");
}

TEST_P(ProtocolTest, CountriesOtherThanTwoLowerCaseLettersAreZz) {
    StartServer();
    // "xx" is kept although it is no real country: only the shape is checked.
    Upload("a", "3", "xx");
    Upload("b", "2", "DE");
    ASSERT_EQ(Status("op=updateplayer&android=c&newmoney=1"), 200);
    const auto list = TopList();
    EXPECT_EQ(list["leaderPlayers"][0]["country"], "xx");
    EXPECT_EQ(list["leaderPlayers"][1]["country"], "zz");
    EXPECT_EQ(list["leaderPlayers"][2]["country"], "zz");
}

TEST_P(ProtocolTest, BadInputIsRefusedWithAJsonErrorAndChangesNothing) {
    StartServer();
    // Among these, 1e400 overflows a double, a repeated parameter is refused rather than one copy
    // chosen, %0A%09 leaves nothing of the name, and %FF%FE is not UTF-8.
    const char* bad[] = {
        "",
        "op=nothing",
        "op=updateplayer&newmoney=1",
        "op=updateplayer&android=a%20b&newmoney=1",
        "op=updateplayer&android=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa&newmoney=1",
        "op=updateplayer&android=a",
        "op=updateplayer&android=a&newmoney=abc",
        "op=updateplayer&android=a&newmoney=-1",
        "op=updateplayer&android=a&newmoney=nan",
        "op=updateplayer&android=a&newmoney=inf",
        "op=updateplayer&android=a&newmoney=1e400",
        "op=updateplayer&android=a&android=b&newmoney=1",
        "op=changename&android=a",
        "op=changename&android=a&newname=",
        "op=changename&android=a&newname=%0A%09",
        "op=changename&android=a&newname=%FF%FE",
        "op=gettoplist&op=updateplayer",
    };
    for (const char* query : bad) {
        SCOPED_TRACE(query);
        auto result = Get(query);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        // With exceptions off, a body that is not JSON gives a discarded value, which fails the
        // next check instead of throwing.
        const auto body = nlohmann::json::parse(result->body, nullptr, false);
        EXPECT_TRUE(body.is_object() && body.contains("error"));
    }
    EXPECT_EQ(TopList()["count"], 0);
}

TEST_P(ProtocolTest, NamesLoseTheirControlCharactersAndStopAtTwentyFour) {
    StartServer();
    // Newline, tab and DEL go before the cut: "Anne-" is 5 characters, so 19 of the 40 x's fit
    // into 24.
    ASSERT_EQ(Status("op=changename&android=a&newname=Ann%0Ae%09-%7F" + std::string(40, 'x')), 200);
    // 300 bytes: an override, then 75 Hebrew letters of two bytes and 150 spaces.
    std::string hebrew = "%E2%80%AE";
    for (int i = 0; i < 75; ++i) hebrew += "%D7%A9";
    ASSERT_EQ(Status("op=changename&android=b&newname=" + hebrew + std::string(150, '+')), 200);
    // Zero-width, no-break and ideographic spaces leave no visible name, so "c" is refused and
    // missing from the list below.
    ASSERT_EQ(Status("op=changename&android=c&newname=%E2%80%8B%C2%A0%E3%80%80"), 400);
    std::string hebrewCut;
    // 24 letters are 48 bytes, so the cut counts characters and never splits one.
    for (int i = 0; i < 24; ++i) hebrewCut += "\u05e9";
    EXPECT_EQ(Names(TopList()), (std::vector<std::string>{"Anne-" + std::string(19, 'x'), hebrewCut}));
}

TEST_P(ProtocolTest, OnlyTheBestHundredAreListed) {
    StartServer();
    for (int i = 0; i < 130; ++i) Upload("p" + std::to_string(i), std::to_string(i));
    const auto list = TopList();
    EXPECT_EQ(list["count"], 100);
    ASSERT_EQ(list["leaderPlayers"].size(), 100u);
    EXPECT_EQ(list["leaderPlayers"][0]["money"], "129");
    // Figures run from 0 to 129, so the hundredth best is 129 - 99 = 30.
    EXPECT_EQ(list["leaderPlayers"][99]["money"], "30");
    EXPECT_EQ(list["leaderPlayers"][99]["rank"], "100");
}

TEST_P(ProtocolTest, TooManyChangesFromOneDeviceOrRequestsFromOneAddressAre429) {
    options.limits.devicePerMinute = 3;
    options.limits.addressPerMinute = 7;
    StartServer();
    for (int i = 0; i < 3; ++i) Upload("a", std::to_string(i));
    // Renames and uploads draw on the same device allowance, so this fourth change is refused.
    EXPECT_EQ(Status("op=changename&android=a&newname=x"), 429);
    Upload("b", "1");
    // Five requests came before, the refused one included, so two more reach the address limit of
    // 7 and the third is refused.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Status("op=gettoplist"), i < 2 ? 200 : 429) << i;
}

TEST_P(ProtocolTest, OversizedRequestsAreRefusedAndTheServerGoesOn) {
    StartServer();
    EXPECT_GE(Status("op=changename&android=a&newname=" + std::string(20000, 'x')), 400);
    httplib::Client client("127.0.0.1", server->Port());
    auto posted = client.Post(ToplistServer::kPath, std::string(100000, 'x'), "text/plain");
    // The server may answer with an error or drop the connection without one; the list request
    // after it shows that it still serves.
    EXPECT_TRUE(!posted || posted->status >= 400);
    EXPECT_EQ(TopList()["count"], 0);
}

TEST_P(ProtocolTest, TheHealthCheckAnswersWhileTheStorageDoes) {
    StartServer();
    httplib::Client client("127.0.0.1", server->Port());
    auto result = client.Get(ToplistServer::kHealthPath);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
}

// Both engines run the same expectations, so a difference in ranking, defaults or refusals between
// them fails here.
INSTANTIATE_TEST_SUITE_P(BothEngines, ProtocolTest, ::testing::Values(Engine::Sqlite, Engine::Redis), EngineName);

}  // namespace
}  // namespace toplist::test
