/*
 * Reads and changes what each miner owns and uses, along with the inserted and removed items,
 * mostly as saved lists. Purchases have one list per worker under a name of their own, while the
 * selected items share one list with a slot per worker. Item ids count from 1, worker ids from 0.
 */
#include "core/GameDataController.h"

namespace dv {

// Worker 3 gets the key's name followed by 3. ResetGame builds the same names to delete the lists.
std::string GameDataController::PurchasedItemListName(int workerId) {
    return keys::purchasedItemList.name + std::to_string(workerId);
}

std::vector<bool> GameDataController::GetPurchasedItemList(int workerId) const {
    return GetList(keys::purchasedItemList, PurchasedItemListName(workerId));
}

// SetListElement would write under the bare key name, so the worker's own list is changed here by
// hand.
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

std::vector<int> GameDataController::GetItemSelectedByWorkersList() const {
    return GetList(keys::itemSelectedByWorkersList);
}

void GameDataController::UpdateItemSelectedByWorker(int workerId, int itemLevel) {
    if (workerId < 0) return;
    auto list = GetItemSelectedByWorkersList();
    // The worker id is the index itself. With a list of 2, 1, worker 1 at level 3 gives 2, 3;
    // worker 2 is then appended at index 2.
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

int GameDataController::IsBuyPreviousItemsEnabled() const { return GetInt(keys::buyPreviousItemsEnabled); }
void GameDataController::SetBuyPreviousItem(int newStatus) { SetInt(keys::buyPreviousItemsEnabled, newStatus); }

}  // namespace dv
