#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class Node;
struct ScreenContext;

// The popup of one coin on the main screen: name, amount held and the selling price with
// its trend. There is one per screen; each row hands it its coin before showing it.
class CryptaInfoPopupController : public Controller, public NodeLookups {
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

    explicit CryptaInfoPopupController(ScreenContext& context) : context_(context) {}

    // The hidden popup inside its waiting place, under parent.
    static Node& Build(Node& parent, ScreenContext& context);
    // The popup of the screen the node is on, or null.
    static CryptaInfoPopupController* Of(const Node& anyNode);

    void SetCrypta(int cryptaId) { cryptaId_ = cryptaId; }
    int GetCryptaId() const { return cryptaId_; }
    void ShowPopup();
    void ClosePopup();

    void OnShown() override;
    void Update(double delta) override;
    void UpdateCryptaAmount();

    std::vector<std::string> LookedUpNames() const override;

private:
    Node* Find(const char* name) const;

    ScreenContext& context_;
    int cryptaId_ = 1;
};

}  // namespace dv
