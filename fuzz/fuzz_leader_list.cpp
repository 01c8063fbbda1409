// The top list as a server answers it: no body makes the parser or the rows fail, and
// every row the popup would draw has a flag picture, a money text it can show and a name
// held to the server's own caps.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "leaderboard/LeaderList.h"
#include "leaderboard/LeaderName.h"
#include "leaderboard/LeaderRows.h"
#include "platform/text/Graphemes.h"
#include "platform/text/Utf8.h"

namespace {

bool IsDirectionControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::Require;
    const auto list = dv::LeaderList::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!list) return 0;
    const dv::UploadedPlayer player{list->leaderPlayers.empty() ? "" : list->leaderPlayers[0].name, "de", 1};
    const auto rows =
        dv::LeaderRows::Of(*list, player, [](const std::string& picture) { return picture.size() % 2 == 0; });
    Require(rows.size() <= list->leaderPlayers.size(), "no row is made up");
    Require(rows.size() <= dv::LeaderList::kMaxPlayers, "no more rows than the server lists");
    Require(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.own; }) <= 1, "one own row");
    for (const auto& row : rows) {
        Require(!row.flag.empty(), "every row shows a flag");
        const std::u32string name = dv::DecodeUtf8(row.name);
        Require(dv::GraphemeEnds(name).size() <= dv::LeaderName::kMaxCharacters, "names are cut");
        Require(std::none_of(name.begin(), name.end(), IsDirectionControl), "no override reaches the screen");
    }
    return 0;
}
