#pragma once

#include <functional>
#include <string>
#include <vector>

#include "leaderboard/LeaderList.h"

namespace dv {

// One drawn row of the top list. The name is a text of its own, so a right-to-left name
// never moves the rank, flag or money around it.
struct LeaderRow {
    std::string rank;
    std::string name;
    std::string money;
    std::string flag;
    bool own = false;
};

// What this client sends about its player. The list names no device, so the player's own
// row is the one that matches these.
struct UploadedPlayer {
    std::string name;
    std::string country;
    double money = 0;
};

class LeaderRows {
public:
    static constexpr const char* kUnknownFlag = "Images/Flags/flag_zz";

    // The rows in the list's order: "#rank.", the name, the money as a short amount with "$",
    // the country's flag or the unknown one. An entry whose money does not read is left out.
    // The player's own row is the one with its name and country, the nearest money among them.
    static std::vector<LeaderRow> Of(const LeaderList& list, const UploadedPlayer& player,
                                     const std::function<bool(const std::string&)>& hasPicture);
};

}  // namespace dv
