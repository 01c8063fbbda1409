#pragma once

#include "core/Util.h"

namespace dv {

class GameDataController;

// The settings' choice of how amounts are written: stored, and in force for every amount
// drawn after it. The saved values and the top list's upload keep their own encodings.
class NotationSetting {
public:
    // The stored choice, in force from the start.
    static void ApplyStored(const GameDataController& data);
    // The notation after `current` in the settings' round of them.
    static Notation Next(Notation current);
    // Stores the choice and puts it in force; false, and nothing changed, when the save
    // refused it.
    static bool Choose(GameDataController& data, Notation notation);
};

}  // namespace dv
