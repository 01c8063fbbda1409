/*
 * Puts one sponsor showing at a time on screen: each request that passes the check becomes a
 * countdown, kept here and handed to the bound presenter, while a refused one ends without its
 * callback.
 */
#include "platform/ads/SponsorAdProvider.h"

namespace dv {

void SponsorAdProvider::ShowRewarded(RewardedDone done) {
    if (!CanShow()) {
        return;
    }
    Open(SponsorCountdown::Kind::Rewarded, std::move(done));
}

void SponsorAdProvider::ShowInterstitial() {
    if (!CanShow()) {
        return;
    }
    Open(SponsorCountdown::Kind::Interstitial, {});
}

SponsorCountdown* SponsorAdProvider::Current() const {
    return current_ && current_->IsOpen() ? current_.get() : nullptr;
}

bool SponsorAdProvider::CanShow() const { return initialized_ && presenter_ && Current() == nullptr; }

void SponsorAdProvider::Open(SponsorCountdown::Kind kind, SponsorCountdown::Closed closed) {
    // The showing being replaced may still be reporting its close further up the stack.
    retired_ = std::move(current_);
    current_ = std::make_unique<SponsorCountdown>(kind, std::move(closed));
    // The showing is stored first, so Current already finds it while the presenter runs.
    presenter_(*current_);
}

}  // namespace dv
