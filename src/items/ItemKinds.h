#pragma once

#include <span>
#include <vector>

namespace dv {

// Groups of items that stand in one place of the room, so only the best one shows.
enum class ItemKind { None, Computer, Speakers, Case, Mobile };

class ItemKinds {
public:
    // The kind's item indexes, the best (highest) first; empty for ItemKind::None.
    static std::span<const int> Members(ItemKind kind);
    static ItemKind KindOf(int itemIndex);
    // The first member the player owns, best first; -1 when none is owned.
    // purchasedItemList holds item i + 1 at element i.
    static int HighestOwned(ItemKind kind, const std::vector<bool>& purchasedItemList);
};

}  // namespace dv
