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

void BoostMode::StartBoostMode() {
    data_.SetBoostEndTime(AddSeconds(clock_.Now(), boostTime));
    crypta_.RecalculateCryptaSellRates(boostPriceMultiplicator);
}

void BoostMode::StopBoostMode() { crypta_.RecalculateCryptaSellRates(kNormalPrices); }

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
