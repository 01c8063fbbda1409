#pragma once

#include <array>
#include <cstddef>

namespace dv {

// The seven battery sets sold for crystals: what each costs, how many batteries one
// purchase draws and how likely each level is. Sets give levels 1 to 7; the two top levels
// only come from upgrades.
struct BatterySet {
    static constexpr int levelCount = 7;

    int setId;
    // In active crystals.
    double setPrice;
    // The chance of each level 1..7, as weights.
    std::array<double, levelCount> weights;
    // Draws per purchase.
    int batteries;
    // The level whose weight the better-luck cooler raises.
    int betterLuckLevel;
    // What the offer announces: how many batteries and which levels. The announcement
    // stays as players have always read it, though it is not quite what the draw gives.
    const char* totalRandomCrystals;
    const char* randomCrystalLevel;
};

namespace batterysets {

inline constexpr int setCount = 7;

// Sets 5 to 7 announce eight batteries and give nine; sets 6 and 7 announce levels 1-7
// though their lowest weights are 0.
inline constexpr std::array<BatterySet, setCount> kSets{{
    {1, 990, {84, 14, 2, 0, 0, 0, 0}, 5, 3, "5", "1-3"},
    {2, 350000, {32, 54, 14, 0, 0, 0, 0}, 6, 3, "6", "1-3"},
    {3, 9.5e7, {20, 7, 70, 2, 1, 0, 0}, 7, 5, "7", "1-5"},
    {4, 8e9, {3, 16, 12, 65, 4, 0, 0}, 8, 5, "8", "1-5"},
    {5, 2.5e12, {1, 1, 20, 8, 66, 4, 0}, 9, 6, "8", "1-6"},
    {6, 9.5e14, {0, 0, 0, 15, 17, 65, 3}, 9, 7, "8", "1-7"},
    {7, 5e18, {0, 2, 3, 10, 15, 65, 3}, 9, 7, "8", "1-7"},
}};

// The set with that id (1..7), or null.
inline const BatterySet* Find(int setId) {
    if (setId < 1 || setId > setCount) return nullptr;
    return &kSets[static_cast<std::size_t>(setId - 1)];
}

}  // namespace batterysets
}  // namespace dv
