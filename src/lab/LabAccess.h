#pragma once

namespace dv {

class GameDataController;

// Whether the player may enter the lab: once an item of a high enough level is owned, the
// lab stays open for the rest of the run.
class LabAccess {
public:
    // The lowest item whose ownership opens the lab.
    static constexpr int kLabItemIndex = 9;

    static bool IsLabOpen(const GameDataController& data);
};

}  // namespace dv
