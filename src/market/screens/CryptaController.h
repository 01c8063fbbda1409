#pragma once

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class CryptaData;
class GameSoundsController;

// One row of the main screen's coin list: the coin's picture and the amount held. Right
// after a sale the amount gives way to the auto-sale note until the coin is mined again.
class CryptaController : public Controller {
public:
    static constexpr const char* kIconImage = "Icon";
    static constexpr const char* kNameText = "Name";
    static constexpr const char* kAmountText = "Amount";
    static constexpr const char* kSoldKey = "AUTOSALE";

    // What a row reads and sounds with.
    struct Rules {
        CryptaData& crypta;
        GameSoundsController& sounds;
    };
    // The row's parts, and the screen's coin popup that a press opens.
    struct Nodes {
        NodeRef icon, name, amount, infoPopup;
    };

    CryptaController(const Rules& rules, Nodes nodes, int cryptaId)
        : rules_(rules), nodes_(nodes), cryptaId_(cryptaId) {}

    void UpdateCryptaData();
    void UpdateMiningAmount();
    void ShowCryptaInfo();

    int GetCryptaId() const { return cryptaId_; }

private:
    void ShowAmount(double amount);

    Rules rules_;
    Nodes nodes_;
    int cryptaId_;
    double cryptaAmountOld_ = 0;  // the amount last shown
    double cryptaAmountNew_ = 0;  // the amount last read
};

}  // namespace dv
