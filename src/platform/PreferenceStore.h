#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dv {

// A stored value is exactly one of the three kinds the save knows.
using PrefValue = std::variant<int, float, std::string>;
using PrefEntry = std::pair<std::string, PrefValue>;

// The save cannot be opened or written at all: no folder, no permission, disk full.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PrefKind { Int, Float, String };
PrefKind KindOf(const PrefValue& value);
const char* KindName(PrefKind kind);  // "int", "float", "string"
std::optional<PrefKind> KindFromName(const std::string& name);

// The persistent key-value save. Outside a transaction every Set and Delete is
// committed before it returns; Flush makes every earlier commit durable on disk.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, PrefValue value) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void Flush() = 0;
    // Moves what was committed into the save file itself without waiting for the disk,
    // so that little lives in a log only. The periodic save asks for it.
    virtual void Checkpoint() = 0;
    // Every entry, ordered by key.
    virtual std::vector<PrefEntry> All() const = 0;
    // Replaces the whole save in one step: all of it or nothing.
    virtual void ReplaceAll(const std::vector<PrefEntry>& entries) = 0;

    // Every Set, Delete and ReplaceAll inside `body` lands together or not at all, so a
    // player's action is never half saved. An exception from `body` undoes the save and
    // the values read back alike, then goes on to the caller. A transaction begun inside
    // another joins it: everything commits when the outermost one ends. Reads inside see
    // the transaction's own writes; a Flush or Checkpoint inside waits for the commit.
    void Transaction(const std::function<void()>& body);

    bool Has(const std::string& key) const { return Get(key).has_value(); }
    // A value of another kind than asked for reads as the default.
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }

protected:
    virtual void BeginTransaction() = 0;
    // Throws when the commit fails; the transaction is then rolled back by the caller.
    virtual void CommitTransaction() = 0;
    // Undoes the save and the values in memory; never throws.
    virtual void RollBackTransaction() noexcept = 0;
    bool InTransaction() const { return depth_ > 0; }
    // A Flush or Checkpoint inside a transaction calls these and returns when they answer true.
    bool DeferFlush() { return Defer(flushPending_); }
    bool DeferCheckpoint() { return Defer(checkpointPending_); }

private:
    bool Defer(bool& pending);
    void RunDeferred();

    int depth_ = 0;
    bool flushPending_ = false;
    bool checkpointPending_ = false;
};

}  // namespace dv
