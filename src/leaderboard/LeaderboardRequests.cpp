/*
 * Builds the top-list request addresses from a base address, an operation and encoded parameters.
 * Param puts '&' before each parameter, so the query has to begin with the plain op value, and the
 * order of the Param calls is the order in the address.
 */
#include "leaderboard/LeaderboardRequests.h"

#include <cstdlib>

#include <fmt/format.h>

namespace dv {

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kFirstExponentUp = 15;
constexpr int kLastFixedExponentDown = -5;

void DropTrailingZeros(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
}

// The path begins with a slash, so slashes at the end of the base are dropped to avoid a double
// one.
std::string Url(const std::string& baseUrl, const std::string& query) {
    std::string base = baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + LeaderboardRequests::kPath + "?" + query;
}

std::string Param(const char* key, const std::string& value) {
    return std::string("&") + key + "=" + LeaderboardRequests::PercentEncode(value);
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string LeaderboardRequests::MoneyText(double money) {
    // The exponent after rounding to 15 digits decides the form: 999999999999999.9 is 1E15.
    const std::string scientific = fmt::format("{:.{}E}", money, kSignificantDigits - 1);
    // The money must be finite, as the uploading caller checks: the text of an infinity has no 'E'
    // to split at.
    const size_t e = scientific.find('E');
    // Reads the sign as well: "E+20" gives 20 and "E-07" gives -7.
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent >= kFirstExponentUp || exponent < kLastFixedExponentDown) {
        std::string mantissa = scientific.substr(0, e);
        DropTrailingZeros(mantissa);
        const char* sign = exponent < 0 ? "-" : "";
        // The exponent has at least two digits, so 0.00000015 becomes 1.5E-07.
        return fmt::format("{}E{}{:02}", mantissa, sign, std::abs(exponent));
    }
    // Leaves 15 significant digits in all: 1234.5 has exponent 3, so it gets 11 decimals, which
    // are then trimmed back to 1234.5.
    std::string fixed = fmt::format("{:.{}f}", money, kSignificantDigits - 1 - exponent);
    DropTrailingZeros(fixed);
    return fixed;
}

std::string LeaderboardRequests::PercentEncode(const std::string& value) {
    std::string encoded;
    // Goes byte by byte, so a character of several bytes becomes several %XX groups; unsigned
    // keeps bytes above 127 from turning negative.
    for (const unsigned char c : value) {
        if (IsUnreserved(c))
            encoded += static_cast<char>(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string LeaderboardRequests::UpdatePlayer(const std::string& baseUrl, const std::string& deviceId, double money,
                                              const std::string& country) {
    return Url(baseUrl, "op=updateplayer" + Param("android", deviceId) + Param("newmoney", MoneyText(money)) +
                            Param("newcountry", country));
}

std::string LeaderboardRequests::ChangeName(const std::string& baseUrl, const std::string& deviceId,
                                            const std::string& newName) {
    return Url(baseUrl, "op=changename" + Param("android", deviceId) + Param("newname", newName));
}

std::string LeaderboardRequests::GetTopList(const std::string& baseUrl) { return Url(baseUrl, "op=gettoplist"); }

}  // namespace dv
