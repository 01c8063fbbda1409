#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace toplist {

// The storage is unreachable for now (Redis went away); the request gets 503 and a
// later one tries again.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ListedPlayer {
    std::string name;
    std::string country;
    double money = 0;
};

// Where the players are kept. Every value arrives validated; implementations must be
// safe to call from many request threads at once.
class ToplistStore {
public:
    static constexpr const char* kDefaultName = "Player";

    virtual ~ToplistStore() = default;
    // Creates the player on the first upload. `now` (microseconds) orders equal money:
    // it only moves when the money changes, so resending the same figure keeps one's place.
    // Every update and rename also marks the player as seen at `now`.
    virtual void UpdatePlayer(const std::string& device, double money, const std::string& country,
                              std::int64_t now) = 0;
    // A player renamed before any upload is listed with no money.
    virtual void ChangeName(const std::string& device, const std::string& name, std::int64_t now) = 0;
    // The best `limit` players, most money first, ties by the earliest change of money.
    virtual std::vector<ListedPlayer> TopList(int limit) = 0;
    // Removes at most `batch` players last seen before `seenBefore` (microseconds); players
    // kept from before seeing was recorded count as seen at `now`, also `batch` at a time.
    // Gives how many players it removed or marked: 0 once nothing is left to do.
    virtual int Forget(std::int64_t seenBefore, std::int64_t now, int batch) = 0;
    // Whether the storage answers right now.
    virtual bool IsHealthy() = 0;
};

}  // namespace toplist
