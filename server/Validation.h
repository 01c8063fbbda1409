#pragma once

#include <optional>
#include <string>

namespace toplist {

// The rules every value from the network passes before it reaches the storage.
class Validation {
public:
    static constexpr size_t kMaxDeviceLength = 64;
    static constexpr size_t kMaxNameCharacters = 24;
    // Longer raw input is refused outright rather than cleaned.
    static constexpr size_t kMaxRawName = 256;
    static constexpr size_t kMaxMoneyText = 64;

    // 1 to 64 letters, digits, '-' and '_'.
    static bool IsDeviceId(const std::string& text);
    // Valid UTF-8 with the control characters taken out and the spaces around trimmed,
    // cut to 24 characters; nothing when the text is not UTF-8 or nothing is left.
    static std::optional<std::string> CleanName(const std::string& text);
    // A finite decimal number of at least 0, "." as separator, exponent allowed.
    static std::optional<double> ParseMoney(const std::string& text);
    // Two lower-case letters, anything else is "zz".
    static std::string CleanCountry(const std::string& text);
};

}  // namespace toplist
