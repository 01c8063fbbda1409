#pragma once

namespace dv {

// The top-list client: the engine starts one upload of the player's money as it starts.
class LeaderboardUpload {
public:
    virtual ~LeaderboardUpload() = default;
    virtual void UpdatePlayerLeaderboardData() = 0;
};

}  // namespace dv
