#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/AutoSale.h"
#include "core/SavedKeys.h"
#include "core/Util.h"
#include "platform/DateTime.h"
#include "platform/PreferenceStore.h"

namespace dv {

class Clock;
class Device;
class Localization;
class MoneyView;
class PreferenceStore;
class RunMemory;
class WorkerTallies;

// Whether the game's progress reaches the disk. A write the disk refuses (full, read-only)
// changes nothing; the game keeps running and the next save tries again.
struct SaveHealth {
    bool failing = false;
    // Why the last write was refused; empty while saving works.
    std::string problem;
    // How often saving worked again after failing, so a screen can say so once each time.
    int recoveries = 0;
};

// The game-state store: the one facade over the save. Almost nothing is kept here;
// each read goes to the save and parses again, each change writes at once. A stored
// value that does not read in its encoding reads as the key's default.
// The Game owns the one store, so there is no self-registering single instance here.
class GameDataController {
public:
    GameDataController(PreferenceStore& prefs, const Clock& clock, const Device& device, Localization& localization);

    // What lives in memory between saves registers here, in the order the saves write it.
    void AddRunMemory(RunMemory& part) { runMemory_.push_back(&part); }
    // The worker catalogue; without one there are no workers.
    void SetWorkerTallies(WorkerTallies& tallies) { workerTallies_ = &tallies; }
    PreferenceStore& Prefs() const { return prefs_; }

    // Every write inside `body` lands in the save together, or none does. False when the
    // save refused it: then the save is as before and the caller puts back what it changed
    // in memory. Nested calls join the outer one, which alone answers for the whole.
    bool Commit(const std::function<void()>& body);
    const SaveHealth& GetSaveHealth() const { return saveHealth_; }

    // The start-up checks: pending offline earnings, then the stored language.
    void Start();

    // The main screen registers its money counter while it exists; nullptr when it goes.
    void SetInterfaceController(MoneyView* view) { interfaceController_ = view; }
    MoneyView* GetInterfaceController() const { return interfaceController_; }

    // Money and crystals.
    double GetPlayerMoney() const;
    void UpdatePlayerMoneyBy(double num);
    double GetPlayerActiveCrystals() const;
    void UpdatePlayerActiveCrystalsBy(double num);
    double GetPlayerPassiveCrystals() const;
    void UpdatePlayerPassiveCrystalsBy(double num);
    std::vector<double> GetCrystalEarningData() const;
    // The mining engine hands over its in-memory crystal progress (2 elements).
    void SaveCrystalEarningData(const std::vector<double>& crystalEarningData);

    // Coins and market.
    std::vector<double> GetMinedCryptaAmountList() const;
    void SaveMinedCryptaAmountList(const std::vector<double>& newMinedCryptaAmountList);
    std::vector<double> GetBonusMiningLevelList() const;
    void UpdateBonusMiningLevelList(int cryptaIndex, double newLevel);
    AutoSale GetAutoSale() const;
    void SetAutoSale(const AutoSale& autoSale);

    // Items, workers, batteries, coolers and lab upgrades. Worker id 0 is the player.
    std::vector<bool> GetPurchasedItemList(int workerId) const;
    void UpdatePurchasedItemList(int workerId, int itemId, bool purchaseStatus);
    bool IsItemPurchased(int workerId, int itemId) const;
    int GetWorkerLevel(int workerId) const;
    std::vector<int> GetItemSelectedByWorkersList() const;
    void UpdateItemSelectedByWorker(int workerId, int itemLevel);
    std::vector<int> GetInsertedItemList() const;
    void UpdateInsertedItemList(int itemId, int batteryLevel);
    std::vector<std::string> GetRemoveList() const;
    void UpdateRemoveList(int itemLevel, const std::string& removeEndTime);
    std::string RemoveEndTime(int itemLevel) const;
    std::vector<int> GetBatteryList() const;
    int GetBatteryAmount(int level) const;
    void UpdateBatteryList(int level, int amount);
    std::vector<std::string> GetUpgradeList() const;
    void UpdateUpgradeList(int level, const std::string& upgradeEndTime);
    std::string UpgradeBatteryEndTime(int level) const;
    std::vector<int> GetCoolerUpgradeLevelList() const;
    void SetCoolerUpgradeLevel(int coolerUpgradeId, int coolerUpgradeLevel);
    int GetCoolerUpgradeDiscountSize() const { return 30; }
    std::vector<int> GetGameUpgradeLevelList() const;
    void SetGameUpgradeLevel(int gameUpgradeId, int gameUpgradeLevel);
    std::vector<double> GetWorkerMiningDataList() const;
    void SaveWorkerMiningDataList();
    double GetTotalMiningAmount() const;
    void SaveTotalMiningAmount();
    int GetWorkersAmount() const;
    int GetIsWorkerMaxUpgradeEnabled() const;
    void SetIsWorkerMaxUpgradeEnabled(int status);
    int IsBuyPreviousItemsEnabled() const;
    void SetBuyPreviousItem(int newStatus);

    // Times, as stored date-time text; a text that does not read as a time reads as the default.
    std::string GetLastPlayedTime() const;
    // Stores now, less the time away that is still owed as offline earnings: what was
    // played live since then is never paid again, even after a crash.
    void SetLastPlayedTime();
    std::string GetBoostEndTime() const;
    void SetBoostEndTime(DateTime newTime);
    std::string GetFreeGiftLastRequestTime() const;
    void SetFreeGiftLastRequstTime(DateTime newTime);
    std::string GetTopListLastRequestTime() const;
    void SetTopListLastRequstTime(DateTime newTime);
    std::string GetGiftZoneUpdateTime() const;
    void SetNewGiftZoneUpdateTime(bool isReset);
    std::string GetGiftDropLastTime() const;
    void SetGiftDropLastTimeAsNow();

    // Advertising rewards and remote settings.
    int GetAdWatchPoints() const;
    void IncreaseAdWatchPointsBy(int amount);
    void DecreaseAdWatchPointsBy(int amount);
    // The gift offers as record JSON; the gift zone owns their shape. Empty when none are saved.
    std::string GetAdGiftList() const;
    void SaveAdGiftList(const std::string& adGiftList);
    int GetDropGiftRepeatInterval() const;
    void SetDropGiftRepeatInterval(int interval);
    int GetRemoteConfigFetch() const;
    void SetRemoteConfigFetch(int isFetch);

    // Player, settings and tutorial.
    std::string GetPlayerName() const;
    void SetPlayerName(const std::string& newName);
    std::string GetUserLanguage() const;
    void SetUserLanguage(const std::string& language);
    void SwitchLanguage();
    std::string DetectUserLocale() const;
    float GetSoundVolume() const;
    void UpdateSoundVolume(float newVolume);
    float GetMusicVolume() const;
    void UpdateMusicVolume(float newVolume);
    int IsFirstLaunch() const;
    void GameAlreadyLaunched();
    bool AskPlayerForReview() const;
    void SetReviewStatus(bool reviewStatus);
    int GetTutorialDialogId() const;
    void SetTutorialDialogId(int newId);
    bool IsNotificationTutorialVisible() const;
    void SetNotificationTutorialVisibility(int status);
    bool IsOfflineMiningReminderOn() const;
    void SetOfflineMiningReminder(int status);
    bool IsMorningReminderOn() const;
    void SetMorningReminder(int status);
    bool IsAfternoonReminderOn() const;
    void SetAfternoonReminder(int status);
    bool IsEveningReminderOn() const;
    void SetEveningReminder(int status);
    void TempNotificationAmount();
    // A stored notation the game does not know reads as the short form.
    Notation GetNumberNotation() const;
    void SetNumberNotation(Notation notation);

    // Runtime flags, never saved.
    bool GetAutoMiningStatus() const { return isAutoMiningEnabled_; }
    void SetAutoMiningStatus(bool status) { isAutoMiningEnabled_ = status; }
    bool IsOfflineMiningCollected() const { return isOfflineMiningCollected_; }
    // Pending earnings owe the time since "lastplayedtime"; collected ones owe nothing.
    void SetIsOfflineMiningCollected(bool status);
    // Time the game did not run while open (a machine suspended): owed as offline earnings.
    void AddTimeAway(double seconds);
    // The time away owed while earnings are pending, 0 once collected.
    double GetSecondsAwayUnpaid() const { return secondsAwayUnpaid_; }
    bool GetIsWorkerMiningYield() const { return isWorkerMiningYield_; }

    // Whole-state operations.
    void LocalSaveGame();
    // Moves what the log holds into the save file; a refusal counts as a failed save.
    void CheckpointSave();
    void ResetGame();
    void IsOfflineMiningVisible();

private:
    void Put(const std::string& key, const PrefValue& value);
    void Refused(const std::string& problem);
    int GetInt(const IntKey& key) const;
    void SetInt(const IntKey& key, int value);
    double GetNumber(const NumberKey& key) const;
    double GetStoredNumber(const NumberKey& key) const;
    void SetNumber(const NumberKey& key, double value);
    void AddToNumber(const NumberKey& key, double amount);
    std::string GetTime(const TimeKey& key) const;
    void SetTime(const TimeKey& key, DateTime time);
    template <typename T>
    std::vector<T> GetList(const ListKey<T>& key, const std::string& name) const;
    template <typename T>
    std::vector<T> GetList(const ListKey<T>& key) const {
        return GetList(key, key.name);
    }
    template <typename T>
    void SetList(const std::string& name, const std::vector<T>& list);
    // Sets element id - 1; an id outside the list is ignored rather than growing it.
    template <typename T>
    void SetListElement(const ListKey<T>& key, int id, const T& value);
    template <typename T>
    T GetListElement(const ListKey<T>& key, int id) const;
    // A list of numbers with each non-finite element replaced by the one saved before, or 0.
    std::vector<double> FiniteOverSaved(const std::string& name, const std::vector<double>& list) const;
    static bool InList(std::size_t size, int id);
    static std::string PurchasedItemListName(int workerId);
    DateTime Now() const;

    PreferenceStore& prefs_;
    const Clock& clock_;
    const Device& device_;
    Localization& localization_;
    std::vector<RunMemory*> runMemory_;
    WorkerTallies* workerTallies_ = nullptr;
    MoneyView* interfaceController_ = nullptr;
    bool isAutoMiningEnabled_ = false;
    bool isWorkerMiningYield_ = true;
    bool isOfflineMiningCollected_ = true;
    double secondsAwayUnpaid_ = 0;
    int commitDepth_ = 0;
    SaveHealth saveHealth_;
};

}  // namespace dv
