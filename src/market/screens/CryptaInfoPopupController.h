#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class CryptaData;
class GameSoundsController;
class Node;

// The popup of one coin on the main screen: name, amount held and the selling price with
// its trend. There is one per screen; each row hands it its coin before showing it.
class CryptaInfoPopupController : public Controller {
public:
    static constexpr const char* kNodeName = "CryptaInfoPopup";
    // Where the popup waits while hidden, and returns to when closed.
    static constexpr const char* kHome = "CryptaInfo";
    static constexpr const char* kCryptaName = "CryptaName";
    static constexpr const char* kCryptaMined = "CryptaMined";
    static constexpr const char* kCryptaLogo = "CryptaLogo";
    static constexpr const char* kPriceText = "PriceText";
    static constexpr const char* kPriceArrow = "PriceArrow";
    static constexpr const char* kNameParam = "cryptaname";
    static constexpr const char* kMinedParam = "homeminedamount";
    // Bitcoin is never sold, so it has no price to show.
    static constexpr const char* kNoPrice = " --- ";

    // The parts that show the coin, and the place the popup returns to.
    struct Nodes {
        NodeRef home, cryptaName, cryptaMined, cryptaLogo, priceText, priceArrow;
    };

    CryptaInfoPopupController(CryptaData& crypta, GameSoundsController& sounds, Nodes nodes)
        : crypta_(crypta), sounds_(sounds), nodes_(nodes) {}

    // The hidden popup inside its waiting place, under parent.
    static Node& Build(Node& parent, CryptaData& crypta, GameSoundsController& sounds);

    void SetCrypta(int cryptaId) { cryptaId_ = cryptaId; }
    int GetCryptaId() const { return cryptaId_; }
    void ShowPopup();
    void ClosePopup();

    void OnShown() override;
    void Update(double delta) override;
    void UpdateCryptaAmount();

private:
    CryptaData& crypta_;
    GameSoundsController& sounds_;
    Nodes nodes_;
    int cryptaId_ = 1;
};

}  // namespace dv
