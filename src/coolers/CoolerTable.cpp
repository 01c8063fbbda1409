#include "coolers/CoolerTable.h"

#include <array>
#include <cmath>
#include <span>

#include "core/SignificantDigits.h"

namespace dv {
namespace {

constexpr int coolerCount = 9;
constexpr int recordCount = 81;

constexpr std::array<CoolerTable::Names, coolerCount> names{{
    {"clickbonus", "1_CLICK_BONUS", "1_INCREASE_BONUS_PER_CLICK"},
    {"cryptaprice", "2_CRYPTA_PRICE", "2_INCREASE_SELLING_PRICE"},
    {"crystalbonus", "3_CRYSTAL_BONUS", "3_INCREASE_THE_BONUS"},
    {"bitcoinmining", "4_BITCOIN_MINING", "4_INCREASE_IN_BITCOIN"},
    {"cheapworkers", "5_CHEAP_WORKERS", "5_WORKER_PRICE"},
    {"morecrystals", "6_MORE_ENERGY", "6_MORE_ENERGY_AFTER"},
    {"cheapequipment", "7_CHEAP_ITEMS", "7_EQUIPMENT_PRICE"},
    {"strongerbattery", "8_STRONG_CRYSTAL", "8_INCREASE_OF_CRYSTAL"},
    {"betterluck", "9_BETTER_LUCK", "9_CHANCE_TO_GET_BETTER"},
}};

// ---- Values ----

// Levels first..last whose values step evenly from firstValue to lastValue.
struct StepRun {
    int first;
    int last;
    double firstValue;
    double lastValue;
    double step;
};

// Levels first..last holding ratio^(level - 1) to 15 significant digits; the last level keeps
// the shorter figure the table has always stored for it.
struct PowerRun {
    int first;
    int last;
    double ratio;
    double lastValue;
};

// Cooler 1: percent added to tap mining.
// clang-format off
constexpr StepRun cooler1Values[]{
    {1, 7, 0, 150, 25},
    {8, 14, 200, 500, 50},
    {15, 34, 575, 2000, 75},
    {35, 44, 2100, 3000, 100},
    {45, 49, 3200, 4000, 200},
    {50, 53, 4500, 6000, 500},
    {54, 57, 6750, 9000, 750},
    {58, 63, 10000, 15000, 1000},
    {64, 69, 17500, 30000, 2500},
    {70, 81, 35000, 90000, 5000},
};
// clang-format on
// Cooler 2: percent added to every base selling price.
constexpr StepRun cooler2Values[]{
    {1, 2, 0, 30, 30},
    {3, 6, 80, 200, 40},
    {7, 8, 250, 300, 50},
    {9, 12, 375, 600, 75},
    {13, 16, 700, 1000, 100},
    {17, 21, 1200, 2000, 200},
    {22, 27, 2250, 3500, 250},
    {28, 38, 4000, 9000, 500},
    {39, 42, 9750, 12000, 750},
    {43, 45, 13000, 15000, 1000},
    {46, 51, 16500, 24000, 1500},
    {52, 59, 26000, 40000, 2000},
    {60, 63, 42500, 50000, 2500},
    {64, 69, 55000, 80000, 5000},
    {70, 71, 90000, 100000, 10000},
    {72, 76, 120000, 200000, 20000},
    {77, 81, 250000, 450000, 50000},
};
// Cooler 3: percent added to selling prices per active crystal.
// clang-format off
constexpr StepRun cooler3Values[]{
    {1, 16, 5, 20, 1},
    {17, 26, 22, 40, 2},
    {27, 36, 43, 70, 3},
    {37, 46, 74, 110, 4},
    {47, 54, 115, 150, 5},
    {55, 55, 157, 157, 0},
    {56, 56, 165, 165, 0},
    {57, 57, 172, 172, 0},
    {58, 58, 180, 180, 0},
    {59, 65, 190, 250, 10},
    {66, 71, 275, 400, 25},
    {72, 81, 450, 900, 50},
};
// clang-format on
// Cooler 4: percent added to Bitcoin mining.
constexpr StepRun cooler4Values[]{
    {1, 5, 0, 200, 50},
    {6, 8, 300, 500, 100},
    {9, 10, 650, 800, 150},
    {11, 13, 1000, 1500, 250},
    {14, 18, 2000, 4000, 500},
    {19, 24, 5000, 10000, 1000},
    {25, 29, 12000, 20000, 2000},
    {30, 31, 25000, 30000, 5000},
    {32, 33, 40000, 50000, 10000},
    {34, 37, 65000, 110000, 15000},
    {38, 39, 130000, 150000, 20000},
    {40, 42, 180000, 240000, 30000},
    {43, 44, 350000, 460000, 110000},
    {45, 46, 650000, 1000000, 350000},
    {47, 48, 1650000, 2500000, 850000},
    {49, 50, 4000000, 6000000, 2000000},
    {51, 52, 1e7, 1.5e7, 5000000},
    {53, 54, 2.2e7, 3e7, 8000000},
    {55, 57, 4e7, 7e7, 1.5e7},
    {58, 61, 9e7, 1.5e8, 2e7},
    {62, 67, 1.75e8, 3e8, 2.5e7},
    {68, 71, 3.5e8, 5e8, 5e7},
    {72, 76, 6e8, 1e9, 1e8},
    {77, 80, 1.25e9, 2e9, 2.5e8},
    {81, 81, 2.1e9, 2.1e9, 0},
};
// Cooler 5: factor on worker prices, a third of the last per level; its 0 at level 1 reads as 1.
constexpr StepRun cooler5Values[]{
    {1, 1, 0, 0, 0},
};
constexpr PowerRun cooler5Power{2, 81, 1.0 / 3, 6.7655e-39};

// Cooler 6: percent added to the crystals of a reset.
// clang-format off
constexpr StepRun cooler6Values[]{
    {1, 11, 0, 100, 10},
    {12, 21, 115, 250, 15},
    {22, 31, 270, 450, 20},
    {32, 36, 480, 600, 30},
    {37, 41, 640, 800, 40},
    {42, 45, 850, 1000, 50},
    {46, 50, 1100, 1500, 100},
    {51, 54, 1750, 2500, 250},
    {55, 59, 2800, 4000, 300},
    {60, 67, 4500, 8000, 500},
    {68, 74, 9000, 15000, 1000},
    {75, 78, 17500, 25000, 2500},
    {79, 81, 30000, 40000, 5000},
};
// clang-format on
// Cooler 7: factor on item prices, half the last per level; its 0 at level 1 reads as 1.
constexpr StepRun cooler7Values[]{
    {1, 1, 0, 0, 0},
};
constexpr PowerRun cooler7Power{2, 81, 1.0 / 2, 8.27181e-25};

// Cooler 8: shown only; nothing computes with it.
// clang-format off
constexpr StepRun cooler8Values[]{
    {1, 11, 0, 100, 10},
    {12, 21, 115, 250, 15},
    {22, 31, 270, 450, 20},
    {32, 36, 480, 600, 30},
    {37, 41, 640, 800, 40},
    {42, 45, 850, 1000, 50},
    {46, 50, 1100, 1500, 100},
    {51, 54, 1750, 2500, 250},
    {55, 59, 2800, 4000, 300},
    {60, 64, 4500, 6500, 500},
    {65, 70, 7500, 10000, 500},
    {71, 75, 11000, 15000, 1000},
    {76, 79, 17500, 25000, 2500},
    {80, 81, 30000, 35000, 5000},
};
// clang-format on
// Cooler 9: weight added to the better-luck battery level.
constexpr StepRun cooler9Values[]{
    {1, 81, 0, 80, 1},
};

struct ValueTable {
    std::span<const StepRun> steps;
    const PowerRun* power;
};

constexpr std::array<ValueTable, coolerCount> valueTables{{
    {cooler1Values, nullptr},
    {cooler2Values, nullptr},
    {cooler3Values, nullptr},
    {cooler4Values, nullptr},
    {cooler5Values, &cooler5Power},
    {cooler6Values, nullptr},
    {cooler7Values, &cooler7Power},
    {cooler8Values, nullptr},
    {cooler9Values, nullptr},
}};

// Every level 1..81 exactly once, in order, and every run ends where its step says.
constexpr bool CoversEveryRecord(const ValueTable& table) {
    int next = 1;
    for (const StepRun& run : table.steps) {
        if (run.first != next || run.last < run.first) return false;
        if (run.firstValue + run.step * (run.last - run.first) != run.lastValue) return false;
        next = run.last + 1;
    }
    if (table.power != nullptr) {
        if (table.power->first != next) return false;
        next = table.power->last + 1;
    }
    return next == recordCount + 1;
}

static_assert([] {
    for (const ValueTable& table : valueTables) {
        if (!CoversEveryRecord(table)) return false;
    }
    return true;
}());

constexpr int powerDigits = 15;

double Value(const ValueTable& table, int level) {
    for (const StepRun& run : table.steps) {
        if (level <= run.last) return run.firstValue + run.step * (level - run.first);
    }
    const PowerRun& power = *table.power;
    if (level == power.last) return power.lastValue;
    return RoundToSignificantDigits(std::pow(power.ratio, level - 1), powerDigits);
}

// ---- Battery price ----

// The next level costs batteries of the cooler's own battery level, one fewer than the level,
// but at least one.
int BatteryAmount(int level) { return level == 1 ? 1 : level - 1; }

// ---- Bitcoin price ----

struct BaseRow {
    double a;
    double b;
};

// The two base lines of the Bitcoin prices, levels 1 to 50.
constexpr int baseLevels = 50;
// clang-format off
constexpr std::array<BaseRow, baseLevels> baseLines{{
    {        5,       800},  // 1
    {       10,      1000},  // 2
    {       25,      3000},  // 3
    {       50,      6000},  // 4
    {      100,     15000},  // 5
    {      150,     25000},  // 6
    {      250,     40000},  // 7
    {      400,     70000},  // 8
    {      600,    120000},  // 9
    {     1000,    160000},  // 10
    {     1500,    300000},  // 11
    {     2500,    500000},  // 12
    {     5000,    800000},  // 13
    {     7500,   1400000},  // 14
    {    10000,   2000000},  // 15
    {    15000,   3500000},  // 16
    {    20000,   6000000},  // 17
    {    30000,  10000000},  // 18
    {    40000,  16000000},  // 19
    {    60000,  25000000},  // 20
    {    80000,  40000000},  // 21
    {   120000,  65000000},  // 22
    {   160000, 100000000},  // 23
    {   240000, 175000000},  // 24
    {   320000, 350000000},  // 25
    {   450000, 600000000},  // 26
    {   650000,       1e9},  // 27
    {   850000,     1.6e9},  // 28
    {  1000000,     2.5e9},  // 29
    {  1500000,       4e9},  // 30
    {  2000000,     6.5e9},  // 31
    {  3000000,      1e10},  // 32
    {  4000000,    1.5e10},  // 33
    {  6000000,    2.5e10},  // 34
    {  8000000,      4e10},  // 35
    { 12000000,      6e10},  // 36
    { 16000000,      9e10},  // 37
    { 24000000,    1.3e11},  // 38
    { 35000000,      2e11},  // 39
    { 50000000,      3e11},  // 40
    { 70000000,      4e11},  // 41
    { 90000000,      5e11},  // 42
    {120000000,      7e11},  // 43
    {160000000,      1e12},  // 44
    {200000000,    1.5e12},  // 45
    {280000000,    2.5e12},  // 46
    {350000000,      4e12},  // 47
    {450000000,      6e12},  // 48
    {600000000,      9e12},  // 49
    {      1e9,    1.4e13},  // 50
}};
// clang-format on

enum class Base { A, B };

// Each cooler's price line: its own price at level 1, a share of a base line from level 2 to 50,
// then a geometric continuation up to its price at record 81 (see ContinuedPrice).
struct BitcoinLine {
    double levelOne;
    Base base;
    double factor;
    double record81;
};

// Record 81 of coolers 1, 4 and 9 are the game's long-standing figures. The others keep the
// order the lines have at level 50 (cooler 4 aside, which grows slowest): coolers 2, 3 and 5
// end between cooler 1 and cooler 7, and coolers 6 to 8 keep their shares of cooler 9's line
// (6 at 1/2.4, 7 at 1/4, 8 at 1/3).
// Columns: price at level 1, base line, share of it from level 2 to 50, price at record 81.
constexpr std::array<BitcoinLine, coolerCount> bitcoinLines{{
    {5, Base::A, 1, 2.048e21},
    {60, Base::A, 8, 2.5e21},
    {160, Base::A, 20, 3e21},
    {130, Base::A, 15, 2.03724951266614e15},
    {1300, Base::A, 150, 4e21},
    {800, Base::B, 1, 7.80750856764567e21},
    {400, Base::B, 0.6, 4.6845051405874e21},
    {600, Base::B, 0.8, 6.24600685411653e21},
    {2200, Base::B, 2.4, 1.87380205623496e22},
}};

// Cooler 4 leaves 15 x a after level 40 with prices of its own.
constexpr int cooler4OwnFrom = 41;
constexpr std::array<double, 10> cooler4OwnPrices{1.2e9,   1.8e9,  3.75e9, 6e9,      1.2e10,
                                                  2.25e10, 4.5e10, 7.5e10, 1.275e11, 2.1e11};

double BasePrice(int id, int level) {
    const BitcoinLine& line = bitcoinLines[id - 1];
    if (level == 1) return line.levelOne;
    if (id == 4 && level >= cooler4OwnFrom) return cooler4OwnPrices[level - cooler4OwnFrom];
    const BaseRow& row = baseLines[level - 1];
    return line.factor * (line.base == Base::A ? row.a : row.b);
}

// Above level 50 a line grows by one fixed ratio per level, the ratio that carries its level-50
// price to its record-81 price in 31 steps; the prices between are kept to three digits, as round
// as the prices below them.
constexpr int continuedDigits = 3;

double ContinuedPrice(int id, int level) {
    const double start = BasePrice(id, baseLevels);
    const double target = bitcoinLines[id - 1].record81;
    if (level == recordCount) return target;
    const double steps = recordCount - baseLevels;
    const double grown = start * std::pow(target / start, (level - baseLevels) / steps);
    return RoundToSignificantDigits(grown, continuedDigits);
}

double BitcoinAmount(int id, int level) {
    return level <= baseLevels ? BasePrice(id, level) : ContinuedPrice(id, level);
}

bool IsCoolerId(int id) { return id >= 1 && id <= coolerCount; }

}  // namespace

const CoolerTable::Names& CoolerTable::GetNames(int id) {
    static const Names none{};
    return IsCoolerId(id) ? names[id - 1] : none;
}

std::map<int, CoolerUpgradeData> CoolerTable::GetRecords(int id) {
    std::map<int, CoolerUpgradeData> records;
    if (!IsCoolerId(id)) return records;
    const ValueTable& values = valueTables[id - 1];
    for (int level = 1; level <= recordCount; ++level) {
        records[level] =
            CoolerUpgradeData{level, Value(values, level), id, BatteryAmount(level), BitcoinAmount(id, level)};
    }
    return records;
}

}  // namespace dv
