/*
 * Decides which address a request counts against when it may have come through proxies. Add parses
 * the configured ranges into one 16-byte form, Trusts compares an address with them, and ClientOf
 * walks X-Forwarded-For from the right for as long as the hops are trusted. Ranges are added
 * first; the lookups only read them.
 */
#include "TrustedProxies.h"

#include <charconv>

namespace toplist {

namespace {

namespace ip = boost::asio::ip;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool ParseAddress(std::string_view text, ip::address& address) {
    boost::system::error_code error;
    address = ip::make_address(std::string(text), error);
    return !error;
}

}  // namespace

ip::address TrustedProxies::Plain(const ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, address.to_v6());
    return address;
}

// IPv4 gets the ::ffff: prefix by hand, ten zero bytes and two of 0xff, so its own bits start at
// bit 96.
std::array<std::uint8_t, 16> TrustedProxies::Bytes(const ip::address& address) {
    const ip::address plain = Plain(address);
    if (plain.is_v6()) return plain.to_v6().to_bytes();
    std::array<std::uint8_t, 16> bytes{};
    bytes[10] = 0xff;
    bytes[11] = 0xff;
    const auto v4 = plain.to_v4().to_bytes();
    for (size_t i = 0; i < 4; ++i) bytes[12 + i] = v4[i];
    return bytes;
}

bool TrustedProxies::Inside(const std::array<std::uint8_t, 16>& bytes, const Range& range) {
    int bits = range.prefix;
    for (size_t i = 0; i < 16 && bits > 0; ++i, bits -= 8) {
        const auto mask = static_cast<std::uint8_t>(bits >= 8 ? 0xff : 0xff << (8 - bits));
        if ((bytes[i] & mask) != (range.bytes[i] & mask)) return false;
    }
    return true;
}

bool TrustedProxies::Add(const std::string& text) {
    const auto slash = text.find('/');
    ip::address address;
    // Without a slash, substr up to npos takes the whole text.
    if (!ParseAddress(std::string_view(text).substr(0, slash), address)) return false;
    const bool v4 = Plain(address).is_v4();
    int prefix = v4 ? 32 : 128;
    if (slash != std::string::npos) {
        const char* begin = text.data() + slash + 1;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(begin, end, prefix);
        // The number must fill the rest of the text, so "/", "/8x" and "/40" on IPv4 are refused.
        // An address in mapped form counts as IPv4 here and takes at most 32.
        if (begin == end || error != std::errc{} || stop != end || prefix < 0 || prefix > (v4 ? 32 : 128)) return false;
    }
    ranges_.push_back(Range{Bytes(address), v4 ? prefix + 96 : prefix});
    return true;
}

bool TrustedProxies::Trusts(const ip::address& address) const {
    const auto bytes = Bytes(address);
    for (const Range& range : ranges_)
        if (Inside(bytes, range)) return true;
    return false;
}

std::string TrustedProxies::ClientOf(const ip::address& peer, std::string_view forwardedFor) const {
    ip::address nearest = Plain(peer);
    // An untrusted peer's header is not even read.
    if (!Trusts(nearest)) return nearest.to_string();
    // With p and q trusted, peer p and the header "a, b, q" give b: q is passed over, b stops the
    // walk and a is never looked at. When every entry is trusted, the left-most one is the answer.
    while (!forwardedFor.empty()) {
        const auto comma = forwardedFor.rfind(',');
        const std::string_view entry =
            Trim(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
        forwardedFor = comma == std::string_view::npos ? std::string_view() : forwardedFor.substr(0, comma);
        ip::address address;
        // No proxy of ours writes that: what lies left of it cannot be believed either.
        if (!ParseAddress(entry, address)) break;
        nearest = Plain(address);
        if (!Trusts(nearest)) break;
    }
    return nearest.to_string();
}

}  // namespace toplist
