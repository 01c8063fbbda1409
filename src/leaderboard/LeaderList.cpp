/*
 * Turns a response body into a LeaderList, or into nothing when its shape is wrong. The helpers
 * report a member of the wrong kind as false, and one bad entry among those read rejects the whole
 * list.
 */
#include "leaderboard/LeaderList.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace dv {

namespace {

using nlohmann::json;

// A missing member is a success and leaves the target as it was; a JSON null is present but no
// string, so it fails.
bool ReadText(const json& object, const char* name, std::string& into) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if (!member->is_string()) return false;
    into = member->get<std::string>();
    return true;
}

bool ReadCount(const json& object, int& into) {
    const auto member = object.find("count");
    if (member == object.end()) return true;
    if (!member->is_number()) return false;
    const double count = member->get<double>();
    // Checked before the cast, because converting a double outside int's range is undefined. 3.9
    // becomes 3, while 1e10 is refused.
    if (!std::isfinite(count) || std::abs(count) > std::numeric_limits<int>::max()) return false;
    into = static_cast<int>(count);
    return true;
}

std::optional<LeaderPlayer> ReadPlayer(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    LeaderPlayer player;
    const bool ok = ReadText(entry, "rank", player.rank) && ReadText(entry, "name", player.name) &&
                    ReadText(entry, "country", player.country) && ReadText(entry, "money", player.money);
    if (!ok) return std::nullopt;
    return player;
}

}  // namespace

std::optional<LeaderList> LeaderList::Parse(const std::string& body) {
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception.
    const json document = json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    LeaderList list;
    if (!ReadCount(document, list.count)) return std::nullopt;
    const auto players = document.find("leaderPlayers");
    if (players == document.end()) return list;
    if (!players->is_array()) return std::nullopt;
    for (const json& entry : *players) {
        // Stops before reading the 101st entry, so a malformed one there does no harm.
        if (list.leaderPlayers.size() == kMaxPlayers) break;
        auto player = ReadPlayer(entry);
        if (!player) return std::nullopt;
        list.leaderPlayers.push_back(std::move(*player));
    }
    return list;
}

}  // namespace dv
