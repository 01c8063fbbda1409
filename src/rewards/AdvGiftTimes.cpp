#include "rewards/AdvController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/TimedJob.h"
#include "platform/Clock.h"

namespace dv {

namespace {

// Whole seconds from a stored time to now; nothing when none is stored.
std::optional<long long> SecondsSince(const std::string& stored, DateTime now) {
    const std::optional<DateTime> then = ParseDateTimeText(stored);
    if (!then) return std::nullopt;
    return static_cast<long long>(std::floor(SecondsBetween(*then, now)));
}

}  // namespace

// ---- the free gift ----

AdvReward AdvController::GiveFreeGift() {
    if (!IsFreeGiftDue()) return ActionResult{ActionOutcome::Unavailable};
    GameDataController& data = parts_.data;
    const DateTime now = parts_.clock.Now();
    AdvReward reward = Pay({RandomRewardRow()}, [&data, now] { data.SetFreeGiftLastRequstTime(now); });
    if (reward.IsDone()) ShowPaid(reward);
    return reward;
}

long long AdvController::SecondsSinceFreeGift() const {
    return SecondsSince(parts_.data.GetFreeGiftLastRequestTime(), parts_.clock.Now()).value_or(disableFreeGiftTime);
}

bool AdvController::IsFreeGiftDue() const { return SecondsSinceFreeGift() >= disableFreeGiftTime; }

std::string AdvController::FreeGiftCountdownText() const {
    const long long left = disableFreeGiftTime - 1 - SecondsSinceFreeGift();
    return timedjob::CountdownText(static_cast<double>(std::clamp<long long>(left, 0, disableFreeGiftTime - 1)));
}

// ---- the falling gift ----

// A stored interval below a second would drop a gift every frame: it reads as the default.
int AdvController::DropInterval() const {
    const int interval = parts_.data.GetDropGiftRepeatInterval();
    return interval >= 1 ? interval : defaultDropInterval;
}

// Only the main screen has a falling gift; elsewhere the schedule waits for it to start.
void AdvController::CheckGiftDroppingTime() {
    if (!droppingGift_) return;
    const std::optional<long long> elapsed = SecondsSince(parts_.data.GetGiftDropLastTime(), parts_.clock.Now());
    if (!elapsed) return;
    const long long interval = DropInterval();
    if (*elapsed >= interval) {
        DropNow();
        return;
    }
    DropAfter(static_cast<double>(interval - *elapsed));
}

void AdvController::ScheduleNewGiftDrop() { DropAfter(DropInterval()); }

void AdvController::StopDropGift() {
    parts_.scheduler.Cancel(dropWait_);
    dropWait_ = 0;
}

void AdvController::EnableGiftDrop() {
    GameDataController& data = parts_.data;
    data.Commit([&data] { data.SetGiftDropLastTimeAsNow(); });
    CheckGiftDroppingTime();
}

void AdvController::DropAfter(double seconds) {
    StopDropGift();
    dropWait_ = parts_.scheduler.After(seconds, [this] { DropNow(); });
}

void AdvController::DropNow() {
    if (droppingGift_) droppingGift_->DropGift();
    PrepareNewGift();
}

// A refused save keeps the older time: the next start of the main screen drops at once.
void AdvController::PrepareNewGift() {
    GameDataController& data = parts_.data;
    data.Commit([&data] { data.SetGiftDropLastTimeAsNow(); });
    ScheduleNewGiftDrop();
}

}  // namespace dv
