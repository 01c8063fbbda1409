/*
 * Handles the run as a whole: saving it, clearing it and working out the time away that is still
 * owed. The collected flag and the unpaid seconds change together, and SetLastPlayedTime subtracts
 * those seconds from the stored time, so a later start finds the debt again.
 */
#include "core/GameDataController.h"

#include <algorithm>

#include "core/DateTimeText.h"
#include "core/RunMemory.h"

namespace dv {

namespace {
constexpr double kOfflineMiningMinSeconds = 60;
}  // namespace

void GameDataController::LocalSaveGame() {
    // One Commit keeps the last played time in step with the tallies; saved apart, a refusal could
    // move one without the other.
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
        // Includes id 0, the player: 3 workers means lists 0 to 3.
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
    // A clock set back would give a negative time, which counts as 0.
    if (lastPlayed) secondsAwayUnpaid_ = std::max(0.0, SecondsBetween(*lastPlayed, Now()));
}

void GameDataController::AddTimeAway(double seconds) {
    // Written this way round, the test also turns away NaN.
    if (!(seconds > 0)) return;
    const double owed = isOfflineMiningCollected_ ? 0 : secondsAwayUnpaid_;
    // Set directly, because SetIsOfflineMiningCollected(false) would also count the time since the
    // last save. With 120 seconds owed, 30 more make 150.
    isOfflineMiningCollected_ = false;
    secondsAwayUnpaid_ = owed + seconds;
    SetLastPlayedTime();
}

}  // namespace dv
