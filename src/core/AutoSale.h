#pragma once

#include <nlohmann/json.hpp>

namespace dv {

// The bank's automatic sale mode, saved as record JSON under "auto_sale".
struct AutoSale {
    bool isSellByGoodPrice = false;
    bool isSellByAnyPrice = false;

    void DisableAutoSale() {
        isSellByGoodPrice = false;
        isSellByAnyPrice = false;
    }
    void EnableByGoodPrice() {
        isSellByGoodPrice = true;
        isSellByAnyPrice = false;
    }
    void EnableByAnyPrice() {
        isSellByGoodPrice = false;
        isSellByAnyPrice = true;
    }

    bool operator==(const AutoSale&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AutoSale, isSellByGoodPrice, isSellByAnyPrice)

}  // namespace dv
