#include "mining/BoostCountdown.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace dv {

namespace {

constexpr float kBoostOverAt = 1;

}  // namespace

bool BoostCountdown::Tick(float frameDelta) {
    if (timeLeft_ <= kBoostOverAt) return false;
    timeLeft_ -= frameDelta;
    return true;
}

// A long last frame can take the time below zero; the label stops at 00:00.
std::string BoostCountdown::CountdownText(float timeLeft) {
    const float left = std::max(timeLeft, 0.0f);
    const int minutes = static_cast<int>(std::floor(left / 60));
    const int seconds = static_cast<int>(std::fmod(left, 60.0f));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

}  // namespace dv
