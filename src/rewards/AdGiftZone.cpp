/*
 * Draws four offers from the player's current balances, keeps them as saved JSON until their due
 * time has passed, and sells them for ad-watch points. GetGifts either reads the saved list back
 * or has ChangeGifts draw a new one. A claim reads the list again, compares it with what the
 * screen showed, then takes the price, pays, and redraws that one offer inside a single commit.
 * The zone itself holds only references: points, money and energy live in data_, coins in crypta_,
 * so a refused save needs the coins taken back by hand.
 */
#include "rewards/AdGiftZone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/DateTimeText.h"
#include "core/FormulaRecalculation.h"
#include "core/GameDataController.h"
#include "items/Item.h"
#include "items/ItemData.h"
#include "market/CryptaData.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace dv {

namespace {

constexpr std::array<int, AdGiftZone::kOffers> kPrices{1, 2, 4, 7};
constexpr int kOtherPrice = 10;
constexpr double kMoneyMinimum = 190000;
constexpr double kEnergyMinimum = 10;
constexpr double kBitcoinMinimum = 1;
// What a coin gift pays at a position past the four.
constexpr double kOtherCoinValue = 500;

// The bounds go to random_.Range, and the minimum replaces a product that falls below it.
struct CoinValueRule {
    int lowest;
    int highest;
    double minimum;
};

// By position: the multiplier of the coin's tap amount, and the least a coin gift pays.
constexpr std::array<CoinValueRule, AdGiftZone::kOffers> kCoinValues{{
    {80, 120, 500},
    {30, 70, 100},
    {8, 12, 50},
    {3, 6, 10},
}};

// Positions count from 1 while the tables count from 0, so this must hold before either table is
// indexed with positionId - 1.
bool IsPosition(int positionId) { return positionId >= 1 && positionId <= AdGiftZone::kOffers; }

}  // namespace

// Position 3 reads kPrices[2], which is 4; a position outside 1 to 4 costs kOtherPrice.
int AdGiftZone::GetGiftPriceByPosition(int positionId) {
    return IsPosition(positionId) ? kPrices[static_cast<std::size_t>(positionId - 1)] : kOtherPrice;
}

// A due time that cannot be parsed counts as over. The comparison is strict, so at the due second
// itself the saved offers still stand.
AdGifts AdGiftZone::GetGifts() {
    const std::optional<DateTime> due = ParseDateTimeText(data_.GetGiftZoneUpdateTime());
    if (!due || clock_.Now() > *due) return ChangeGifts();
    if (std::optional<AdGifts> saved = LoadSaved()) return *saved;
    return ChangeGifts();
}

AdGifts AdGiftZone::ChangeGifts() {
    AdGifts gifts;
    for (int position = 1; position <= kOffers; ++position)
        gifts.list.push_back(CreateNewGift(position, GetGiftPriceByPosition(position)));
    // The list and its due time go into one commit. A new list stored beside the old, passed time
    // would be drawn again at the next GetGifts.
    data_.Commit([&] {
        Save(gifts);
        data_.SetNewGiftZoneUpdateTime(false);
    });
    return gifts;
}

int AdGiftZone::GetAdWatchPoints() const { return data_.GetAdWatchPoints(); }

// An unreadable time gives 0, in line with GetGifts, which draws anew in that case; a passed time
// is raised to 0 rather than shown as negative.
double AdGiftZone::GetSecondsLeft() const {
    const std::optional<DateTime> due = ParseDateTimeText(data_.GetGiftZoneUpdateTime());
    return due ? std::max(0.0, SecondsBetween(clock_.Now(), *due)) : 0;
}

// Positions 1 to 3 pay money, energy or a coin; the last one a coin, Bitcoin or a chest
// of points, the chest only while the points do not exceed its price.
AdGift AdGiftZone::CreateNewGift(int positionId, int price) {
    // Scales the gift after the minimum is applied. With 1,000,000 money and a draw of 13 the
    // share is 130,000, the minimum lifts it to 190,000, and position 3 pays 570,000.
    const double position = positionId;
    if (positionId < kOffers) {
        const int kind = random_.Range(1, 3);
        if (kind == 3)
            return MakeGift(ad_gift::kMoney, price,
                            std::max(data_.GetPlayerMoney() / 100 * random_.Range(5, 13), kMoneyMinimum) * position);
        if (kind == 2) {
            // A second draw picks the energy, and the share is taken from the balance of that same
            // energy: 600 held and a draw of 2 give 12, so 24 at position 2.
            const bool yellow = random_.Range(1, 2) == 1;
            const double crystals = yellow ? data_.GetPlayerActiveCrystals() : data_.GetPlayerPassiveCrystals();
            return MakeGift(yellow ? ad_gift::kYellowEnergy : ad_gift::kBlueEnergy, price,
                            std::max(crystals / 100 * random_.Range(1, 3), kEnergyMinimum) * position);
        }
        return MakeCoinGift(price, positionId);
    }
    // At a price of 7, a player with 7 points can still draw the chest and one with 8 cannot.
    // During a claim this runs after the price and the gift are booked, so the new balance
    // decides.
    const int kind = data_.GetAdWatchPoints() <= price ? random_.Range(1, 3) : random_.Range(1, 2);
    if (kind == 3) return MakeGift(ad_gift::kAdWatch, price, random_.Range(15, 24));
    if (kind == 2)
        return MakeGift(ad_gift::kBitcoin, price,
                        std::max(crypta_.GetBitcoinAmount() / 100 * random_.Range(1, 3), kBitcoinMinimum));
    return MakeCoinGift(price, positionId);
}

// The closing 2 repeats the default of cryptaIndex; Pay reads that field for coin gifts alone.
AdGift AdGiftZone::MakeGift(const char* type, int price, double value) {
    AdGift gift{type, ad_gift::NameKeyFor(type), ad_gift::LogoFor(type, ""), price, value, 2};
    if (gift.type == ad_gift::kBitcoin) gift.name = "Bitcoin";
    return gift;
}

// The coin is chosen once, so that name, picture, amount and id all describe the same one.
AdGift AdGiftZone::MakeCoinGift(int price, int positionId) {
    const int cryptaId = GetCryptaId(positionId);
    const Crypta& coin = crypta_.GetCoinData(cryptaId);
    return {ad_gift::kCoin,
            coin.GetName(),
            ad_gift::LogoFor(ad_gift::kCoin, coin.GetCode()),
            price,
            GetGiftCoinValue(cryptaId, positionId),
            cryptaId};
}

// The coins just beyond the best one the player's item mines: further down, further on.
int AdGiftZone::GetCryptaId(int positionId) const {
    // Starting at 1 covers a missing item and one that mines nothing. With coin 5 as the best,
    // position 1 offers coin 5 and position 3 coin 7; the clamp keeps the last coins from running
    // past kCoinCount.
    int best = 1;
    if (const Item* item = items_.GetItem(data_.GetWorkerLevel(0)))
        for (const CoinWeight& weight : item->GetMiningCoins()) best = std::max(best, weight.cryptaId);
    return std::clamp(best + positionId - 1, 1, CryptaData::kCoinCount);
}

// Always a multiple of 10; the tenths round half to even.
double AdGiftZone::GetGiftCoinValue(int cryptaId, int positionId) {
    double value = kOtherCoinValue;
    if (IsPosition(positionId)) {
        const CoinValueRule& rule = kCoinValues[static_cast<std::size_t>(positionId - 1)];
        const double multiplier = random_.Range(rule.lowest, rule.highest);
        // A tap of 3 times 100 is 300 at position 1, so the minimum of 500 is paid instead.
        value = std::max(crypta_.GetCoinData(cryptaId).GetPlayerMining() * multiplier, rule.minimum);
    }
    // At position 4 a tap of 5 times 5 gives 25, which rounds to 20, while 35 rounds to 40. The
    // minimums are multiples of 10 themselves, so rounding cannot push a value below them.
    return std::nearbyint(value / 10) * 10;
}

GiftClaim AdGiftZone::ClaimGift(const AdGift& adGift, int positionId, ActionMode mode) {
    std::optional<AdGifts> saved = LoadSaved();
    // For position 0 this wraps to a huge index. It is used only after IsPosition has passed, so
    // the order of the tests below matters.
    const auto element = static_cast<std::size_t>(positionId - 1);
    // A press on an offer replaced in the meantime buys nothing.
    if (!IsPosition(positionId) || !saved || !(saved->list[element] == adGift))
        return {{ActionOutcome::Unavailable, static_cast<double>(adGift.price)}, adGift};
    // A copy, because the commit overwrites this element while the undo and the returned claim
    // still need the offer that was sold.
    const AdGift gift = saved->list[element];
    const double price = gift.price;
    const ActionResult paying = ActionResult::Paying(price, data_.GetAdWatchPoints(), Currency::WatchPoints);
    // A test gets the same answer as a real claim but leaves before anything is changed.
    if (!paying.IsDone() || mode == ActionMode::Test) return {paying, gift};
    // The replacement is drawn last, from the balances after the purchase. The other three offers
    // and the due time stay as they were.
    const bool paid = data_.Commit([&] {
        data_.DecreaseAdWatchPointsBy(gift.price);
        Pay(gift);
        saved->list[element] = CreateNewGift(positionId, GetGiftPriceByPosition(positionId));
        Save(*saved);
    });
    if (!paid) {
        TakeBackCoins(gift);
        return {{ActionOutcome::NotSaved, price}, gift};
    }
    // Runs only once the save has held, since a coin payout that was taken back changes nothing
    // for the list.
    if (gift.type == ad_gift::kCoin || gift.type == ad_gift::kBitcoin) formula_.UpdateMiningCoinsList();
    return {paying, gift};
}

ActionResult AdGiftZone::EarnWatchPoint() {
    if (!data_.Commit([&] { data_.IncreaseAdWatchPointsBy(1); })) return {ActionOutcome::NotSaved, 0};
    return {ActionOutcome::Done, 0};
}

// Must run inside the claim's commit, so that the gift is stored together with the points spent on
// it. A type matching no branch pays nothing.
void AdGiftZone::Pay(const AdGift& gift) {
    if (gift.type == ad_gift::kCoin || gift.type == ad_gift::kBitcoin) {
        crypta_.UpdateCryptaAmount(gift.type == ad_gift::kBitcoin ? CryptaData::kBitcoinId : gift.cryptaIndex,
                                   gift.value);
        crypta_.SaveCryptaMiningData();
    } else if (gift.type == ad_gift::kYellowEnergy) {
        data_.UpdatePlayerActiveCrystalsBy(gift.value);
    } else if (gift.type == ad_gift::kBlueEnergy) {
        data_.UpdatePlayerPassiveCrystalsBy(gift.value);
    } else if (gift.type == ad_gift::kMoney) {
        data_.UpdatePlayerMoneyBy(gift.value);
    } else if (gift.type == ad_gift::kAdWatch) {
        // A damaged saved chest must not overflow the points.
        const double room = std::numeric_limits<int>::max() - data_.GetAdWatchPoints();
        // The minimum is taken while still in double, because converting a double beyond the int
        // range is undefined. With 5 points held, a saved value of 3,000,000,000 adds
        // 2,147,483,642.
        data_.IncreaseAdWatchPointsBy(static_cast<int>(std::min(gift.value, room)));
    }
}

// Reverses the coin part of Pay in crypta_ alone and saves nothing, as it follows a commit that
// was refused.
void AdGiftZone::TakeBackCoins(const AdGift& gift) {
    if (gift.type == ad_gift::kCoin) crypta_.UpdateCryptaAmount(gift.cryptaIndex, -gift.value);
    if (gift.type == ad_gift::kBitcoin) crypta_.UpdateCryptaAmount(CryptaData::kBitcoinId, -gift.value);
}

void AdGiftZone::Save(const AdGifts& gifts) { data_.SaveAdGiftList(gifts.ToJson()); }

// A coin id that is no coin makes the list unreadable, so it is drawn anew.
std::optional<AdGifts> AdGiftZone::LoadSaved() const {
    std::optional<AdGifts> gifts = AdGifts::FromJson(data_.GetAdGiftList());
    if (!gifts) return std::nullopt;
    for (AdGift& gift : gifts->list) {
        std::string code;
        if (gift.type == ad_gift::kCoin) {
            // The id comes from saved text, so it is looked up with a call that can answer null.
            const Crypta* coin = crypta_.FindCoinData(gift.cryptaIndex);
            if (!coin) return std::nullopt;
            code = coin->GetCode();
        }
        gift.logo = ad_gift::LogoFor(gift.type, code);
    }
    return gifts;
}

}  // namespace dv
