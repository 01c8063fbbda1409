/*
 * Maps value kinds to names and back, reads typed values with a fallback, and runs transactions
 * over the hooks a concrete store supplies. Nested calls only raise a depth counter; the outermost
 * one begins and commits or rolls back. Flushes and checkpoints requested meanwhile are kept as
 * flags and run after the commit.
 */
#include "platform/PreferenceStore.h"

#include <utility>

namespace dv {

// The cast relies on PrefKind listing its kinds in the variant's order: a float has index 1, which
// is PrefKind::Float.
PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

const char* KindName(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int: return "int";
        case PrefKind::Float: return "float";
        case PrefKind::String: return "string";
    }
    return "string";
}

std::optional<PrefKind> KindFromName(const std::string& name) {
    if (name == "int") return PrefKind::Int;
    if (name == "float") return PrefKind::Float;
    if (name == "string") return PrefKind::String;
    return std::nullopt;
}

namespace {
template <typename T>
T GetAs(const PreferenceStore& store, const std::string& key, const T& defaultValue) {
    auto value = store.Get(key);
    if (!value) return defaultValue;
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    return defaultValue;
}
}  // namespace

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const { return GetAs(*this, key, defaultValue); }

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return GetAs(*this, key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return GetAs(*this, key, defaultValue);
}

void PreferenceStore::Transaction(const std::function<void()>& body) {
    if (InTransaction()) {
        // The destructor lowers the depth even when body throws, so an outer body that catches the
        // exception still runs at its own depth.
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{++depth_};
        body();
        return;
    }
    BeginTransaction();
    depth_ = 1;
    try {
        body();
        CommitTransaction();
    } catch (...) {
        depth_ = 0;
        flushPending_ = checkpointPending_ = false;
        RollBackTransaction();
        throw;
    }
    // The depth must be zero first, or the Flush run here would defer itself again.
    depth_ = 0;
    RunDeferred();
}

bool PreferenceStore::Defer(bool& pending) {
    if (!InTransaction()) return false;
    pending = true;
    return true;
}

// A flush writes everything through, the checkpoint's share included.
void PreferenceStore::RunDeferred() {
    const bool flush = std::exchange(flushPending_, false);
    const bool checkpoint = std::exchange(checkpointPending_, false);
    if (flush) {
        Flush();
    } else if (checkpoint) {
        Checkpoint();
    }
}

}  // namespace dv
