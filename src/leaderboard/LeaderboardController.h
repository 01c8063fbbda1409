#pragma once

#include <memory>
#include <string>

#include "leaderboard/LeaderList.h"
#include "leaderboard/LeaderRows.h"
#include "mining/LeaderboardUpload.h"

namespace dv {

class Clock;
class Device;
class GameDataController;
class Http;
struct HttpResponse;

struct LeaderboardSettings {
    // Scheme and host of the top-list server; empty: no server, every download fails.
    std::string baseUrl;
    // Seconds a downloaded list is shown again before the next download.
    int leaderboardUpdatePeriod = 60;
};

// The top-list popup while it is shown: told when a list is there to draw, or none came.
class TopListView {
public:
    virtual ~TopListView() = default;
    virtual void DrawTopList(const LeaderList& list) = 0;
    virtual void ShowNoInternet() = 0;
};

// What the popup shows right after opening.
enum class TopListState { Waiting, Shown, Failed };

// The top-list client and its cache: one for the whole run. It uploads the player's
// money, renames the player and downloads the list; only the download's answer is read.
// Without a network (no Http) or a server address nothing is sent and every list fails.
class LeaderboardController : public LeaderboardUpload {
public:
    LeaderboardController(GameDataController& data, Http* http, const Clock& clock, const Device& device,
                          LeaderboardSettings settings);
    ~LeaderboardController() override;
    LeaderboardController(const LeaderboardController&) = delete;
    LeaderboardController& operator=(const LeaderboardController&) = delete;

    // Sends the money and country; nothing is done with the answer.
    void UpdatePlayerLeaderboardData() override;
    // Stores the new name at once and sends it, whatever comes of that. A name of
    // nothing visible (spaces, controls, overrides, joiners) is not a name: it changes nothing.
    void UpdatePlayerName(const std::string& newName);
    // Opening the popup: an upload, then the cached list or a new download. The view
    // registered then hears the outcome; from the cache it hears it at once.
    TopListState OpenTopList();

    void SetView(TopListView* view) { view_ = view; }
    const LeaderList& GetLeaderList() const { return leaderList_; }
    bool IsCacheStale() const;
    std::string ToCountryCode() const;
    // The name, country and money this client sends: how the popup finds the player's own row.
    UploadedPlayer Uploaded() const;
    const LeaderboardSettings& Settings() const { return settings_; }

private:
    TopListState RequestTopList();
    void OnTopList(const HttpResponse& response);
    void Send(const std::string& url);
    bool IsOnline() const { return http_ && !settings_.baseUrl.empty(); }

    GameDataController& data_;
    Http* http_;
    const Clock& clock_;
    const Device& device_;
    LeaderboardSettings settings_;
    LeaderList leaderList_;
    TopListView* view_ = nullptr;
    // Answers arriving after the client is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dv
