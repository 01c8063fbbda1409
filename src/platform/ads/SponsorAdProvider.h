#pragma once

#include <functional>
#include <memory>

#include "platform/ads/AdProvider.h"
#include "platform/ads/SponsorCountdown.h"

namespace dv {

// The desktop's ads: our own sponsor screen instead of an ad network. The screen that
// draws it binds a presenter, which is handed each new showing; with no presenter bound
// there is nothing to show, so no video is available.
class SponsorAdProvider : public AdProvider {
public:
    using Presenter = std::function<void(SponsorCountdown&)>;

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    void Initialize() override { initialized_ = true; }
    void ShowRewarded(RewardedDone done) override;
    void ShowInterstitial() override;

    // The showing on screen now, or null.
    SponsorCountdown* Current() const;

private:
    bool CanShow() const;
    void Open(SponsorCountdown::Kind kind, SponsorCountdown::Closed closed);

    Presenter presenter_;
    bool initialized_ = false;
    std::unique_ptr<SponsorCountdown> current_;
    std::unique_ptr<SponsorCountdown> retired_;
};

}  // namespace dv
