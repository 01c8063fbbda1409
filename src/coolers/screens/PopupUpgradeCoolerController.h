#pragma once

#include <string>
#include <vector>

#include "coolers/CoolerPurchase.h"
#include "kit/NodeLookups.h"
#include "platform/ui/Controller.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class Cooler;
class CoolerData;
class GameSoundsController;

// The payment popup of a cooler's next level: the full price, or the discounted one paid
// when a rewarded video has been watched to its end. It keeps the cooler and level it was
// opened for, so a video that ends after the popup closed still pays that level.
class PopupUpgradeCoolerController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "PopupUpgradeCooler";
    static constexpr const char* kRealSection = "PriceRealBg/RealPriceSection";
    static constexpr const char* kDiscountSection = "PriceDiscountBg/DiscountPriceSection";
    static constexpr const char* kRealPriceBtn = "PriceRealBg/RealPriceBtn";
    static constexpr const char* kDiscountPriceBtn = "PriceDiscountBg/DiscountPriceBtn";
    static constexpr const char* kBatteryEntry = "BatteryPrice";
    static constexpr const char* kBitcoinEntry = "BitcoinPrice";
    static constexpr const char* kRealPicture = "Images/payprice_green";
    static constexpr const char* kRealPictureOff = "Images/payprice_grey";
    static constexpr const char* kDiscountPicture = "Images/btn_discount_ad_active";
    static constexpr const char* kDiscountPictureOff = "Images/btn_discount_ad_nonactive";
    static constexpr const char* kDiscountParam = "discount";
    static constexpr const char* kLevelParam = "powerlevel";
    static constexpr const char* kNextLevelParam = "nextlevel";
    static constexpr Color kMissing{255, 0, 0, 255};

    struct Rules {
        const CoolerData& coolers;
        CoolerPurchase& purchase;
        AdvController& adv;
        GameSoundsController& sounds;
    };
    // One price: the picture, the amount and, for batteries, their level.
    struct Entry {
        NodeRef icon, amount, level;
    };
    struct Nodes {
        NodeRef name, levels;
        Entry realBatteries, realBitcoins, discountBatteries, discountBitcoins;
        NodeRef realButton, discountButton;
        // The cooler cards, redrawn after a payment.
        NodeRef coolerList;
    };

    PopupUpgradeCoolerController(const Rules& rules, Nodes nodes) : rules_(rules), nodes_(nodes) {}

    // The hidden popup under parent, where it returns when closed.
    static PopupUpgradeCoolerController& Build(Node& parent, const Rules& rules, int discountSize, NodeRef coolerList);

    void ShowFor(const Cooler& cooler);
    void ClosePopup();
    void DrawUpgradePrices();
    void PayRealPrice();
    void PlayAdForDiscount();
    void PriceNotAvail(const ActionResult& refused);

    int GetCoolerId() const { return coolerId_; }
    bool IsShown() const;
    std::vector<std::string> LookedUpNames() const override;

private:
    // Run when the video has been watched to its end, with the cooler and level it was for.
    void PayDiscountPrice(int coolerId, int coolerLevel);
    void Paid(const CoolerUpgradeResult& result);
    static void DrawEntry(const Entry& entry, const std::string& amount, bool held);

    Rules rules_;
    Nodes nodes_;
    int coolerId_ = 1;
    int coolerLevel_ = 1;
    // Lives with the screen, not the popup: closing the popup does not stop the payment.
    AdvRequester requester_;
};

}  // namespace dv
