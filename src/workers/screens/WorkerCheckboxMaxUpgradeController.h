#pragma once

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameSoundsController;
class ItemPurchase;
class Node;

// The max-upgrade option: while ticked, an item bought for one hired worker is bought
// for the others too. The purchase reads the saved choice.
class WorkerCheckboxMaxUpgradeController : public Controller {
public:
    static constexpr const char* kNodeName = "MaxUpgrade";

    WorkerCheckboxMaxUpgradeController(ItemPurchase& purchase, GameSoundsController& sounds, Node& tickle)
        : purchase_(purchase), sounds_(sounds), tickle_(tickle) {}

    // The checkbox with its label, under parent; the caller places it.
    static Node& Build(Node& parent, ItemPurchase& purchase, GameSoundsController& sounds);

    void Start() override { SetTickle(); }

    void SetTickle();
    void SwitchTickle();

private:
    void ShowTickle(bool shown);

    ItemPurchase& purchase_;
    GameSoundsController& sounds_;
    NodeRef tickle_;
};

}  // namespace dv
