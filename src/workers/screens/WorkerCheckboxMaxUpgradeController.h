#pragma once

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameDataController;
class GameSoundsController;
class Node;

// The max-upgrade option: while ticked, an item bought for one hired worker is bought
// for the others too. The item shop reads the saved choice.
class WorkerCheckboxMaxUpgradeController : public Controller {
public:
    static constexpr const char* kNodeName = "MaxUpgrade";

    WorkerCheckboxMaxUpgradeController(GameDataController& data, GameSoundsController& sounds, Node& tickle)
        : data_(data), sounds_(sounds), tickle_(tickle) {}

    // The checkbox with its label, under parent; the caller places it.
    static Node& Build(Node& parent, GameDataController& data, GameSoundsController& sounds);

    void Start() override { SetTickle(); }

    void SetTickle();
    void SwitchTickle();

private:
    void ShowTickle(bool shown);

    GameDataController& data_;
    GameSoundsController& sounds_;
    NodeRef tickle_;
};

}  // namespace dv
