#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "ToplistStore.h"

namespace toplist {

// Removes players not seen for a given time, a small batch at a time so that no request
// waits long behind it, once at start and then every so often on a thread of its own.
class PlayerForgetter {
public:
    static constexpr int kBatch = 300;

    PlayerForgetter(ToplistStore& store, std::chrono::microseconds after) : store_(store), after_(after) {}
    ~PlayerForgetter();
    PlayerForgetter(const PlayerForgetter&) = delete;
    PlayerForgetter& operator=(const PlayerForgetter&) = delete;

    void Start(std::chrono::milliseconds every = std::chrono::minutes(1));
    // One pass at `now` (microseconds since the epoch): batches until nothing is left, or
    // for so many batches at most; gives how many players it removed or marked as seen.
    int RunOnce(std::int64_t now);

private:
    void Loop(std::chrono::milliseconds every);

    static constexpr int kMostBatches = 1000;
    ToplistStore& store_;
    std::chrono::microseconds after_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace toplist
