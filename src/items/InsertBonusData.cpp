/*
 * Holds a fixed table, filled once on construction, and looks up a battery level's row in it.
 */
#include "items/InsertBonusData.h"

namespace dv {

InsertBonusData::InsertBonusData()
    : insertBonusList_{
          // battery level -> multiplier at position 1, 2, 3, ...
          {1, {{1, 2}}},
          {2, {{1, 3}, {2, 2}}},
          {3, {{1, 5}, {2, 3}, {3, 2}}},
          {4, {{1, 9}, {2, 6}, {3, 3}, {4, 2}}},
          {5, {{1, 13}, {2, 10}, {3, 7}, {4, 4}, {5, 2}}},
          {6, {{1, 14}, {2, 15}, {3, 20}, {4, 15}, {5, 8}, {6, 3}}},
          {7, {{1, 15}, {2, 20}, {3, 35}, {4, 20}, {5, 15}, {6, 8}}},
          {8, {{1, 25}, {2, 40}, {3, 50}, {4, 50}, {5, 35}, {6, 20}}},
          {9, {{1, 35}, {2, 70}, {3, 95}, {4, 120}, {5, 80}, {6, 50}}},
      } {}

// Level 5 gives 7 at position 3 and has no entry at position 6, so callers must expect missing
// positions. The shared empty map lets an unknown level return a reference too.
const InsertBonusData::Bonus& InsertBonusData::GetInsertBonusAmount(int batteryLevel) const {
    static const Bonus none;
    auto it = insertBonusList_.find(batteryLevel);
    return it == insertBonusList_.end() ? none : it->second;
}

}  // namespace dv
