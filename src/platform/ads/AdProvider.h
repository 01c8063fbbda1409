#pragma once

#include <functional>

namespace dv {

// The advertising package as the game sees it. A rewarded video reports once, on the
// main thread after it closes, whether it was watched to its end; when no video is
// available the callback is never called and the request simply ends.
class AdProvider {
public:
    using RewardedDone = std::function<void(bool completed)>;

    virtual ~AdProvider() = default;

    virtual void Initialize() = 0;
    virtual void ShowRewarded(RewardedDone done) = 0;
    // Has no outcome the game looks at.
    virtual void ShowInterstitial() = 0;
};

}  // namespace dv
