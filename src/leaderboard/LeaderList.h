#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dv {

// One entry of the downloaded top list, every field as the server wrote it.
struct LeaderPlayer {
    std::string rank;
    std::string name;
    std::string country;
    std::string money;
};

struct LeaderList {
    // The server lists no more; entries past these are not read, whatever it sends.
    static constexpr std::size_t kMaxPlayers = 100;

    int count = 0;
    std::vector<LeaderPlayer> leaderPlayers;

    // Members are matched by name; unknown ones are ignored and missing ones stay empty.
    // Anything that is not such an object, or a member of the wrong kind, is no top list.
    static std::optional<LeaderList> Parse(const std::string& body);
};

}  // namespace dv
