#include "leaderboard/LeaderRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/Util.h"
#include "leaderboard/LeaderName.h"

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

// What a row was drawn from, to find the player's own.
struct Source {
    double money;
    std::string country;
};

// Among the rows with the player's name and country: the one whose money is nearest its own,
// since the list may be a little older than the money.
void MarkOwn(std::vector<LeaderRow>& rows, const std::vector<Source>& sources, const UploadedPlayer& player) {
    const std::string name = LeaderName::Shown(player.name);
    LeaderRow* own = nullptr;
    double nearest = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name != name || sources[i].country != player.country) continue;
        const double distance = std::abs(sources[i].money - player.money);
        if (own && !(distance < nearest)) continue;
        own = &rows[i];
        nearest = distance;
    }
    if (own) own->own = true;
}

}  // namespace

std::vector<LeaderRow> LeaderRows::Of(const LeaderList& list, const UploadedPlayer& player,
                                      const std::function<bool(const std::string&)>& hasPicture) {
    std::vector<LeaderRow> rows;
    std::vector<Source> sources;
    for (const LeaderPlayer& entry : list.leaderPlayers) {
        const auto money = ParseMoney(entry.money);
        if (!money) continue;
        std::string flag = "Images/Flags/flag_" + entry.country;
        if (!IsPlainCode(entry.country) || !hasPicture(flag)) flag = kUnknownFlag;
        rows.push_back(LeaderRow{"#" + LeaderName::Shown(entry.rank) + ".", LeaderName::Shown(entry.name),
                                 Util::FormatNumber(*money) + "$", flag});
        sources.push_back(Source{*money, entry.country});
    }
    MarkOwn(rows, sources, player);
    return rows;
}

}  // namespace dv
