#pragma once

#include <string>

namespace dv {

class Cooler;
class CoolerData;
class Node;

// The coolers tab of the upgrade screen: the nine coolers with their levels and what
// each gives now, three by three. Read only until coolers can be bought.
class CoolerPanel {
public:
    static constexpr const char* kGrid = "CoolerGrid";
    static constexpr const char* kLevelKey = "COOLER_LEVEL";
    static constexpr const char* kLevelParam = "powerlevel";
    static constexpr const char* kMaxLevelParam = "maxlevel";

    static Node& Build(Node& panel, const CoolerData& coolers);
    // A percent for most coolers; for the two price coolers the divisor of the prices.
    static std::string ValueText(const Cooler& cooler);
};

}  // namespace dv
