#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <boost/asio/ip/address.hpp>

namespace toplist {

// Open connections per client address, so that one address cannot take every socket the
// server has and leave the others waiting.
class ConnectionCounter {
public:
    // One admitted connection; it counts until the ticket goes.
    class Ticket {
    public:
        Ticket() = default;
        Ticket(ConnectionCounter* counter, std::string key) : counter_(counter), key_(std::move(key)) {}
        Ticket(Ticket&& other) noexcept : counter_(other.counter_), key_(std::move(other.key_)) {
            other.counter_ = nullptr;
        }
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket() {
            if (counter_) counter_->Release(key_);
        }

    private:
        ConnectionCounter* counter_ = nullptr;
        std::string key_;
    };

    // At most `perAddress` connections from one address (an IPv6 one: from one /64); 0: no cap.
    explicit ConnectionCounter(int perAddress) : perAddress_(perAddress) {}

    // A ticket while the address is under its cap, else nothing: the caller closes at once.
    std::optional<Ticket> Admit(const boost::asio::ip::address& address);

private:
    static std::string KeyOf(const boost::asio::ip::address& address);
    void Release(const std::string& key);

    int perAddress_;
    std::mutex mutex_;
    std::unordered_map<std::string, int> open_;
};

}  // namespace toplist
