#include "mining/BoostMode.h"

#include <cmath>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "platform/Clock.h"

namespace dv {

namespace {

constexpr double kNormalPrices = 1;

}  // namespace

ActionResult BoostMode::StartBoostMode(ActionMode mode) {
    if (IsBoostRunning()) return {ActionOutcome::Unavailable, 0};
    if (mode == ActionMode::Test) return {ActionOutcome::Done, 0};
    if (!data_.Commit([this] { data_.SetBoostEndTime(AddSeconds(clock_.Now(), boostTime)); }))
        return {ActionOutcome::NotSaved, 0};
    BoostUntilTheEnd();
    return {ActionOutcome::Done, 0};
}

void BoostMode::StopBoostMode() {
    scheduler_.Cancel(end_);
    end_ = 0;
    crypta_.RecalculateCryptaSellRates(kNormalPrices);
}

void BoostMode::ResumeBoostMode() {
    if (IsBoostRunning()) BoostUntilTheEnd();
}

// The end is counted in game time from the stored end, so it comes on time on any screen.
void BoostMode::BoostUntilTheEnd() {
    scheduler_.Cancel(end_);
    crypta_.RecalculateCryptaSellRates(boostPriceMultiplicator);
    end_ = scheduler_.After(GetRemainingBoostTime(), [this] {
        end_ = 0;
        StopBoostMode();
    });
}

int BoostMode::GetRemainingBoostTime() const {
    const auto end = ParseDateTimeText(data_.GetBoostEndTime());
    return end ? RemainingTime(clock_.Now(), *end) : 0;
}

// The components of a time span carry its sign, so a past end gives 0 or less.
int BoostMode::RemainingTime(DateTime now, DateTime end) {
    const double span = SecondsBetween(now, end);
    const long long whole = static_cast<long long>(std::trunc(std::fabs(span)));
    const int componentsOnly = static_cast<int>(whole / 60 % 60 * 60 + whole % 60);
    return span < 0 ? -componentsOnly : componentsOnly;
}

}  // namespace dv
