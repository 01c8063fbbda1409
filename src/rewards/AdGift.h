#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// One offer of the gift zone, as it is saved.
struct AdGift {
    // "coin", "yellow_energy", "blue_energy", "money", "ad_watch" or "bitcoin".
    std::string type;
    // A translation key, the coin's display name, or "Bitcoin".
    std::string name;
    // Follows from type (and the coin), so a saved list is drawn with today's pictures.
    std::string logo;
    int price = 0;
    double value = 0;
    // The coin a "coin" gift pays.
    int cryptaIndex = 2;

    bool operator==(const AdGift&) const = default;
};

// The zone's four offers, position 1 to 4 in list order.
struct AdGifts {
    std::vector<AdGift> list;

    // Record JSON, one member per field.
    std::string ToJson() const;
    // Null when the text is not the four offers of a known kind each.
    static std::optional<AdGifts> FromJson(std::string_view text);

    bool operator==(const AdGifts&) const = default;
};

namespace ad_gift {

inline constexpr const char* kCoin = "coin";
inline constexpr const char* kYellowEnergy = "yellow_energy";
inline constexpr const char* kBlueEnergy = "blue_energy";
inline constexpr const char* kMoney = "money";
inline constexpr const char* kAdWatch = "ad_watch";
inline constexpr const char* kBitcoin = "bitcoin";

// The picture of a kind of gift; for coins, of the coin with this code.
std::string LogoFor(std::string_view type, std::string_view coinCode);
// The translation key a kind of gift is named by; empty for coins, which carry their name.
std::string NameKeyFor(std::string_view type);
bool IsNameKey(std::string_view name);

}  // namespace ad_gift
}  // namespace dv
