#pragma once

#include <string>

namespace dv {

// The three requests of the top list, as the server expects them: one path, the
// operation in `op`, the parameters in a fixed order, every value percent-encoded.
class LeaderboardRequests {
public:
    static constexpr const char* kPath = "/digvault/toplist.php";

    static std::string UpdatePlayer(const std::string& baseUrl, const std::string& deviceId, double money,
                                    const std::string& country);
    static std::string ChangeName(const std::string& baseUrl, const std::string& deviceId, const std::string& newName);
    static std::string GetTopList(const std::string& baseUrl);

    // 15 significant digits, '.' as separator, no trailing zeros; exponent form from
    // 10^15 up and below 10^-5, written without '+': 1234.5, 1.5E20, 1E15.
    static std::string MoneyText(double money);
    // Everything but letters, digits and "-_.~" as %XX, so a value stays one value.
    static std::string PercentEncode(const std::string& value);
};

}  // namespace dv
