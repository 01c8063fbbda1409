#pragma once

#include "core/ActionResult.h"
#include "rewards/AdGift.h"

namespace dv {

class Clock;
class CryptaData;
class FormulaRecalculation;
class GameDataController;
class ItemData;
class Random;

// How a claim went, with the offer it paid as it was saved.
using GiftClaim = ActionResultOf<AdGift>;

// The gift zone's rules: four offers drawn from the player's state and saved, all replaced
// every hour and one at a time when claimed; ad-watch points buy them, and a video earns one.
class AdGiftZone {
public:
    static constexpr int kOffers = 4;

    AdGiftZone(GameDataController& data, CryptaData& crypta, const ItemData& items, FormulaRecalculation& formula,
               Random& random, const Clock& clock)
        : data_(data), crypta_(crypta), items_(items), formula_(formula), random_(random), clock_(clock) {}

    // Points asked at a position: further down costs more.
    static int GetGiftPriceByPosition(int positionId);

    // The offers to show now: the saved ones until the hour is over, else four new ones.
    // Offers that do not read back are drawn anew.
    AdGifts GetGifts();
    // Four new offers, saved with the next refresh an hour from now.
    AdGifts ChangeGifts();
    AdGift CreateNewGift(int positionId, int price);
    int GetAdWatchPoints() const;
    // Seconds until the offers change; 0 when they are due.
    double GetSecondsLeft() const;

    // Buys the offer at a position (1 to 4), which must still be the one shown: the points
    // taken, the gift paid and the offer replaced by a new one, saved together.
    GiftClaim ClaimGift(const AdGift& adGift, int positionId, ActionMode mode = ActionMode::Execute);
    // One point for a watched video.
    ActionResult EarnWatchPoint();

private:
    int GetCryptaId(int positionId) const;
    double GetGiftCoinValue(int cryptaId, int positionId);
    AdGift MakeGift(const char* type, int price, double value);
    AdGift MakeCoinGift(int price, int positionId);
    // Pays in memory and in the store; the coins held are saved with it.
    void Pay(const AdGift& gift);
    void TakeBackCoins(const AdGift& gift);
    void Save(const AdGifts& gifts);
    std::optional<AdGifts> LoadSaved() const;

    GameDataController& data_;
    CryptaData& crypta_;
    const ItemData& items_;
    FormulaRecalculation& formula_;
    Random& random_;
    const Clock& clock_;
};

}  // namespace dv
