/*
 * Turns the gift offers into JSON and back, and maps a gift's type to its picture and translation
 * key. One table of kinds serves both jobs: reading refuses a type that is not in it, and the
 * lookups answer from the same rows. Reading is all or nothing, so a caller gets either a full
 * list or null, with the logos left empty for the caller to fill through LogoFor.
 */
#include "rewards/AdGift.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

namespace dv {

namespace {

struct Kind {
    const char* type;
    const char* nameKey;
    const char* logo;
};

// Coins and Bitcoin are named by the coin and drawn with the coin's picture.
constexpr std::array<Kind, 6> kKinds{{
    {ad_gift::kMoney, "MONEY", "Images/ad_reward_money"},
    {ad_gift::kYellowEnergy, "YELLOW_ENERGY", "Images/ad_reward_yellow_energy"},
    {ad_gift::kBlueEnergy, "BLUE_ENERGY", "Images/ad_reward_blue_energy"},
    {ad_gift::kAdWatch, "AD_WATCH", "Images/crystals_chest"},
    {ad_gift::kBitcoin, "", "Images/Crypta/coin_btc"},
    {ad_gift::kCoin, "", "Images/Crypta/coin_"},
}};
// A saved list with more or fewer records than this is refused.
constexpr std::size_t kOffers = 4;

// The result points into the constant table, so it stays valid; an unknown type gives null.
const Kind* FindKind(std::string_view type) {
    for (const Kind& kind : kKinds)
        if (type == kind.type) return &kind;
    return nullptr;
}

std::optional<AdGift> ReadGift(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto type = record.find("type");
    const auto name = record.find("name");
    const auto price = record.find("price");
    const auto value = record.find("value");
    const auto coin = record.find("cryptaIndex");
    // Each member is compared with end() before its type is asked, because a missing member must
    // not be dereferenced.
    if (type == record.end() || !type->is_string() || name == record.end() || !name->is_string()) return std::nullopt;
    // The price must be written as an integer, so 4 passes and 4.0 is refused; the value may be
    // either.
    if (price == record.end() || !price->is_number_integer() || value == record.end() || !value->is_number())
        return std::nullopt;
    AdGift gift{type->get<std::string>(), name->get<std::string>(), "", price->get<int>(), value->get<double>(), 2};
    // Optional: a missing or non-integer index leaves the default 2. Whether the coin exists is
    // not checked here.
    if (coin != record.end() && coin->is_number_integer()) gift.cryptaIndex = coin->get<int>();
    // Zero is accepted for both price and value.
    if (!FindKind(gift.type) || gift.price < 0 || !std::isfinite(gift.value) || gift.value < 0) return std::nullopt;
    return gift;
}

}  // namespace

std::string AdGifts::ToJson() const {
    nlohmann::json records = nlohmann::json::array();
    for (const AdGift& gift : list)
        records.push_back({{"type", gift.type},
                           {"name", gift.name},
                           {"logo", gift.logo},
                           {"price", gift.price},
                           {"value", gift.value},
                           {"cryptaIndex", gift.cryptaIndex}});
    return nlohmann::json{{"list", records}}.dump();
}

std::optional<AdGifts> AdGifts::FromJson(std::string_view text) {
    // Parsing without exceptions turns malformed text into a discarded value, which the object
    // test below refuses.
    const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    if (!saved.is_object()) return std::nullopt;
    const auto records = saved.find("list");
    if (records == saved.end() || !records->is_array() || records->size() != kOffers) return std::nullopt;
    AdGifts gifts;
    for (const auto& record : *records) {
        std::optional<AdGift> gift = ReadGift(record);
        // One bad record rejects the whole list, since dropping it would shift the positions of
        // those after it.
        if (!gift) return std::nullopt;
        gifts.list.push_back(std::move(*gift));
    }
    return gifts;
}

namespace ad_gift {

std::string LogoFor(std::string_view type, std::string_view coinCode) {
    const Kind* kind = FindKind(type);
    if (!kind) return "";
    std::string logo = kind->logo;
    // Only the coin row holds a prefix: code "eth" gives "Images/Crypta/coin_eth". Other kinds
    // ignore the code.
    if (type == kCoin) logo += coinCode;
    return logo;
}

std::string NameKeyFor(std::string_view type) {
    const Kind* kind = FindKind(type);
    return kind ? kind->nameKey : "";
}

bool IsNameKey(std::string_view name) {
    // Rows with an empty key are skipped; otherwise an empty name would count as a translation
    // key.
    for (const Kind& kind : kKinds)
        if (*kind.nameKey != '\0' && name == kind.nameKey) return true;
    return false;
}

}  // namespace ad_gift
}  // namespace dv
