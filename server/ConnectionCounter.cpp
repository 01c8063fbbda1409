#include "ConnectionCounter.h"

namespace toplist {

std::optional<ConnectionCounter::Ticket> ConnectionCounter::Admit(const boost::asio::ip::address& address) {
    if (perAddress_ == 0) return Ticket();
    std::string key = address.to_string();
    std::lock_guard lock(mutex_);
    int& open = open_[key];
    if (open >= perAddress_) return std::nullopt;
    ++open;
    return Ticket(this, std::move(key));
}

void ConnectionCounter::Release(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto found = open_.find(key);
    if (found == open_.end()) return;
    // Addresses with nothing open are dropped, so the map holds only live ones.
    if (--found->second == 0) open_.erase(found);
}

}  // namespace toplist
