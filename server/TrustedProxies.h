#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/address.hpp>

namespace toplist {

// The proxies whose X-Forwarded-For we believe, as address ranges. Everyone else is known
// by the address of their own connection, whatever they write in that header.
class TrustedProxies {
public:
    // "10.0.0.0/8", "fd00::/8" or a single address; false for anything else.
    bool Add(const std::string& range);
    bool Trusts(const boost::asio::ip::address& address) const;
    // The address a request counts against: the peer's own unless the peer is trusted, else
    // the right-most entry of X-Forwarded-For that is not a trusted proxy (each proxy appends
    // the address it was reached from, so entries left of that are the client's own words).
    std::string ClientOf(const boost::asio::ip::address& peer, std::string_view forwardedFor) const;

    // An IPv4 peer of a dual-stack socket arrives as ::ffff:a.b.c.d; it is the same address.
    static boost::asio::ip::address Plain(const boost::asio::ip::address& address);

private:
    // Every range as IPv6, IPv4 ones mapped, so one comparison serves both.
    struct Range {
        std::array<std::uint8_t, 16> bytes;
        int prefix;
    };
    static std::array<std::uint8_t, 16> Bytes(const boost::asio::ip::address& address);
    static bool Inside(const std::array<std::uint8_t, 16>& bytes, const Range& range);

    std::vector<Range> ranges_;
};

}  // namespace toplist
