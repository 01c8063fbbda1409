/*
 * Creates the popup node, gives it the energy offer's controller and lets that controller build
 * the node's look.
 */
#include "rewards/screens/PopupMoreEnergyController.h"

#include "platform/ui/Node.h"

namespace dv {

Node& PopupMoreEnergyController::Build(Node& parent, AdvController& adv, GameSoundsController& sounds) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.AddController<PopupMoreEnergyController>(adv, sounds).BuildLook(popup);
    return popup;
}

}  // namespace dv
