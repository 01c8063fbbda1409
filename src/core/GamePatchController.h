#pragma once

namespace dv {

class Clock;
class GameDataController;

// The one-time patch of stored times on a new install: no boost running, no offline
// earnings, the gift zone due at once, the top list and the free gift counted as just
// done, the dropping-gift clock started. Runs once per install.
class GamePatchController {
public:
    GamePatchController(GameDataController& data, const Clock& clock) : data_(data), clock_(clock) {}

    void ApplyTimePatch();

private:
    GameDataController& data_;
    const Clock& clock_;
};

}  // namespace dv
