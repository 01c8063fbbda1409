#pragma once

#include <functional>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class BatteryInsertion;
class CryptaData;
class GameSoundsController;
class InsertedBatteryController;
class Node;

// The list inside the insert popup: one offer per battery level in stock for the item whose
// slot is being filled, rebuilt from the stock each time the popup is shown.
class InsertBatteryListController : public Controller {
public:
    static constexpr const char* kNodeName = "InsertBatteryList";

    struct Rules {
        BatteryInsertion& insertion;
        CryptaData& crypta;
        GameSoundsController& sounds;
    };

    // `inserted` runs after a battery went in: it closes the popup and redraws the slots.
    InsertBatteryListController(const Rules& rules, std::function<void()> inserted)
        : rules_(rules), inserted_(std::move(inserted)) {}

    void SetItemLevel(int itemLevel) { itemLevel_ = itemLevel; }
    int GetItemLevel() const { return itemLevel_; }
    void DrawInsertBatteryList();
    void Inserted() const;

    const Rules& GetRules() const { return rules_; }
    std::vector<InsertedBatteryController*> Offers() const;

private:
    Rules rules_;
    std::function<void()> inserted_;
    int itemLevel_ = 0;
};

}  // namespace dv
