#include "core/GameDataController.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "core/DateTimeText.h"
#include "core/Finite.h"
#include "core/GameParams.h"
#include "core/JsonHelper.h"
#include "core/MoneyView.h"
#include "core/NumberText.h"
#include "core/RunMemory.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/PreferenceStore.h"

namespace dv {

namespace {
constexpr double kOfflineMiningMinSeconds = 60;
constexpr double kHour = 60 * 60;

bool InList(std::size_t size, int id) {
    return id >= 1 && static_cast<std::size_t>(id) <= size;
}
}  // namespace

GameDataController::GameDataController(PreferenceStore& prefs, const Clock& clock, const Device& device,
                                       Localization& localization)
    : prefs_(prefs), clock_(clock), device_(device), localization_(localization) {}

void GameDataController::Start() {
    IsOfflineMiningVisible();
    SwitchLanguage();
}

// ---- transactions and the health of the save ----

void GameDataController::CheckpointSave() {
    try {
        prefs_.Checkpoint();
    } catch (const SaveError& e) {
        Refused(e.what());
    }
}

bool GameDataController::Commit(const std::function<void()>& body) {
    if (commitDepth_ > 0) {
        body();
        return true;
    }
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{++commitDepth_};
    try {
        prefs_.Transaction(body);
    } catch (const SaveError& e) {
        Refused(e.what());
        return false;
    }
    if (saveHealth_.failing) {
        saveHealth_ = {false, "", saveHealth_.recoveries + 1};
        std::cerr << "digvault: progress is saved again\n";
    }
    return true;
}

void GameDataController::Refused(const std::string& problem) {
    if (!saveHealth_.failing)
        std::cerr << "digvault: progress cannot be saved (" << problem
                  << "); the game goes on and tries again at the next save\n";
    saveHealth_.failing = true;
    saveHealth_.problem = problem;
}

void GameDataController::Put(const std::string& key, const PrefValue& value) {
    Commit([&] { prefs_.Set(key, value); });
}


// ---- typed access through the key table ----

int GameDataController::GetInt(const IntKey& key) const {
    return prefs_.GetInt(key.name, key.defaultValue);
}

void GameDataController::SetInt(const IntKey& key, int value) {
    Put(key.name, value);
}

// Every number key is an amount, which the game never takes below 0.
double GameDataController::GetNumber(const NumberKey& key) const {
    return std::max(0.0, GetStoredNumber(key));
}

double GameDataController::GetStoredNumber(const NumberKey& key) const {
    const auto stored = prefs_.Get(key.name);
    if (!stored) return key.defaultValue;
    // A number that reached the save as a plain int or float is still that number.
    if (const auto* text = std::get_if<std::string>(&*stored))
        return ParseNumberText(*text).value_or(key.defaultValue);
    if (const auto* whole = std::get_if<int>(&*stored)) return *whole;
    const float single = std::get<float>(*stored);
    return std::isfinite(single) ? single : key.defaultValue;
}

void GameDataController::SetNumber(const NumberKey& key, double value) {
    // A non-finite sum would read back as the default and wipe the saved amount; keep the old one.
    if (!std::isfinite(value)) return;
    Put(key.name, ToNumberText(value));
}

void GameDataController::AddToNumber(const NumberKey& key, double amount) {
    SetNumber(key, GetNumber(key) + amount);
}

DateTime GameDataController::Now() const {
    return clock_.Now();
}

std::string GameDataController::GetTime(const TimeKey& key) const {
    const std::string fallback = key.secondsFromNow ? ToDateTimeText(AddSeconds(Now(), *key.secondsFromNow)) : "";
    const std::string stored = prefs_.GetString(key.name, fallback);
    return ParseDateTimeText(stored) ? stored : fallback;
}

void GameDataController::SetTime(const TimeKey& key, DateTime time) {
    Put(key.name, ToDateTimeText(time));
}

template <typename T>
std::vector<T> GameDataController::GetList(const ListKey<T>& key, const std::string& name) const {
    std::vector<T> defaults = key.Default();
    const auto stored = prefs_.Get(name);
    const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (!text) return defaults;
    auto list = JsonHelper::FromJson<T>(*text, key.fill);
    if (!list) return defaults;
    // Amounts, counts, levels and item ids alike: none of them is ever below 0.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        for (T& element : *list) element = std::max(element, T{0});
    for (std::size_t i = list->size(); i < defaults.size(); ++i) list->push_back(defaults[i]);
    if (key.fixedLength) list->resize(key.length);
    return std::move(*list);
}

template <typename T>
void GameDataController::SetList(const std::string& name, const std::vector<T>& list) {
    Put(name, JsonHelper::ToJson(list));
}

// JSON writes a number that is not finite as null, which no reader takes back: such an
// element keeps the number saved there before, or 0.
template <>
void GameDataController::SetList(const std::string& name, const std::vector<double>& list) {
    if (std::all_of(list.begin(), list.end(), [](double v) { return std::isfinite(v); })) {
        prefs_.SetString(name, JsonHelper::ToJson(list));
        return;
    }
    const auto stored = prefs_.Get(name);
    const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    const std::vector<double> before = text ? JsonHelper::FromJson<double>(*text).value_or(std::vector<double>{})
                                            : std::vector<double>{};
    std::vector<double> finite = list;
    for (std::size_t i = 0; i < finite.size(); ++i)
        finite[i] = FiniteOr(finite[i], i < before.size() ? before[i] : 0);
    prefs_.SetString(name, JsonHelper::ToJson(finite));
}

template <typename T>
void GameDataController::SetListElement(const ListKey<T>& key, int id, const T& value) {
    auto list = GetList(key);
    if (!InList(list.size(), id)) return;
    list[id - 1] = value;
    SetList(key.name, list);
}

template <typename T>
T GameDataController::GetListElement(const ListKey<T>& key, int id) const {
    const auto list = GetList(key);
    return InList(list.size(), id) ? list[id - 1] : key.fill;
}

std::string GameDataController::PurchasedItemListName(int workerId) {
    return keys::purchasedItemList.name + std::to_string(workerId);
}

// ---- money and crystals ----

double GameDataController::GetPlayerMoney() const { return GetNumber(keys::money); }

void GameDataController::UpdatePlayerMoneyBy(double num) {
    AddToNumber(keys::money, num);
    if (interfaceController_) interfaceController_->UpdateMoneyLabel();
}

double GameDataController::GetPlayerActiveCrystals() const { return GetNumber(keys::activeCrystals); }
void GameDataController::UpdatePlayerActiveCrystalsBy(double num) { AddToNumber(keys::activeCrystals, num); }
double GameDataController::GetPlayerPassiveCrystals() const { return GetNumber(keys::passiveCrystals); }
void GameDataController::UpdatePlayerPassiveCrystalsBy(double num) { AddToNumber(keys::passiveCrystals, num); }

std::vector<double> GameDataController::GetCrystalEarningData() const { return GetList(keys::crystalEarningData); }

void GameDataController::SaveCrystalEarningData(const std::vector<double>& crystalEarningData) {
    SetList(keys::crystalEarningData.name, crystalEarningData);
}

// ---- coins and market ----

std::vector<double> GameDataController::GetMinedCryptaAmountList() const {
    return GetList(keys::minedCryptaAmountList);
}

void GameDataController::SaveMinedCryptaAmountList(const std::vector<double>& newMinedCryptaAmountList) {
    SetList(keys::minedCryptaAmountList.name, newMinedCryptaAmountList);
}

// A level counts purchases: one that is negative or not a number reads as none bought.
std::vector<double> GameDataController::GetBonusMiningLevelList() const {
    auto levels = GetList(keys::bonusMiningLevelList);
    for (double& level : levels)
        if (!std::isfinite(level) || level < 0) level = 0;
    return levels;
}

void GameDataController::UpdateBonusMiningLevelList(int cryptaIndex, double newLevel) {
    SetListElement(keys::bonusMiningLevelList, cryptaIndex, newLevel);
}

AutoSale GameDataController::GetAutoSale() const {
    const std::string text = prefs_.GetString(keys::autoSale.name, "");
    return JsonHelper::FromRecordJson<AutoSale>(text).value_or(AutoSale{});
}

void GameDataController::SetAutoSale(const AutoSale& autoSale) {
    Put(keys::autoSale.name, JsonHelper::ToRecordJson(autoSale));
}

// ---- items, workers, batteries, coolers, lab upgrades ----

std::vector<bool> GameDataController::GetPurchasedItemList(int workerId) const {
    return GetList(keys::purchasedItemList, PurchasedItemListName(workerId));
}

void GameDataController::UpdatePurchasedItemList(int workerId, int itemId, bool purchaseStatus) {
    auto list = GetPurchasedItemList(workerId);
    if (!InList(list.size(), itemId)) return;
    list[itemId - 1] = purchaseStatus;
    SetList(PurchasedItemListName(workerId), list);
}

bool GameDataController::IsItemPurchased(int workerId, int itemId) const {
    const auto list = GetPurchasedItemList(workerId);
    return InList(list.size(), itemId) && list[itemId - 1];
}

int GameDataController::GetWorkerLevel(int workerId) const {
    const auto list = GetPurchasedItemList(workerId);
    for (std::size_t i = list.size(); i > 0; --i)
        if (list[i - 1]) return static_cast<int>(i);
    return 1;
}

std::vector<int> GameDataController::GetItemSelectedByWorkersList() const {
    return GetList(keys::itemSelectedByWorkersList);
}

void GameDataController::UpdateItemSelectedByWorker(int workerId, int itemLevel) {
    if (workerId < 0) return;
    auto list = GetItemSelectedByWorkersList();
    const auto slot = static_cast<std::size_t>(workerId);
    if (slot < list.size()) {
        // A miner's item never goes down this way.
        if (list[slot] >= itemLevel) return;
        list[slot] = itemLevel;
    } else {
        // Workers are hired one at a time, so the new element is the new worker's.
        list.push_back(itemLevel);
    }
    SetList(keys::itemSelectedByWorkersList.name, list);
}

std::vector<int> GameDataController::GetInsertedItemList() const { return GetList(keys::insertedItemList); }

void GameDataController::UpdateInsertedItemList(int itemId, int batteryLevel) {
    SetListElement(keys::insertedItemList, itemId, batteryLevel);
}

std::vector<std::string> GameDataController::GetRemoveList() const { return GetList(keys::itemRemoveList); }

void GameDataController::UpdateRemoveList(int itemLevel, const std::string& removeEndTime) {
    SetListElement(keys::itemRemoveList, itemLevel, removeEndTime);
}

std::string GameDataController::RemoveEndTime(int itemLevel) const {
    return GetListElement(keys::itemRemoveList, itemLevel);
}

std::vector<int> GameDataController::GetBatteryList() const { return GetList(keys::batteryItemList); }

int GameDataController::GetBatteryAmount(int level) const { return GetListElement(keys::batteryItemList, level); }

void GameDataController::UpdateBatteryList(int level, int amount) {
    const long long sum = static_cast<long long>(GetBatteryAmount(level)) + amount;
    SetListElement(keys::batteryItemList, level, static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

std::vector<std::string> GameDataController::GetUpgradeList() const { return GetList(keys::batteryUpgradeList); }

void GameDataController::UpdateUpgradeList(int level, const std::string& upgradeEndTime) {
    SetListElement(keys::batteryUpgradeList, level, upgradeEndTime);
}

std::string GameDataController::UpgradeBatteryEndTime(int level) const {
    return GetListElement(keys::batteryUpgradeList, level);
}

std::vector<int> GameDataController::GetCoolerUpgradeLevelList() const {
    return GetList(keys::coolerUpgradeLevelList);
}

void GameDataController::SetCoolerUpgradeLevel(int coolerUpgradeId, int coolerUpgradeLevel) {
    SetListElement(keys::coolerUpgradeLevelList, coolerUpgradeId, coolerUpgradeLevel);
}

std::vector<int> GameDataController::GetGameUpgradeLevelList() const { return GetList(keys::gameUpgradeLevelList); }

void GameDataController::SetGameUpgradeLevel(int gameUpgradeId, int gameUpgradeLevel) {
    SetListElement(keys::gameUpgradeLevelList, gameUpgradeId, gameUpgradeLevel);
}

std::vector<double> GameDataController::GetWorkerMiningDataList() const {
    return GetList(keys::workerMiningDataList);
}

void GameDataController::SaveWorkerMiningDataList() {
    SetList(keys::workerMiningDataList.name, workerTallies_ ? workerTallies_->GetWorkerMiningDataList() : std::vector<double>{});
}

double GameDataController::GetTotalMiningAmount() const { return GetNumber(keys::totalMiningAmount); }

void GameDataController::SaveTotalMiningAmount() { SetNumber(keys::totalMiningAmount, workerTallies_ ? workerTallies_->GetTotalWorkerMined() : 0); }

// Hiring only grows the in-memory tally list, so the count is its length, not a saved number.
int GameDataController::GetWorkersAmount() const {
    return workerTallies_ ? static_cast<int>(workerTallies_->GetWorkerMiningDataList().size()) : 0;
}

int GameDataController::GetIsWorkerMaxUpgradeEnabled() const { return GetInt(keys::isWorkerMaxUpgradeEnabled); }
void GameDataController::SetIsWorkerMaxUpgradeEnabled(int status) { SetInt(keys::isWorkerMaxUpgradeEnabled, status); }
int GameDataController::IsBuyPreviousItemsEnabled() const { return GetInt(keys::buyPreviousItemsEnabled); }
void GameDataController::SetBuyPreviousItem(int newStatus) { SetInt(keys::buyPreviousItemsEnabled, newStatus); }

// ---- times ----

std::string GameDataController::GetLastPlayedTime() const { return GetTime(keys::lastPlayedTime); }
void GameDataController::SetLastPlayedTime() { SetTime(keys::lastPlayedTime, AddSeconds(Now(), -secondsAwayUnpaid_)); }
std::string GameDataController::GetBoostEndTime() const { return GetTime(keys::boostEndTime); }
void GameDataController::SetBoostEndTime(DateTime newTime) { SetTime(keys::boostEndTime, newTime); }

std::string GameDataController::GetFreeGiftLastRequestTime() const {
    return GetTime(keys::freeGiftLastRequestTime);
}

void GameDataController::SetFreeGiftLastRequstTime(DateTime newTime) {
    SetTime(keys::freeGiftLastRequestTime, newTime);
}

std::string GameDataController::GetTopListLastRequestTime() const { return GetTime(keys::topListLastRequestTime); }

void GameDataController::SetTopListLastRequstTime(DateTime newTime) {
    SetTime(keys::topListLastRequestTime, newTime);
}

std::string GameDataController::GetGiftZoneUpdateTime() const { return GetTime(keys::giftZoneUpdateTime); }

void GameDataController::SetNewGiftZoneUpdateTime(bool isReset) {
    // An hour in the past makes the gift zone due at once.
    const double shift = isReset ? -kHour : GameParams::giftZoneUpdatePeriod * kHour;
    SetTime(keys::giftZoneUpdateTime, AddSeconds(Now(), shift));
}

std::string GameDataController::GetGiftDropLastTime() const { return GetTime(keys::giftDroppingTime); }
void GameDataController::SetGiftDropLastTimeAsNow() { SetTime(keys::giftDroppingTime, Now()); }

// ---- advertising rewards and remote settings ----

int GameDataController::GetAdWatchPoints() const { return GetInt(keys::adWatchPoints); }
void GameDataController::IncreaseAdWatchPointsBy(int amount) { SetInt(keys::adWatchPoints, GetAdWatchPoints() + amount); }
void GameDataController::DecreaseAdWatchPointsBy(int amount) { SetInt(keys::adWatchPoints, GetAdWatchPoints() - amount); }

std::string GameDataController::GetAdGiftList() const {
    return prefs_.GetString(keys::adGiftList.name, keys::adGiftList.defaultValue);
}

void GameDataController::SaveAdGiftList(const std::string& adGiftList) {
    Put(keys::adGiftList.name, adGiftList);
}

int GameDataController::GetDropGiftRepeatInterval() const { return GetInt(keys::dropGiftRepeatInterval); }
void GameDataController::SetDropGiftRepeatInterval(int interval) { SetInt(keys::dropGiftRepeatInterval, interval); }
int GameDataController::GetRemoteConfigFetch() const { return GetInt(keys::isRemoteConfigFetch); }
void GameDataController::SetRemoteConfigFetch(int isFetch) { SetInt(keys::isRemoteConfigFetch, isFetch); }

// ---- player, settings and tutorial ----

std::string GameDataController::GetPlayerName() const {
    return prefs_.GetString(keys::playerName.name, keys::playerName.defaultValue);
}

void GameDataController::SetPlayerName(const std::string& newName) {
    Put(keys::playerName.name, newName);
}

std::string GameDataController::GetUserLanguage() const {
    const std::string stored = prefs_.GetString(keys::userLanguage.name, "");
    // Only codes of the language table are ever stored; anything else is detected afresh.
    return GameParams::IsKnownLanguage(stored) ? stored : DetectUserLocale();
}

void GameDataController::SetUserLanguage(const std::string& language) {
    Put(keys::userLanguage.name, language);
}

void GameDataController::SwitchLanguage() {
    localization_.SetLanguage(GetUserLanguage());
}

std::string GameDataController::DetectUserLocale() const {
    return device_.SystemLanguage() == "ru" ? "ru" : "en";
}

float GameDataController::GetSoundVolume() const {
    return prefs_.GetFloat(keys::sound.name, keys::sound.defaultValue);
}

void GameDataController::UpdateSoundVolume(float newVolume) { Put(keys::sound.name, newVolume); }

float GameDataController::GetMusicVolume() const {
    return prefs_.GetFloat(keys::music.name, keys::music.defaultValue);
}

void GameDataController::UpdateMusicVolume(float newVolume) { Put(keys::music.name, newVolume); }

int GameDataController::IsFirstLaunch() const { return GetInt(keys::isFirstLaunch); }
void GameDataController::GameAlreadyLaunched() { SetInt(keys::isFirstLaunch, 0); }
bool GameDataController::AskPlayerForReview() const { return GetInt(keys::reviewStatus) == 1; }
void GameDataController::SetReviewStatus(bool reviewStatus) { SetInt(keys::reviewStatus, reviewStatus ? 1 : 0); }
int GameDataController::GetTutorialDialogId() const { return GetInt(keys::tutorialDialogId); }
void GameDataController::SetTutorialDialogId(int newId) { SetInt(keys::tutorialDialogId, newId); }
bool GameDataController::IsNotificationTutorialVisible() const { return GetInt(keys::notificationTutorial) == 1; }

void GameDataController::SetNotificationTutorialVisibility(int status) {
    SetInt(keys::notificationTutorial, status);
}

bool GameDataController::IsOfflineMiningReminderOn() const { return GetInt(keys::offlineMiningReminder) == 1; }
void GameDataController::SetOfflineMiningReminder(int status) { SetInt(keys::offlineMiningReminder, status); }
bool GameDataController::IsMorningReminderOn() const { return GetInt(keys::morningReminder) == 1; }
void GameDataController::SetMorningReminder(int status) { SetInt(keys::morningReminder, status); }
bool GameDataController::IsAfternoonReminderOn() const { return GetInt(keys::afternoonReminder) == 1; }
void GameDataController::SetAfternoonReminder(int status) { SetInt(keys::afternoonReminder, status); }
bool GameDataController::IsEveningReminderOn() const { return GetInt(keys::eveningReminder) == 1; }
void GameDataController::SetEveningReminder(int status) { SetInt(keys::eveningReminder, status); }

void GameDataController::TempNotificationAmount() {
    SetOfflineMiningReminder(1);
    SetMorningReminder(1);
    SetAfternoonReminder(1);
    SetEveningReminder(1);
}

Notation GameDataController::GetNumberNotation() const {
    const int stored = GetInt(keys::numberNotation);
    return stored >= 0 && stored < Util::kNotations ? static_cast<Notation>(stored) : Notation::Short;
}

void GameDataController::SetNumberNotation(Notation notation) { SetInt(keys::numberNotation, static_cast<int>(notation)); }

// ---- whole-state operations ----

void GameDataController::LocalSaveGame() {
    Commit([this] {
        for (RunMemory* part : runMemory_) part->SaveRunMemory();
        SaveWorkerMiningDataList();
        SaveTotalMiningAmount();
        SetLastPlayedTime();
    });
    prefs_.Flush();
}

void GameDataController::ResetGame() {
    // Counted before anything is cleared: it says how many purchased lists there are.
    const int workers = GetWorkersAmount();
    const bool deleted = Commit([&] {
        prefs_.Delete(keys::money.name);
        for (int workerId = 0; workerId <= workers; ++workerId) prefs_.Delete(PurchasedItemListName(workerId));
        for (const char* key : {keys::itemSelectedByWorkersList.name, keys::itemRemoveList.name,
                                keys::minedCryptaAmountList.name, keys::bonusMiningLevelList.name,
                                keys::workerMiningDataList.name, keys::totalMiningAmount.name, keys::autoSale.name})
            prefs_.Delete(key);
    });
    // A save that refused to forget the run keeps it in memory too.
    if (!deleted) return;
    if (workerTallies_) {
        workerTallies_->ResetWorkerMiningDataList();
        workerTallies_->ResetTotalWorkerMined();
    }
    for (RunMemory* part : runMemory_) part->ResetRunMemory();
}

void GameDataController::IsOfflineMiningVisible() {
    const auto lastPlayed = ParseDateTimeText(GetLastPlayedTime());
    if (!lastPlayed) return;
    const bool awayLongEnough = SecondsBetween(*lastPlayed, Now()) >= kOfflineMiningMinSeconds;
    if (awayLongEnough && GetWorkersAmount() > 0) SetIsOfflineMiningCollected(false);
}

void GameDataController::SetIsOfflineMiningCollected(bool status) {
    if (status == isOfflineMiningCollected_) return;
    isOfflineMiningCollected_ = status;
    secondsAwayUnpaid_ = 0;
    if (status) return;
    const auto lastPlayed = ParseDateTimeText(GetLastPlayedTime());
    if (lastPlayed) secondsAwayUnpaid_ = std::max(0.0, SecondsBetween(*lastPlayed, Now()));
}

void GameDataController::AddTimeAway(double seconds) {
    if (!(seconds > 0)) return;
    const double owed = isOfflineMiningCollected_ ? 0 : secondsAwayUnpaid_;
    isOfflineMiningCollected_ = false;
    secondsAwayUnpaid_ = owed + seconds;
    SetLastPlayedTime();
}

}  // namespace dv
