#pragma once

#include "platform/ui/Controller.h"

namespace dv {

class BonusCryptaListController;
class GameSoundsController;
class Node;

// The choice between buying one or ten bonus-mining levels at a time.
class MiningCheckboxController : public Controller {
public:
    static constexpr const char* kNodeName = "StepChoice";
    static constexpr const char* kTickleStep1 = "Step1/Tick";
    static constexpr const char* kTickleStep10 = "Step10/Tick";

    MiningCheckboxController(BonusCryptaListController& list, GameSoundsController& sounds)
        : list_(list), sounds_(sounds) {}

    static MiningCheckboxController& Build(Node& parent, BonusCryptaListController& list, GameSoundsController& sounds);

    void CheckboxSelected(int step);
    // The marks alone, without sound or redraw.
    void ShowMarks(int step);

private:
    BonusCryptaListController& list_;
    GameSoundsController& sounds_;
};

}  // namespace dv
