#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/SqliteCalls.h"

namespace dv {

class SqliteSaveFile;

// The saved values: every one held in memory, so reads never touch the disk, and written
// through to the rows of the save's one table. Inside a transaction it keeps what each
// write replaced, for a rollback to put back.
class SqliteKeyValues {
public:
    explicit SqliteKeyValues(SqliteSaveFile& file) : file_(file) {}

    // On the open file: its statements, then its values.
    void Prepare();
    void Load();
    // Before the file closes.
    void Finalize();

    std::optional<PrefValue> Get(const std::string& key) const;
    const SavedValues& InMemory() const { return values_; }

    // Writes go to the file first and to memory only once the file has them, so a
    // refused write changes neither.
    void WriteRow(const std::string& key, const PrefValue& value);
    void DeleteRow(const std::string& key);
    void DeleteAllRows();
    void Hold(const std::string& key, PrefValue value) { values_[key] = std::move(value); }
    void Drop(const std::string& key) { values_.erase(key); }
    // Inside a transaction: everything leaves memory, kept for a rollback to put back.
    void DropAll();

    // Inside a transaction: keeps the value `key` had, for a rollback to put back.
    void RememberForUndo(const std::string& key);
    void Begin();
    void Commit();
    void RollBack() noexcept;
    // SQLite ends a transaction itself after some failures (a full disk, no memory);
    // a write after that would commit on its own, outside what the caller asked for.
    void ThrowIfTransactionLost() const;

    // A new file in place of a damaged one gets what was committed, in one step; with
    // `inTransaction` the open transaction goes on over it with what it has written.
    void RewriteFile(bool inTransaction);

private:
    // What the file held before the open transaction began: memory with its changes undone.
    SavedValues ValuesBeforeTransaction() const;
    void InsertRow(const std::string& key, const PrefValue& value);

    SqliteSaveFile& file_;
    Statement upsert_, update_, delete_, deleteAll_, begin_, commit_, rollback_;
    SavedValues values_;
    // What the open transaction changed, oldest first; nullopt for a key it added.
    std::vector<std::pair<std::string, std::optional<PrefValue>>> undo_;
};

}  // namespace dv
