/*
 * Answers reads and writes straight from a sorted map, so All lists entries in key order without
 * sorting, while flushes and checkpoints only raise counters.
 */
#include "platform/MemoryPreferenceStore.h"

namespace dv {

std::optional<PrefValue> MemoryPreferenceStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::Set(const std::string& key, PrefValue value) { values_[key] = std::move(value); }

void MemoryPreferenceStore::Delete(const std::string& key) { values_.erase(key); }

void MemoryPreferenceStore::Flush() {
    // Inside a transaction the request is only noted; the count rises once after the commit,
    // however often it was asked.
    if (!DeferFlush()) ++flushCount_;
}

void MemoryPreferenceStore::Checkpoint() {
    if (!DeferCheckpoint()) ++checkpointCount_;
}

std::vector<PrefEntry> MemoryPreferenceStore::All() const { return {values_.begin(), values_.end()}; }

void MemoryPreferenceStore::ReplaceAll(const std::vector<PrefEntry>& entries) {
    values_ = {entries.begin(), entries.end()};
}

}  // namespace dv
