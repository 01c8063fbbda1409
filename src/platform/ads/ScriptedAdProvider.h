#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "platform/ads/AdProvider.h"

namespace dv {

// What every rewarded video does in a scripted run.
enum class AdMode { Complete, Skip, None };
// "complete", "skip" or "none"; nothing for anything else.
std::optional<AdMode> ParseAdMode(const std::string& text);

// Ads for tests and headless runs: Complete reports true after a simulated watch,
// Skip reports false when the video closes at once, None has no video to show.
// Reports arrive through the scheduler, as the real package's arrive after the video.
// Before Initialize no video is available.
class ScriptedAdProvider : public AdProvider {
public:
    static constexpr double kWatchSeconds = 5;

    ScriptedAdProvider(Scheduler& scheduler, AdMode mode);
    ~ScriptedAdProvider() override;
    ScriptedAdProvider(const ScriptedAdProvider&) = delete;
    ScriptedAdProvider& operator=(const ScriptedAdProvider&) = delete;

    void SetMode(AdMode mode) { mode_ = mode; }
    bool IsInitialized() const { return initialized_; }

    void Initialize() override { initialized_ = true; }
    void ShowRewarded(RewardedDone done) override;
    void ShowInterstitial() override { ++interstitialsShown_; }

    int RewardedRequests() const { return rewardedRequests_; }
    int InterstitialsShown() const { return interstitialsShown_; }

private:
    Scheduler& scheduler_;
    AdMode mode_;
    bool initialized_ = false;
    int rewardedRequests_ = 0;
    int interstitialsShown_ = 0;
    std::vector<TaskId> pending_;
};

}  // namespace dv
