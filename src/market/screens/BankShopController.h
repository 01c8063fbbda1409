#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class BoostMode;
class RoomNavigation;
class Node;
struct ScreenContext;

// The "bank" screen: the main frame with the bank panel on its overlay. The panel sells
// coins one by one or all at once, sets the automatic sale, and says whether the prices
// are boosted right now.
class BankShopController : public Controller {
public:
    static constexpr const char* kSceneName = "bank";
    static constexpr const char* kNodeName = "BankPanel";
    static constexpr const char* kPanels = "Panels";
    static constexpr const char* kSellAllButton = "SellAllButton";
    static constexpr const char* kRegularPriceMark = "RegularPrices";
    static constexpr const char* kBoostedPriceMark = "BoostedPrices";

    BankShopController(const BoostMode& boost, Node& regularPriceMark, Node& boostedPriceMark)
        : boost_(boost), regularPriceMark_(regularPriceMark), boostedPriceMark_(boostedPriceMark) {}

    // The panel under parent, where it returns when closed; closing it leads home.
    static Node& Build(Node& parent, ScreenContext& context, RoomNavigation& navigation);

    void Start() override;
    void OnShown() override;
    void UpdatePriceMarks();

private:
    const BoostMode& boost_;
    NodeRef regularPriceMark_;
    NodeRef boostedPriceMark_;
};

}  // namespace dv
