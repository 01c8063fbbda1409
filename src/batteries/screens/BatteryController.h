#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ActionResult.h"
#include "platform/DateTime.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class BatteryUpgrade;
class Clock;
class GameSoundsController;

// One battery level of the upgrade tab: its picture, level and stock, and either the
// upgrade button (ten or more in stock), the button that says ten are needed, or the
// running upgrade's countdown with the button that hastens it by a video.
class BatteryController : public Controller {
public:
    static constexpr const char* kIcon = "Icon";
    static constexpr const char* kLevel = "Level";
    static constexpr const char* kAmount = "Amount";
    static constexpr const char* kUpgradeAvail = "UpgradeAvailBtn";
    static constexpr const char* kUpgradeNotAvail = "UpgradeNotAvailBtn";
    static constexpr const char* kUpgradeProcess = "UpgradeProcess";
    static constexpr const char* kCountdown = "UpgradeProcess/Countdown";
    static constexpr const char* kTopLevel = "TopLevel";
    static constexpr const char* kLevelKey = "BATTERY_LEVEL";
    static constexpr const char* kAmountKey = "BATTERY_AMOUNT";
    static constexpr const char* kLevelParam = "upgradelevel";
    static constexpr const char* kAmountParam = "crystalupgradeamont";

    // What the entry asks of the screen it is on.
    struct Screen {
        std::function<void()> redraw;
        std::function<void(const ActionResult& refused)> lessThanTen;
        std::function<void(int level)> upgradeInstantly;
    };
    struct Rules {
        BatteryUpgrade& upgrades;
        const Clock& clock;
        GameSoundsController& sounds;
    };
    struct Nodes {
        NodeRef upgradeAvailBtn, upgradeNotAvailBtn, upgradeProcess, countdown, instant;
    };

    BatteryController(const Rules& rules, Screen screen, Nodes nodes, int batteryLevel)
        : rules_(rules), screen_(std::move(screen)), nodes_(nodes), batteryLevel_(batteryLevel) {}

    // The entry of one level under parent, drawn from the stock and its running upgrade.
    static Node& Build(Node& parent, const Rules& rules, Screen screen, int batteryLevel, int amount,
                       const std::string& endText);

    void Update(double delta) override;

    void HideBatteryButtons(bool isUpgrading);
    void UpgradeBattery();
    void UpgradeNotAvailable();
    void UpgradeInstantly();
    int GetBatteryLevel() const { return batteryLevel_; }
    // The countdown's end; set while an upgrade runs.
    void SetEndTime(DateTime endTime);

private:
    // A press the upgrade refused: the failure sound, and what is lacking when it is batteries.
    void Refused(const ActionResult& refused);
    void DrawCountdown(long long secondsLeft);

    Rules rules_;
    Screen screen_;
    Nodes nodes_;
    int batteryLevel_;
    std::optional<DateTime> endTime_;
    long long shownSeconds_ = -1;
    // The screen is asked once; the redraw builds a new entry if the job still runs.
    bool finishReported_ = false;
};

}  // namespace dv
