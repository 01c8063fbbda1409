/*
 * Creates the popup node, gives it the money offer's controller and lets that controller build the
 * node's look.
 */
#include "rewards/screens/PopupMoreMoneyController.h"

#include "platform/ui/Node.h"

namespace dv {

Node& PopupMoreMoneyController::Build(Node& parent, AdvController& adv, GameSoundsController& sounds) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.AddController<PopupMoreMoneyController>(adv, sounds).BuildLook(popup);
    return popup;
}

}  // namespace dv
