#pragma once

#include <map>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class GameSoundsController;
class InterfaceController;
class OverlayController;

// The upgrade shop: a panel with three tabs (items, bonus mining and coolers) shown through
// the overlay. The screens that sell in each tab fill its "Panel".
class UpgradeShopController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "UpgradeShop";
    static constexpr const char* kHelpPopup = "UpgradeHelpPopup";
    static constexpr const char* kTab1 = "Tab1";
    static constexpr const char* kTab2 = "Tab2";
    static constexpr const char* kTab3 = "Tab3";

    UpgradeShopController(GameSoundsController& sounds, Node& tab1, Node& tab2, Node& tab3)
        : sounds_(sounds), tab1_(tab1), tab2_(tab2), tab3_(tab3), activeTab_(tab1) {}

    // The panel, under parent (where it returns when closed); closing it leads home.
    static Node& Build(Node& parent, GameSoundsController& sounds, InterfaceController& frame);

    void Start() override;
    void OpenTab(Node& tab);
    // The tab opened first; the first tab unless set before the start.
    void SetActiveTab(Node& tab) { activeTab_ = tab; }
    const std::map<int, NodeRef>& TabList() const { return tabList_; }

    std::vector<std::string> LookedUpNames() const override { return {kHelpPopup}; }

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
