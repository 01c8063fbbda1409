#pragma once

#include <map>
#include <utility>

#include "platform/PreferenceStore.h"

namespace dv {

// The save for tests: the same rules as the file, kept in memory.
class MemoryPreferenceStore : public PreferenceStore {
public:
    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    void Delete(const std::string& key) override;
    void Flush() override;
    void Checkpoint() override;
    std::vector<PrefEntry> All() const override;
    void ReplaceAll(const std::vector<PrefEntry>& entries) override;

    int FlushCount() const { return flushCount_; }
    int CheckpointCount() const { return checkpointCount_; }

protected:
    void BeginTransaction() override { before_ = values_; }
    void CommitTransaction() override { before_.clear(); }
    void RollBackTransaction() noexcept override { values_ = std::move(before_); }

private:
    std::map<std::string, PrefValue> values_;
    // Tests keep small saves, so a copy taken at the start is the simplest undo.
    std::map<std::string, PrefValue> before_;
    int flushCount_ = 0;
    int checkpointCount_ = 0;
};

}  // namespace dv
