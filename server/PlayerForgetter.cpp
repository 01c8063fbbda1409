/*
 * Clears out stale players on a background thread. Start launches Loop, which runs a pass at once
 * and then sleeps on wake_ between passes. The destructor raises stopping_, wakes the sleeper and
 * joins, so a pass under way ends before the members go.
 */
#include "PlayerForgetter.h"

#include <iostream>

namespace toplist {

namespace {

std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

PlayerForgetter::~PlayerForgetter() {
    {
        // Without the lock, the flag could change between Loop's check and its sleep, and the
        // wake-up would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void PlayerForgetter::Start(std::chrono::milliseconds every) {
    thread_ = std::thread([this, every] { Loop(every); });
}

int PlayerForgetter::RunOnce(std::int64_t now) {
    int total = 0;
    for (int batch = 0; batch < kMostBatches; ++batch) {
        const int done = store_.Forget(now - after_.count(), now, kBatch);
        if (done == 0) break;
        total += done;
    }
    return total;
}

// A storage that is away now is asked again on the next round.
void PlayerForgetter::Loop(std::chrono::milliseconds every) {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        try {
            RunOnce(NowMicros());
        } catch (const StoreUnavailable& e) {
            std::cerr << "digvault-toplist: forgetting old players failed: " << e.what() << std::endl;
        }
        lock.lock();
        wake_.wait_for(lock, every, [this] { return stopping_; });
    }
}

}  // namespace toplist
