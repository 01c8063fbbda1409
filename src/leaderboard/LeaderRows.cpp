#include "leaderboard/LeaderRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/Util.h"

namespace dv {

namespace {

// The whole text as a plain decimal number with '.', whatever the locale.
std::optional<double> ParseMoney(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The country comes from the server and becomes part of a file name: letters only.
bool IsPlainCode(const std::string& country) {
    return !country.empty() && country.size() <= 8 &&
           std::all_of(country.begin(), country.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::vector<LeaderRow> LeaderRows::Of(const LeaderList& list,
                                      const std::function<bool(const std::string&)>& hasPicture) {
    std::vector<LeaderRow> rows;
    for (const LeaderPlayer& player : list.leaderPlayers) {
        const auto money = ParseMoney(player.money);
        if (!money) continue;
        std::string flag = "Images/Flags/flag_" + player.country;
        if (!IsPlainCode(player.country) || !hasPicture(flag)) flag = kUnknownFlag;
        rows.push_back(LeaderRow{"#" + player.rank + ". " + player.name, Util::FormatNumber(*money) + "$", flag});
    }
    return rows;
}

}  // namespace dv
