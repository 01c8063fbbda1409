#pragma once

#include <functional>

#include "batteries/screens/InsertBatteryListController.h"
#include "platform/ui/Controller.h"

namespace dv {

class Node;
struct ScreenContext;

// The insert popup of an empty slot, shown over the overlay's membrane.
class PopupInsertBatteryController : public Controller {
public:
    static constexpr const char* kNodeName = "PopupInsertBattery";
    static constexpr float kWidth = 840;
    static constexpr float kHeight = 560;

    PopupInsertBatteryController(GameSoundsController& sounds, InsertBatteryListController& list)
        : sounds_(sounds), list_(list) {}

    // Built hidden under parent, where it returns when closed; `inserted` runs after an
    // insertion, once the popup has closed.
    static PopupInsertBatteryController& Build(Node& parent, ScreenContext& context, std::function<void()> inserted);

    // The offers for this item, then the popup in front.
    void ShowInsertBatteryPopup(int itemLevel);
    void ClosePopup();
    // Without a sound: after an insertion the slot's own sound is heard.
    void HidePopup();

private:
    GameSoundsController& sounds_;
    InsertBatteryListController& list_;
};

}  // namespace dv
