#pragma once

#include "platform/ui/Controller.h"

namespace dv {

class GameSoundsController;
class Node;

// The popup an empty slot opens when there is no battery in stock.
class PopupNoBatteryAvailBtnController : public Controller {
public:
    static constexpr const char* kNodeName = "PopupNoBatteryAvail";

    explicit PopupNoBatteryAvailBtnController(GameSoundsController& sounds) : sounds_(sounds) {}

    static PopupNoBatteryAvailBtnController& Build(Node& parent, GameSoundsController& sounds);

    void ShowPopup();
    void ClosePopup();

private:
    GameSoundsController& sounds_;
};

}  // namespace dv
