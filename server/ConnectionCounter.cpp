#include "ConnectionCounter.h"

namespace toplist {

// One IPv6 subscriber holds a whole /64, so there the /64 is the address.
std::string ConnectionCounter::KeyOf(const boost::asio::ip::address& address) {
    if (!address.is_v6()) return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    if (!address.to_v6().is_v4_mapped())
        for (size_t i = 8; i < bytes.size(); ++i) bytes[i] = 0;
    return boost::asio::ip::address_v6(bytes).to_string();
}

std::optional<ConnectionCounter::Ticket> ConnectionCounter::Admit(const boost::asio::ip::address& address) {
    if (perAddress_ == 0) return Ticket();
    std::string key = KeyOf(address);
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
