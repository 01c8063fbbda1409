#pragma once

#include <optional>
#include <string>

namespace toplist {

// The rules every value from the network passes before it reaches the storage.
class Validation {
public:
    static constexpr size_t kMaxDeviceLength = 64;
    static constexpr size_t kMaxNameCharacters = 24;
    // The request header's own cap: any name that reaches us is cut, none refused for its length.
    static constexpr size_t kMaxRawName = 8192;
    static constexpr size_t kMaxMoneyText = 64;

    // 1 to 64 letters, digits, '-' and '_'.
    static bool IsDeviceId(const std::string& text);
    // Valid UTF-8 without control characters and direction overrides, the white space around
    // trimmed, cut to 24 user-perceived characters; nothing when the text is not UTF-8 or
    // holds no visible character.
    static std::optional<std::string> CleanName(const std::string& text);
    // A finite decimal number of at least 0, "." as separator, exponent allowed.
    static std::optional<double> ParseMoney(const std::string& text);
    // Two lower-case letters, anything else is "zz".
    static std::string CleanCountry(const std::string& text);
};

}  // namespace toplist
