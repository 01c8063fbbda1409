#pragma once

#include <functional>
#include <vector>

#include "batteries/BatterySetPurchase.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameSoundsController;

// What a set just gave: its number in the title and one pack per level drawn, in the
// order drawn. Closing it redraws the offers through `closed`.
class PopupSetBuyResultController : public Controller {
public:
    static constexpr const char* kNodeName = "PopupSetBuyResult";
    static constexpr const char* kHeader = "Title";
    static constexpr const char* kPacks = "Packs";
    static constexpr const char* kTitleKey = "BATTERY_SET_RESULT_TITLE";

    PopupSetBuyResultController(GameSoundsController& sounds, NodeRef setHeader, NodeRef packs,
                                std::function<void()> closed)
        : sounds_(sounds), setHeader_(setHeader), packs_(packs), closed_(std::move(closed)) {}

    // The hidden popup under parent, where it returns when closed.
    static Node& Build(Node& parent, GameSoundsController& sounds, std::function<void()> closed);

    void ShowResult(int setId, const std::vector<BatteriesPack>& batteries);
    void UpdateSetHeader(int setId);
    void DrawBatteries(const std::vector<BatteriesPack>& batteries);
    void ClosePopup();

private:
    GameSoundsController& sounds_;
    NodeRef setHeader_;
    NodeRef packs_;
    std::function<void()> closed_;
};

}  // namespace dv
