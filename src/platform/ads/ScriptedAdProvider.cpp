/*
 * Turns a rewarded request into a scheduler task and keeps its id, so that destruction can cancel
 * whatever has not reported yet.
 */
#include "platform/ads/ScriptedAdProvider.h"

#include <algorithm>

namespace dv {

std::optional<AdMode> ParseAdMode(const std::string& text) {
    if (text == "complete") return AdMode::Complete;
    if (text == "skip") return AdMode::Skip;
    if (text == "none") return AdMode::None;
    return std::nullopt;
}

ScriptedAdProvider::ScriptedAdProvider(Scheduler& scheduler, AdMode mode) : scheduler_(scheduler), mode_(mode) {}

ScriptedAdProvider::~ScriptedAdProvider() {
    // A report must not reach a caller that outlived its ads.
    for (TaskId id : pending_) {
        scheduler_.Cancel(id);
    }
}

void ScriptedAdProvider::ShowRewarded(RewardedDone done) {
    ++rewardedRequests_;
    // Ids the scheduler no longer holds active are dropped at each request, so the list does not
    // grow with every video.
    std::erase_if(pending_, [this](TaskId id) { return !scheduler_.IsActive(id); });
    if (!initialized_ || mode_ == AdMode::None || !done) {
        return;
    }
    // Fixed at request time: a SetMode during the 5 seconds leaves a waiting report as it is.
    const bool completed = mode_ == AdMode::Complete;
    const double delay = completed ? kWatchSeconds : 0;
    pending_.push_back(scheduler_.After(delay, [done = std::move(done), completed] { done(completed); }));
}

}  // namespace dv
