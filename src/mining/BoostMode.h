#pragma once

#include "platform/DateTime.h"

namespace dv {

class Clock;
class CryptaData;
class GameDataController;

// Boost mode: every selling price times 4 for 300 seconds after a rewarded video. The end
// is saved as "boostendtime", so a running boost shows again after a restart; the price
// factor lasts only while the app runs.
class BoostMode {
public:
    static constexpr int boostTime = 300;
    static constexpr double boostPriceMultiplicator = 4;
    // A remaining time below this counts as no boost.
    static constexpr int minRunningBoostTime = 2;

    BoostMode(GameDataController& data, const Clock& clock, CryptaData& crypta)
        : data_(data), clock_(clock), crypta_(crypta) {}

    void StartBoostMode();
    void StopBoostMode();

    // Seconds to "boostendtime", counting only its minutes and seconds; 0 or below once over.
    int GetRemainingBoostTime() const;
    bool IsBoostRunning() const { return GetRemainingBoostTime() >= minRunningBoostTime; }
    // Minutes × 60 + whole seconds of end − now; hours and days are left out.
    static int RemainingTime(DateTime now, DateTime end);

private:
    GameDataController& data_;
    const Clock& clock_;
    CryptaData& crypta_;
};

}  // namespace dv
