/*
 * Holds the fixed numbers of the nine lab upgrades and hands them out by upgrade id. The tables
 * have one row per level and one column per upgrade, counted from 0 in the arrays but from 1 for
 * callers, so lookups subtract one. GetRecords walks the 45 levels and pairs the amount in its
 * table with the result of Price, which is a listed figure up to level 26 and a computed one above
 * it. An id outside 1 to 9 yields empty names or an empty map. Nothing here changes at run time.
 */
#include "lab/GameUpgradeTable.h"

#include <array>
#include <cmath>

#include "core/SignificantDigits.h"

namespace dv {
namespace {

// The column count of the tables and the upper bound for ids. LabPurchase checks ids against
// GameUpgradeData::gameUpgradeCount instead, so the two counts have to agree. A further upgrade
// needs an entry in names and priceFactors and a column in amounts and listedPrices; an entry left
// out compiles and reads as empty text or zero.
constexpr int upgradeCount = 9;
// Raising this without adding rows to amounts still compiles: the missing rows are filled with
// zeros, so the new levels would have amount 0.
constexpr int levelCount = 45;
// The last level whose price is read from the list. Its row is also the base of the later prices,
// so moving this boundary changes both branches of Price.
constexpr int listedPriceLevels = 26;

using Row = std::array<double, upgradeCount>;

// Entry id - 1 belongs to upgrade id, so the order here must match the columns of the number
// tables. Swapping two entries would show one upgrade's texts beside another's values.
constexpr std::array<GameUpgradeTable::Names, upgradeCount> names{{
    {"startingmoney", "STARTING_MONEY", "STARTING_MONEY_TITLE"},
    {"startingitem", "STARTING_ITEM", "STARTING_ITEM_TITLE"},
    {"startingworkersamount", "STARTING_WORKER", "STARTING_WORKER_TITLE"},
    {"workerspeed", "WORKER_SPEED", "WORKER_SPEED_TITLE"},
    {"itemprice", "ITEM_PRICE", "ITEM_PRICE_TITLE"},
    {"extraclickmining", "EXTRACLICK", "EXTRACLICK_TITLE"},
    {"bonuscryptachance", "BONUS_CRYPTA_CHANCE", "BONUS_CRYPTA_CHANCE_TITLE"},
    {"bonuscryptaamount", "BONUS_CRYPTA_AMOUNT", "BONUS_CRYPTA_AMOUNT_TITLE"},
    {"bitcoingrowth", "BITCOIN_MINING", "BITCOIN_MINING_TITLE"},
}};

// Value of each upgrade (column = upgrade id) at each level (row). Hand-made, no single rule:
// starting money jumps a hundredfold from level 41 to 42, the item price factor is cut to
// three digits once it starts halving.
// Units: upgrade 4 in milliseconds, 5 a factor, 6 to 9 percents.
// clang-format off
constexpr std::array<Row, levelCount> amounts{{
    {        0,  1,  0, 3000,        1,      0,  0,     0,   0},  // 1
    {     2500,  2,  1, 2750,      0.8,     20,  5,    25,   5},  // 2
    {    50000,  3,  2, 2500,      0.5,     50, 10,    50,  10},  // 3
    {   500000,  4,  3, 2250,     0.25,     75, 15,   150,  15},  // 4
    {  5000000,  5,  4, 2100,      0.1,    150, 20,   200,  20},  // 5
    { 50000000,  6,  5, 1800,     0.04,    300, 25,   300,  25},  // 6
    {500000000,  7,  6, 1600,     0.02,    500, 30,   400,  30},  // 7
    {      5e9,  8,  7, 1400,     0.01,    750, 35,   500,  35},  // 8
    {     5e10,  9,  8, 1200,    0.005,   1000, 40,   600,  40},  // 9
    {     5e11, 10,  9, 1000,    0.001,   2000, 45,   700,  45},  // 10
    {     5e12, 11, 10,  900,   0.0005,   3500, 50,   800,  50},  // 11
    {     5e13, 12, 11,  850,   0.0002,   5500, 55,   900,  60},  // 12
    {     5e14, 13, 12,  800,   0.0001,   8000, 60,  1000,  70},  // 13
    {     5e15, 14, 13,  750,     5e-5,  10000, 63,  1200,  80},  // 14
    {     5e16, 15, 14,  700,     2e-5,  12000, 66,  1400,  90},  // 15
    {     5e17, 16, 15,  650,     1e-5,  15000, 68,  1700, 100},  // 16
    {     5e18, 17, 16,  600,     5e-6,  18000, 70,  2000, 110},  // 17
    {     5e19, 18, 17,  575,     2e-6,  21000, 71,  2500, 120},  // 18
    {     5e20, 19, 18,  550,     1e-6,  25000, 72,  3000, 130},  // 19
    {     5e21, 20, 19,  540,     5e-7,  28000, 73,  3500, 140},  // 20
    {     5e22, 21, 20,  530,     2e-7,  31000, 74,  4000, 150},  // 21
    {     5e23, 22, 21,  520,     1e-7,  34000, 75,  5000, 160},  // 22
    {     5e24, 23, 22,  510,     5e-8,  37000, 76,  6000, 170},  // 23
    {     5e25, 24, 23,  500,     2e-8,  40000, 77,  7000, 180},  // 24
    {     5e26, 25, 24,  490,     1e-8,  45000, 78,  8000, 200},  // 25
    {     5e27, 26, 25,  480,     5e-9,  50000, 79,  9000, 220},  // 26
    {     5e28, 27, 26,  470,   2.5e-9,  55000, 80, 10000, 240},  // 27
    {     5e29, 28, 27,  460,  1.25e-9,  60000, 81, 11000, 260},  // 28
    {     5e30, 29, 28,  450, 6.25e-10,  65000, 82, 12000, 280},  // 29
    {     5e31, 30, 29,  440, 3.12e-10,  70000, 83, 13000, 300},  // 30
    {     5e32, 31, 30,  430, 1.56e-10,  75000, 84, 14000, 320},  // 31
    {     5e33, 32, 31,  420, 7.81e-11,  80000, 85, 15000, 340},  // 32
    {     5e34, 33, 32,  410,  3.9e-11,  85000, 86, 16000, 360},  // 33
    {     5e35, 34, 33,  400, 1.95e-11,  90000, 87, 17000, 380},  // 34
    {     5e36, 35, 34,  390, 9.76e-12,  95000, 88, 18000, 400},  // 35
    {     5e37, 36, 35,  380, 4.88e-12, 100000, 89, 19000, 420},  // 36
    {     5e38, 37, 36,  370, 2.44e-12, 105000, 90, 20000, 440},  // 37
    {     5e39, 38, 37,  360, 1.22e-12, 110000, 91, 21000, 460},  // 38
    {     5e40, 39, 38,  350,  6.1e-13, 115000, 92, 22000, 480},  // 39
    {     5e41, 40, 39,  340, 3.05e-13, 120000, 93, 23000, 500},  // 40
    {     5e42, 41, 40,  330, 1.52e-13, 125000, 94, 24000, 520},  // 41
    {     5e44, 42, 41,  320, 7.62e-14, 130000, 95, 25000, 540},  // 42
    {     5e45, 43, 42,  310, 3.81e-14, 135000, 96, 26000, 560},  // 43
    {     5e46, 44, 43,  300,  1.9e-14, 140000, 97, 27000, 580},  // 44
    {     5e47, 45, 44,  290, 9.53e-15, 145000, 98, 28000, 600},  // 45
}};
// clang-format on

// Price in active crystals of the next level, levels 1 to 26.
// clang-format off
constexpr std::array<Row, listedPriceLevels> listedPrices{{
    {        1,         5,         5,        25,        20,        10,        10,         5,       25},  // 1
    {        5,        40,        20,       110,        90,        50,       200,       150,      250},  // 2
    {       10,       250,        80,       700,       450,       250,      1500,      1200,     3200},  // 3
    {       50,      1500,       270,      4500,      2100,      1100,      6000,      4500,     7500},  // 4
    {      200,      7500,       850,     22000,      6500,      3600,     45000,     35000,    85000},  // 5
    {      700,     30000,      4500,    100000,     20000,      9200,    250000,    220000,  1200000},  // 6
    {     2500,    125000,     19000,    600000,     50000,     19000,   1200000,   1000000, 15000000},  // 7
    {     6000,    950000,     65000,   2500000,    150000,     35000,   5000000,   4500000, 95000000},  // 8
    {    15000,   7000000,    190000,  10000000,    750000,     65000,  45000000,  41000000,    1.1e9},  // 9
    {    41000,  45000000,    800000,  45000000,   2500000,    101000, 250000000, 210000000,     1e10},  // 10
    {   125000, 950000000,   5000000, 135000000,   9500000,    305000,     1.5e9,     1.1e9,   8.5e10},  // 11
    {   750000,      3e10,  40000000, 935000000,  60000000,   1200000,    1.1e10,       9e9,     7e11},  // 12
    {  2000000,    2.5e12, 350000000,       6e9, 500000000,   4500000,    1.4e11,      8e10,     8e12},  // 13
    {  6500000,    8.5e13,       2e9,      8e10,       4e9,  20000000,      1e12,      6e11,     6e13},  // 14
    { 35000000,   1.75e14,      2e11,      2e12,      8e10, 150000000,      8e13,      7e12,     7e14},  // 15
    {250000000,    1.5e16,      5e12,    1.5e14,      2e12,     1.2e9,    1.2e15,    1.5e14,   1.5e16},  // 16
    {      5e9,    5.2e17,      2e14,    7.5e16,    8.5e13,      2e11,      7e17,      9e15,     9e17},  // 17
    {   1.5e11,    2.5e19,      1e16,    2.5e18,      1e15,      9e12,    2.5e19,    2.5e17,   1.1e19},  // 18
    {     5e13,    6.2e20,      2e17,    6.5e19,    8.5e16,      1e14,      5e20,      7e19,     2e21},  // 19
    {   1.5e15,    9.5e22,      8e19,      2e22,      3e19,      5e16,      9e22,    1.5e21,     5e23},  // 20
    {   5.5e17,    7.5e25,      6e21,      5e24,      4e21,      6e18,    1.2e25,    2.5e23,     6e25},  // 21
    {   7.5e19,    2.5e27,      4e23,      6e26,      6e23,      7e20,      2e27,    3.5e25,     7e27},  // 22
    {   2.5e22,    4.5e29,      2e25,      8e28,      1e26,      8e22,      4e29,    4.5e27,     8e29},  // 23
    {   6.5e24,      8e31,    1.5e27,      9e30,      2e28,      9e24,      8e31,    5.5e29,     9e31},  // 24
    {   8.5e26,      2e34,    5.5e30,      1e33,      5e30,    1.5e27,      5e34,    6.5e32,     1e34},  // 25
    {   2.5e29,      5e37,    6.5e33,      2e35,      1e33,      5e29,      3e37,    7.5e35,     2e36},  // 26
}};
// clang-format on

// From level 27 on every price grows by its upgrade's factor per level.
constexpr Row priceFactors{125, 2000, 1000, 3000, 500, 700, 1500, 2000, 400};
// A double carries 15 to 17 significant decimal digits, so 14 keeps nearly all of its precision
// while cutting the last, unreliable ones.
constexpr int grownPriceDigits = 14;

// The price of going from this level to the next, for a column counted from 0 and a level counted
// from 1. Neither argument is checked here; GetRecords passes a column from a validated id and
// levels from 1 to 45. A level of 0 would index before the first row.
double Price(int column, int level) {
    // Level 26 still takes this branch: for column 0 it reads row 25, which holds 2.5e29.
    if (level <= listedPriceLevels) return listedPrices[level - 1][column];
    // The exponent is the number of levels past 26. For upgrade 1, level 27 gives 2.5e29 * 125 =
    // 3.125e31, and level 28 gives 2.5e29 * 125 * 125 = 3.90625e33. At level 45 the exponent is
    // 19, and even the steepest column, with factor 3000, stays near 1e101, far below the limit of
    // a double.
    const double grown =
        listedPrices[listedPriceLevels - 1][column] * std::pow(priceFactors[column], level - listedPriceLevels);
    // The power and the product can each leave an error in the last digits, which the rounding
    // takes off before the price is shown or charged.
    return RoundToSignificantDigits(grown, grownPriceDigits);
}

// Both public methods check the id with this before subtracting one, which keeps the column within
// 0 to 8.
bool IsUpgradeId(int id) { return id >= 1 && id <= upgradeCount; }

}  // namespace

// Returns a reference in both cases, so what it refers to must outlive the call: the names table
// and the empty entry both have static storage.
const GameUpgradeTable::Names& GameUpgradeTable::GetNames(int id) {
    // One shared empty entry for unknown ids. As an ordinary local it would be gone by the time
    // the caller read the reference.
    static const Names none{};
    return IsUpgradeId(id) ? names[id - 1] : none;
}

// Builds a new map on each call, which the caller owns and may change without touching the tables.
// Its keys run from 1 to 45, with no entry for level 0.
std::map<int, UpgradeData> GameUpgradeTable::GetRecords(int id) {
    std::map<int, UpgradeData> records;
    if (!IsUpgradeId(id)) return records;
    const int column = id - 1;
    for (int level = 1; level <= levelCount; ++level) {
        // The amount belongs to the level itself, the price to the step above it. For upgrade 1,
        // level 2 holds amount 2500 and price 5, the cost of reaching level 3 with its amount of
        // 50000. The last level gets a price too, although LabPurchase sells nothing at the
        // highest level.
        records[level] = UpgradeData{amounts[level - 1][column], Price(column, level)};
    }
    return records;
}

}  // namespace dv
