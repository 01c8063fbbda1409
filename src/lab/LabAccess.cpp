/*
 * Opens the lab when an entry from the ninth onward is owned in purchased list 0.
 */
#include "lab/LabAccess.h"

#include <algorithm>
#include <vector>

#include "core/GameDataController.h"

namespace dv {

bool LabAccess::IsLabOpen(const GameDataController& data) {
    const std::vector<bool> purchased = data.GetPurchasedItemList(0);
    // Item 9 sits at position 8, so fewer than nine entries cannot contain it, and the iterator
    // below would start past the end.
    if (purchased.size() < kLabItemIndex) return false;
    return std::any_of(purchased.begin() + (kLabItemIndex - 1), purchased.end(), [](bool owned) { return owned; });
}

}  // namespace dv
