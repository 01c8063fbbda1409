#pragma once

#include <vector>

namespace dv {

// A part of the run that lives in memory between saves (the held coins, the crystal
// progress). It registers with the store, which has it write itself at every save of the
// game and forget the run when the store resets it.
class RunMemory {
public:
    virtual ~RunMemory() = default;
    virtual void SaveRunMemory() = 0;
    virtual void ResetRunMemory() = 0;
};

// The worker catalogue's in-memory tallies, which are also the record of who is hired:
// the store counts the workers and saves the tallies through this.
class WorkerTallies {
public:
    virtual ~WorkerTallies() = default;
    virtual const std::vector<double>& GetWorkerMiningDataList() const = 0;
    virtual double GetTotalWorkerMined() const = 0;
    virtual void ResetWorkerMiningDataList() = 0;
    virtual void ResetTotalWorkerMined() = 0;
};

}  // namespace dv
