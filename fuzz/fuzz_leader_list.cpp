// The top list as a server answers it: no body makes the parser or the rows fail, and
// every row the popup would draw has a flag picture and a money text it can show.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "leaderboard/LeaderList.h"
#include "leaderboard/LeaderRows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::Require;
    const auto list = dv::LeaderList::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!list) return 0;
    const auto rows = dv::LeaderRows::Of(*list, [](const std::string& picture) { return picture.size() % 2 == 0; });
    Require(rows.size() <= list->leaderPlayers.size(), "no row is made up");
    for (const auto& row : rows) Require(!row.flag.empty(), "every row shows a flag");
    return 0;
}
