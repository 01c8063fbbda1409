#pragma once

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class BonusCryptaListController;
class GameSoundsController;
class Node;

// The choice between buying one or ten bonus-mining levels at a time.
class MiningCheckboxController : public Controller {
public:
    static constexpr const char* kNodeName = "StepChoice";

    MiningCheckboxController(BonusCryptaListController& list, GameSoundsController& sounds, Node& tickleStep1,
                             Node& tickleStep10)
        : list_(list), sounds_(sounds), tickleStep1_(tickleStep1), tickleStep10_(tickleStep10) {}

    static MiningCheckboxController& Build(Node& parent, BonusCryptaListController& list, GameSoundsController& sounds);

    void CheckboxSelected(int step);
    // The marks alone, without sound or redraw.
    void ShowMarks(int step);

private:
    BonusCryptaListController& list_;
    GameSoundsController& sounds_;
    NodeRef tickleStep1_;
    NodeRef tickleStep10_;
};

}  // namespace dv
