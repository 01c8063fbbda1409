#pragma once

#include <array>
#include <map>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameSoundsController;
class InterfaceController;
class OverlayController;

// What tells one tabbed shop from another: its node, its title, its help and its tabs.
struct ShopTexts {
    const char* nodeName;
    const char* titleKey;
    const char* helpPopup;
    const char* helpTitleKey;
    const char* helpTextKey;
    std::array<const char*, 3> tabKeys;
};

// A shop panel with three tabs shown through the overlay: the upgrade shop (items, bonus
// mining, coolers) and the battery room. The screens that sell in each tab fill its "Panel".
class UpgradeShopController : public Controller {
public:
    static constexpr const char* kNodeName = "UpgradeShop";
    static constexpr const char* kHelpPopup = "UpgradeHelpPopup";
    static constexpr const char* kTab1 = "Tab1";
    static constexpr const char* kTab2 = "Tab2";
    static constexpr const char* kTab3 = "Tab3";
    static constexpr ShopTexts kUpgradeShop{
        kNodeName,           "UPGRADE_TITLE",
        kHelpPopup,          "UPGRADE_HELP_TITLE",
        "UPGRADE_HELP_TEXT", {"UPGRADE_TAB_ITEMS", "UPGRADE_TAB_MINING", "UPGRADE_TAB_COOLERS"}};

    UpgradeShopController(GameSoundsController& sounds, Node& tab1, Node& tab2, Node& tab3)
        : sounds_(sounds), tab1_(tab1), tab2_(tab2), tab3_(tab3), activeTab_(tab1) {}

    // The panel, under parent (where it returns when closed); closing it leads home.
    static Node& Build(Node& parent, GameSoundsController& sounds, InterfaceController& frame,
                       const ShopTexts& texts = kUpgradeShop);
    // The content panel of one of the three tabs of a built shop.
    static Node& TabPanel(Node& shop, const char* tab);

    void Start() override;
    void OpenTab(Node& tab);
    // The tab opened first; the first tab unless set before the start.
    void SetActiveTab(Node& tab) { activeTab_ = tab; }
    const std::map<int, NodeRef>& TabList() const { return tabList_; }

private:
    OverlayController* Overlay() const;

    GameSoundsController& sounds_;
    NodeRef tab1_;
    NodeRef tab2_;
    NodeRef tab3_;
    NodeRef activeTab_;
    std::map<int, NodeRef> tabList_;
};

}  // namespace dv
