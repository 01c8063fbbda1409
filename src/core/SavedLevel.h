#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace dv {

// The level of thing id (1-based) in a saved level list. A missing element reads as level 1 and a
// level outside 1..highestLevel is brought back into it, so a damaged save never points past the
// records and never takes away more than it must.
inline int SavedLevel(const std::vector<int>& levels, int id, int highestLevel) {
    const auto index = static_cast<std::size_t>(id - 1);
    if (id < 1 || index >= levels.size()) return 1;
    return std::clamp(levels[index], 1, highestLevel);
}

}  // namespace dv
