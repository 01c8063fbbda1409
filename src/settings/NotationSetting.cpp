/*
 * Keeps the stored notation and the one Util writes with in step: at the start the stored one is
 * applied, later a choice is committed first.
 */
#include "settings/NotationSetting.h"

#include "core/GameDataController.h"

namespace dv {

void NotationSetting::ApplyStored(const GameDataController& data) { Util::SetNotation(data.GetNumberNotation()); }

Notation NotationSetting::Next(Notation current) {
    // The remainder wraps the round: the last value, kNotations - 1, goes to 0.
    return static_cast<Notation>((static_cast<int>(current) + 1) % Util::kNotations);
}

bool NotationSetting::Choose(GameDataController& data, Notation notation) {
    if (!data.Commit([&] { data.SetNumberNotation(notation); })) return false;
    Util::SetNotation(notation);
    return true;
}

}  // namespace dv
