#include "leaderboard/LeaderboardController.h"

#include <cmath>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "leaderboard/CountryTable.h"
#include "leaderboard/LeaderName.h"
#include "leaderboard/LeaderboardRequests.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/http/Http.h"

namespace dv {

LeaderboardController::LeaderboardController(GameDataController& data, Http* http, const Clock& clock,
                                             const Device& device, LeaderboardSettings settings)
    : data_(data), http_(http), clock_(clock), device_(device), settings_(std::move(settings)) {}

// Clears the flag that a pending download's callback checks before it touches this object.
LeaderboardController::~LeaderboardController() { *alive_ = false; }

std::string LeaderboardController::ToCountryCode() const {
    return CountryTable::ToCountryCode(CountryTable::LanguageName(device_.SystemLanguage()));
}

UploadedPlayer LeaderboardController::Uploaded() const {
    return UploadedPlayer{data_.GetPlayerName(), ToCountryCode(), data_.GetPlayerMoney()};
}

void LeaderboardController::Send(const std::string& url) {
    if (!IsOnline()) return;
    http_->Get(url, nullptr);
}

void LeaderboardController::UpdatePlayerLeaderboardData() {
    const double money = data_.GetPlayerMoney();
    // The server keeps the last figure it got: better none than a broken one.
    if (!std::isfinite(money)) return;
    Send(LeaderboardRequests::UpdatePlayer(settings_.baseUrl, device_.DeviceId(), money, ToCountryCode()));
}

void LeaderboardController::UpdatePlayerName(const std::string& newName) {
    // The server would refuse it and the list would go on showing the old name.
    if (!LeaderName::IsName(newName)) return;
    data_.SetPlayerName(newName);
    Send(LeaderboardRequests::ChangeName(settings_.baseUrl, device_.DeviceId(), newName));
}

bool LeaderboardController::IsCacheStale() const {
    // A stored time that does not parse counts as stale, so the list is requested.
    const auto last = ParseDateTimeText(data_.GetTopListLastRequestTime());
    if (!last) return true;
    // With the default period of 60, a list requested 59 seconds ago is still fresh and one
    // requested 60 seconds ago is not.
    const double elapsed = SecondsBetween(*last, clock_.Now());
    // A request time ahead of the clock (the clock was set back) must not hold the list forever.
    return elapsed < 0 || elapsed >= settings_.leaderboardUpdatePeriod;
}

TopListState LeaderboardController::OpenTopList() {
    UpdatePlayerLeaderboardData();
    // The period holds back a download only while there is a list to draw; a count of 0 sends the
    // request whatever the stored time.
    if (IsCacheStale() || leaderList_.count == 0) return RequestTopList();
    if (view_) view_->DrawTopList(leaderList_);
    return TopListState::Shown;
}

// The time is stored before sending, so a failed download also waits a whole period.
TopListState LeaderboardController::RequestTopList() {
    data_.SetTopListLastRequstTime(clock_.Now());
    // The view hears of the failure inside this call, before the caller gets Failed.
    if (!IsOnline()) {
        if (view_) view_->ShowNoInternet();
        return TopListState::Failed;
    }
    std::weak_ptr<bool> alive = alive_;
    http_->Get(LeaderboardRequests::GetTopList(settings_.baseUrl), [this, alive](const HttpResponse& response) {
        if (auto client = alive.lock(); client && *client) OnTopList(response);
    });
    return TopListState::Waiting;
}

void LeaderboardController::OnTopList(const HttpResponse& response) {
    // A failed response and a body that does not parse end alike: the earlier list stays as it
    // was, and the view is told there is no internet.
    auto list = response.IsSuccess() ? LeaderList::Parse(response.body) : std::nullopt;
    if (!list) {
        if (view_) view_->ShowNoInternet();
        return;
    }
    leaderList_ = std::move(*list);
    if (view_) view_->DrawTopList(leaderList_);
}

}  // namespace dv
