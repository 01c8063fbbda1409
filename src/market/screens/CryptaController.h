#pragma once

#include "platform/ui/Controller.h"

namespace dv {

struct ScreenContext;

// One row of the main screen's coin list: the coin's picture and the amount held. Right
// after a sale the amount gives way to the auto-sale note until the coin is mined again.
class CryptaController : public Controller {
public:
    static constexpr const char* kIconImage = "Icon";
    static constexpr const char* kNameText = "Name";
    static constexpr const char* kAmountText = "Amount";
    static constexpr const char* kSoldKey = "AUTOSALE";

    CryptaController(ScreenContext& context, int cryptaId) : context_(context), cryptaId_(cryptaId) {}

    void UpdateCryptaData();
    void UpdateMiningAmount();
    void ShowCryptaInfo();

    int GetCryptaId() const { return cryptaId_; }

private:
    void ShowAmount(double amount);

    ScreenContext& context_;
    int cryptaId_;
    double cryptaAmountOld_ = 0;  // the amount last shown
    double cryptaAmountNew_ = 0;  // the amount last read
};

}  // namespace dv
