#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"

namespace dv {

// Every key of the save, with its kind and its default when absent: the one place
// to look a key up. The store's operations read and write through these.

struct IntKey {
    const char* name;
    int defaultValue;
};

struct FloatKey {
    const char* name;
    float defaultValue;
};

struct TextKey {
    const char* name;
    const char* defaultValue;
};

// A double stored as number text.
struct NumberKey {
    const char* name;
    double defaultValue;
};

// A time stored as date-time text. Its default is now shifted by secondsFromNow,
// computed at the read; without a shift the default is the empty text.
struct TimeKey {
    const char* name;
    std::optional<double> secondsFromNow;
};

// A list stored as list JSON. Its default is `length` copies of `fill` with `first` at
// element 0. A stored list shorter than `length` is padded from the default, so every
// identifier of the table has an element; a fixed-length list is also cut to `length`.
template <typename T>
struct ListKey {
    const char* name;
    std::size_t length;
    T fill;
    T first;
    bool fixedLength;

    std::vector<T> Default() const {
        std::vector<T> list(length, fill);
        if (!list.empty()) list.front() = first;
        return list;
    }
};

// A record stored as record JSON; absent reads as the record's own defaults.
struct RecordKey {
    const char* name;
};

namespace keys {

constexpr double kDay = 24 * 60 * 60;

// Money and crystals.
inline constexpr NumberKey money{"money", 0};
inline constexpr NumberKey activeCrystals{"activecrystals", 0};
inline constexpr NumberKey passiveCrystals{"passivecrystals", 0};
inline const ListKey<double> crystalEarningData{"crystalearningdata", 2, 10000000, 10000000, true};

// Coins and market.
inline const ListKey<double> minedCryptaAmountList{"minedcryptaamountlist", 54, 0, 0, true};
inline const ListKey<double> bonusMiningLevelList{"bonusmininglevelList", 54, 0, 0, true};
inline constexpr RecordKey autoSale{"auto_sale"};

// Workers, items, batteries, coolers and lab upgrades.
// The purchased list is one key per miner: this name followed by the miner id (0 = the player).
inline const ListKey<bool> purchasedItemList{"purchaseditemlist", 52, false, true, true};
inline const ListKey<int> itemSelectedByWorkersList{"itemselectedbyworkerslist", 1, 1, 1, false};
inline const ListKey<int> insertedItemList{"inserteditemlist", 52, 0, 0, true};
inline const ListKey<std::string> itemRemoveList{"itemremovelist", 52, "", "", true};
inline const ListKey<int> batteryItemList{"batteryitemlist", 9, 0, 0, true};
inline const ListKey<std::string> batteryUpgradeList{"batteryupgradelist", 9, "", "", true};
inline const ListKey<int> coolerUpgradeLevelList{"coolerupgradelevellist", 9, 1, 1, true};
inline const ListKey<int> gameUpgradeLevelList{"gameupgradelevellist", 9, 1, 1, true};
inline const ListKey<double> workerMiningDataList{"workerminingdatalist", 0, 0, 0, false};
inline constexpr NumberKey totalMiningAmount{"totalminingamount", 0};
inline constexpr IntKey isWorkerMaxUpgradeEnabled{"isworkermaxupgradeenabled", 0};
inline constexpr IntKey buyPreviousItemsEnabled{"buypreviousitemsenabled", 0};

// Times.
inline constexpr TimeKey lastPlayedTime{"lastplayedtime", 0};
inline constexpr TimeKey boostEndTime{"boostendtime", -10 * kDay};
inline constexpr TimeKey freeGiftLastRequestTime{"freegiftlastrequesttime", -45000};
inline constexpr TimeKey topListLastRequestTime{"toplistlastrequesttime", -10 * kDay};
inline constexpr TimeKey giftZoneUpdateTime{"gift_zone_update_time", std::nullopt};
inline constexpr TimeKey giftDroppingTime{"gift_dropping_time", std::nullopt};
inline constexpr IntKey applyPatchTime{"apply_patch_time", 0};

// Advertising rewards and remote settings.
inline constexpr IntKey adWatchPoints{"ad_watch_points", 0};
inline constexpr TextKey adGiftList{"ad_gift_list", ""};
inline constexpr IntKey dropGiftRepeatInterval{"drop_gift_repeat_interval", 60};
inline constexpr IntKey isRemoteConfigFetch{"is_remote_config_fetch", 0};

// Player, settings and tutorial. The language's default is detected from the device.
inline constexpr TextKey playerName{"playername", "Player"};
inline constexpr TextKey userLanguage{"userlanguage", ""};
inline constexpr FloatKey sound{"sound", 0.3f};
inline constexpr FloatKey music{"music", 0.3f};
inline constexpr IntKey isFirstLaunch{"is_first_launch", 1};
inline constexpr IntKey reviewStatus{"reviewstatus", 1};
inline constexpr IntKey tutorialDialogId{"tutorialdialogid", 1};
inline constexpr IntKey notificationTutorial{"notificatointutorial", 1};
inline constexpr IntKey offlineMiningReminder{"offlineminingreminder", 1};
inline constexpr IntKey morningReminder{"morningreminder", 1};
inline constexpr IntKey afternoonReminder{"afternoonreminder", 1};
inline constexpr IntKey eveningReminder{"eveningreminder", 1};
// How amounts are written (Notation); the short form by default.
inline constexpr IntKey numberNotation{"numbernotation", 0};

// The keys whose values the game cannot do without reading: the money, the crystals and
// every list and record. The save's check at open goes through these.
inline constexpr const NumberKey* kNumberKeys[] = {&money, &activeCrystals, &passiveCrystals, &totalMiningAmount};
inline const ListKey<double>* const kDoubleListKeys[] = {&crystalEarningData, &minedCryptaAmountList,
                                                         &bonusMiningLevelList, &workerMiningDataList};
inline const ListKey<int>* const kIntListKeys[] = {&itemSelectedByWorkersList, &insertedItemList, &batteryItemList,
                                                   &coolerUpgradeLevelList, &gameUpgradeLevelList};
inline const ListKey<std::string>* const kTextListKeys[] = {&itemRemoveList, &batteryUpgradeList};

}  // namespace keys

// Why a save cannot serve the game, or "": the first of the keys above whose value does
// not read in its encoding (a bad money would read as 0, a bad list as its default). A
// save that fails is damaged, and is set aside for its backup rather than played.
std::string FindUnreadableSavedValue(const std::vector<PrefEntry>& entries);

}  // namespace dv
