#pragma once

#include <map>
#include <vector>

#include "core/RunMemory.h"
#include "workers/Worker.h"

namespace dv {

class CoolerData;
class GameDataController;
class Localization;

// The 105 workers one can hire, and what the hired ones have mined. The tally
// list is also the record of who is hired: its length is the number of workers.
class WorkerData : public WorkerTallies {
public:
    static constexpr int kWorkerCount = 105;
    static constexpr int kAvatarCount = 35;

    // Reads the saved tallies. The table itself is built when first asked for: the store
    // counts the hired workers before the language is set, and names are translated once.
    WorkerData(const GameDataController& data, const Localization& localization, const CoolerData& coolers);

    const std::map<int, Worker>& GetWorkerList();
    std::vector<double>& GetWorkerMiningDataList() { return workerMiningDataList_; }
    const std::vector<double>& GetWorkerMiningDataList() const override { return workerMiningDataList_; }
    void ResetWorkerMiningDataList() override { workerMiningDataList_.clear(); }

    double GetTotalWorkerMined() const override { return totalWorkerMined_; }
    void UpdateTotalWorkerMined(double addAmount) { totalWorkerMined_ += addAmount; }
    void ResetTotalWorkerMined() override { totalWorkerMined_ = 0; }

    void HireNewWorker() { workerMiningDataList_.push_back(0); }
    // Undoes the last hire when the save refused it.
    void DismissLastWorker() {
        if (!workerMiningDataList_.empty()) workerMiningDataList_.pop_back();
    }
    double GetWorkerReduction() const;
    void UpdateWorkerListPrice();

    // 0 for an id that is not hired: nothing was mined by it.
    double GetMinedAmount(int workerId) const;
    void UpdateMinedAmount(int workerId, double addAmount);

private:
    void WorkerListData();

    const Localization& localization_;
    const CoolerData& coolers_;
    std::map<int, Worker> workerList_;
    double totalWorkerMined_ = 0;
    std::vector<double> workerMiningDataList_;
};

}  // namespace dv
