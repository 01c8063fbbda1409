/*
 * Times one sponsor showing from accumulated frame time and reports, once, whether closing it
 * counts as watched.
 */
#include "platform/ads/SponsorCountdown.h"

#include <algorithm>
#include <cmath>

namespace dv {

SponsorCountdown::SponsorCountdown(Kind kind, Closed closed) : kind_(kind), closed_(std::move(closed)) {}

void SponsorCountdown::Advance(double seconds) {
    if (open_ && seconds > 0) {
        elapsed_ += seconds;
    }
}

int SponsorCountdown::SecondsLeft() const {
    if (kind_ == Kind::Interstitial) {
        return 0;
    }
    // Rounded up, so 4.2 seconds elapsed still show 1, and 0 appears only once the full 5 have
    // run.
    return static_cast<int>(std::ceil(std::max(0.0, kRewardedSeconds - elapsed_)));
}

bool SponsorCountdown::IsCountdownOver() const { return kind_ == Kind::Interstitial || elapsed_ >= kRewardedSeconds; }

void SponsorCountdown::Close() {
    if (!open_) {
        return;
    }
    // Cleared before the report, so a Close made from inside the callback returns at once.
    open_ = false;
    // The report may open the next showing, which replaces this one: touch nothing after it.
    Closed closed = std::move(closed_);
    const bool completed = kind_ == Kind::Rewarded && IsCountdownOver();
    if (closed) {
        closed(completed);
    }
}

}  // namespace dv
