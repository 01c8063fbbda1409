#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameSoundsController;
class RoomNavigation;
struct ScreenContext;

// The lab ("lab"): its panel on the overlay, with the nine upgrades on four tabs, and the
// way to a new run, which is where the crystals to buy them come from.
class LabShopController : public Controller {
public:
    static constexpr const char* kSceneName = "lab";
    static constexpr const char* kPanel = "LabPanel";
    static constexpr int kTabCount = 4;

    // One tab: its node, its title and the upgrades it sells, in key order.
    struct Tab {
        const char* name;
        const char* titleKey;
        std::vector<int> upgradeIds;
    };
    static const std::array<Tab, kTabCount> kTabs;

    // Adds the button that leads to a new run under the panel and returns it for the lab to place.
    using NewRunButton = std::function<Node&(Node& panel)>;
    // What the shell passes in: the way home, the new-run button, and the top bar's
    // crystal counter to refresh after a purchase.
    struct Shell {
        RoomNavigation& navigation;
        NewRunButton newRunButton;
        std::function<void()> crystalsChanged;
    };

    LabShopController(GameSoundsController& sounds, const std::array<NodeRef, kTabCount>& tabs)
        : sounds_(sounds), tabs_(tabs) {}

    // The panel under parent, where it returns when closed; closing it leads home.
    static Node& Build(Node& parent, ScreenContext& context, const Shell& shell);

    void Start() override;
    void OpenTab(int index);

private:
    GameSoundsController& sounds_;
    std::array<NodeRef, kTabCount> tabs_;
    std::map<int, NodeRef> tabList_;
};

}  // namespace dv
