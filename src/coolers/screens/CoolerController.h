#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class Cooler;
class CoolerData;
class CoolerPurchase;
class GameSoundsController;
class Localization;
class PopupUpgradeCoolerController;

// One cooler's card: picture, level, title, effect, what the next level changes, the
// warning when even the discounted price is not held, and the upgrade button that opens
// the payment popup.
class CoolerController : public Controller {
public:
    static constexpr const char* kIcon = "Icon";
    static constexpr const char* kLevel = "Level";
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kEffect = "Effect";
    static constexpr const char* kUpgradeAmount = "UpgradeAmount";
    static constexpr const char* kNotEnoughMessage = "NotEnoughMessage";
    static constexpr const char* kUpgradeBtn = "UpgradeBtn";
    static constexpr const char* kUpgradeBtnText = "UpgradeBtn/UpgradeBtnText";
    static constexpr const char* kLevelKey = "COOLER_LEVEL";
    static constexpr const char* kLevelParam = "powerlevel";
    static constexpr const char* kMaxLevelParam = "maxlevel";
    static constexpr const char* kUpgradeKey = "COOLER_UPGRADE";
    static constexpr const char* kMaxKey = "MAX";
    static constexpr const char* kMaxLevelKey = "COOLER_MAX_LEVEL_REACHED";
    static constexpr const char* kNotEnoughBatteriesKey = "not_enough_crystals";
    static constexpr const char* kNotEnoughBitcoinsKey = "not_enough_bitcoins";
    static constexpr const char* kTimesCheaperKey = "COOLER_TIMES_CHEAPER";
    static constexpr const char* kTimesParam = "times";
    static constexpr const char* kRegularPriceKey = "COOLER_REGULAR_PRICE";
    static constexpr const char* kActivePicture = "Images/upgrademining_btn";
    static constexpr const char* kInactivePicture = "Images/upgrademining_btn_inactive";
    static constexpr const char* kMaxPicture = "Images/upgrademining_btn_grey.png";

    struct Rules {
        const CoolerData& coolers;
        CoolerPurchase& purchase;
        const Localization& localization;
        GameSoundsController& sounds;
    };
    struct Nodes {
        NodeRef card, level, upgradeAmount, notEnoughMessage, upgradeBtn, upgradeBtnText, popup;
    };
    // How the card looks: payable (at least at the discounted price), not payable, or done.
    enum class Look { Payable, NotPayable, Max };

    CoolerController(const Rules& rules, Nodes nodes, int coolerId)
        : rules_(rules), nodes_(nodes), coolerId_(coolerId) {}

    // The card of cooler id under parent, its controller attached.
    static CoolerController& Build(Node& parent, const Rules& rules, int coolerId, NodeRef popup);
    static std::vector<std::string> CardParts() {
        return {kLevel, kUpgradeAmount, kNotEnoughMessage, kUpgradeBtn, kUpgradeBtnText};
    }

    // The text of one of the cooler's values: a percent, or for the two price coolers how
    // many times cheaper their shop becomes.
    static std::string FormatUpgradeText(const Cooler& cooler, double number, const Localization& localization);
    // Current >>> next, or only the next for the price coolers.
    static std::string UpgradeAmountText(const Cooler& cooler, const Localization& localization);

    void Start() override { UpdateCoolerData(); }
    void UpdateCoolerData();
    void ShowUpgradeCoolerPopup();
    void PlayFailureSound();

    int CoolerId() const { return coolerId_; }
    Look GetLook() const { return look_; }

private:
    void UpdateUpgradeButton(bool isMaxUpgrade);
    void SetLook(Look look);

    Rules rules_;
    Nodes nodes_;
    int coolerId_;
    Look look_ = Look::NotPayable;
};

}  // namespace dv
