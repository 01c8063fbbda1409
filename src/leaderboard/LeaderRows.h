#pragma once

#include <functional>
#include <string>
#include <vector>

#include "leaderboard/LeaderList.h"

namespace dv {

// One drawn row of the top list.
struct LeaderRow {
    std::string title;
    std::string money;
    std::string flag;
};

class LeaderRows {
public:
    static constexpr const char* kUnknownFlag = "Images/Flags/flag_zz";

    // The rows in the list's order: "#rank. name", the money as a short amount with "$",
    // the country's flag or the unknown one. An entry whose money does not read is left out.
    static std::vector<LeaderRow> Of(const LeaderList& list, const std::function<bool(const std::string&)>& hasPicture);
};

}  // namespace dv
