#pragma once

#include <map>

#include "platform/PreferenceStore.h"

namespace dv {

// The save for tests: the same rules as the file, kept in memory.
class MemoryPreferenceStore : public PreferenceStore {
public:
    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    void Delete(const std::string& key) override;
    void Flush() override { ++flushCount_; }
    std::vector<PrefEntry> All() const override;
    void ReplaceAll(const std::vector<PrefEntry>& entries) override;

    int FlushCount() const { return flushCount_; }

private:
    std::map<std::string, PrefValue> values_;
    int flushCount_ = 0;
};

}  // namespace dv
