#pragma once

#include <map>
#include <vector>

#include "workers/Worker.h"

namespace dv {

class Game;

// The 105 workers one can hire, and what the hired ones have mined. The tally
// list is also the record of who is hired: its length is the number of workers.
class WorkerData {
public:
    static constexpr int kWorkerCount = 105;
    static constexpr int kAvatarCount = 35;

    // Reads the saved tallies. The table itself is built when first asked for: the store
    // counts the hired workers before the language is set, and names are translated once.
    explicit WorkerData(Game& game);

    const std::map<int, Worker>& GetWorkerList();
    std::vector<double>& GetWorkerMiningDataList() { return workerMiningDataList_; }
    const std::vector<double>& GetWorkerMiningDataList() const { return workerMiningDataList_; }
    void ResetWorkerMiningDataList() { workerMiningDataList_.clear(); }

    double GetTotalWorkerMined() const { return totalWorkerMined_; }
    void UpdateTotalWorkerMined(double addAmount) { totalWorkerMined_ += addAmount; }
    void ResetTotalWorkerMined() { totalWorkerMined_ = 0; }

    void HireNewWorker() { workerMiningDataList_.push_back(0); }
    double GetWorkerReduction() const;
    void UpdateWorkerListPrice();

    // 0 for an id that is not hired: nothing was mined by it.
    double GetMinedAmount(int workerId) const;
    void UpdateMinedAmount(int workerId, double addAmount);

private:
    void WorkerListData();

    Game& game_;
    std::map<int, Worker> workerList_;
    double totalWorkerMined_ = 0;
    std::vector<double> workerMiningDataList_;
};

}  // namespace dv
