/*
 * Keeps a map of the saved values in step with the rows of the prefs table. For a change inside a
 * transaction the store calls RememberForUndo, then the row write, then Hold or Drop, so memory
 * follows the file. Commit forgets the undo list, while RollBack plays it backwards into memory.
 * Prepare must run on the open file before any write, and Finalize before the file closes.
 * RewriteFile fills a replacement file from the map and the undo list.
 */
#include "platform/SqliteKeyValues.h"

#include <sqlite3.h>

#include <set>

#include <fmt/format.h>
#include <fmt/std.h>

#include "platform/SqliteSaveFile.h"

namespace dv {

namespace {

// The variant holds one alternative, so one of the tests binds. SQLITE_STATIC makes SQLite keep
// the pointer without copying, so the text must outlive the run of the statement; the same holds
// for BindKey.
void BindValue(sqlite3_stmt* stmt, int index, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(stmt, index, *i);
    if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(stmt, index, *f);
    if (const std::string* t = std::get_if<std::string>(&value))
        sqlite3_bind_text(stmt, index, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

void SqliteKeyValues::Prepare() {
    upsert_ = file_.Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    // A value that keeps its kind is changed in place: the row and the key's index entry
    // stay where they are, so a commit writes the fewest pages.
    update_ = file_.Prepare("UPDATE prefs SET value = ?2 WHERE key = ?1");
    delete_ = file_.Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = file_.Prepare("DELETE FROM prefs");
    // IMMEDIATE takes the write lock at the start, so contention shows up here and not at a later
    // write.
    begin_ = file_.Prepare("BEGIN IMMEDIATE");
    commit_ = file_.Prepare("COMMIT");
    rollback_ = file_.Prepare("ROLLBACK");
}

void SqliteKeyValues::Load() {
    // ReadRows only adds entries, so values from an earlier load have to go first.
    values_.clear();
    if (ReadRows(file_.Db(), values_) != SQLITE_OK) file_.Throw("Cannot read the save");
}

void SqliteKeyValues::Finalize() {
    // This reset is the smart pointer's and finalizes the statement. One left alive would keep the
    // connection open after sqlite3_close_v2.
    for (Statement* stmt : {&upsert_, &update_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) stmt->reset();
}

std::optional<PrefValue> SqliteKeyValues::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqliteKeyValues::WriteRow(const std::string& key, const PrefValue& value) {
    auto old = values_.find(key);
    // The update leaves the kind column alone, so it serves only when the kind stays: 5 to 7 is an
    // update, 5 to a string needs the full insert.
    if (old != values_.end() && old->second.index() == value.index()) {
        BindKey(update_.get(), key);
        BindValue(update_.get(), 2, value);
        file_.Run(update_, "save a value");
        // No changed row means the file lacks a key that memory has, and the insert below adds it.
        if (sqlite3_changes(file_.Db()) == 1) return;
    }
    InsertRow(key, value);
}

void SqliteKeyValues::InsertRow(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = upsert_.get();
    BindKey(s, key);
    sqlite3_bind_text(s, 2, KindName(KindOf(value)), -1, SQLITE_STATIC);
    BindValue(s, 3, value);
    file_.Run(upsert_, "save a value");
}

void SqliteKeyValues::DeleteRow(const std::string& key) {
    BindKey(delete_.get(), key);
    file_.Run(delete_, "delete a value");
}

void SqliteKeyValues::DeleteAllRows() { file_.Run(deleteAll_, "clear the save"); }

void SqliteKeyValues::DropAll() {
    for (const auto& [key, value] : values_) undo_.emplace_back(key, value);
    values_.clear();
}

void SqliteKeyValues::RememberForUndo(const std::string& key) {
    ThrowIfTransactionLost();
    auto it = values_.find(key);
    undo_.emplace_back(key, it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
}

void SqliteKeyValues::Begin() { file_.Run(begin_, "start a change"); }

void SqliteKeyValues::Commit() {
    // The undo list is cleared only after the commit has run. If Run throws, RollBack and
    // RewriteFile still need it.
    file_.Run(commit_, "finish a change");
    undo_.clear();
}

void SqliteKeyValues::RollBack() noexcept {
    // With autocommit on, no transaction is open and ROLLBACK would fail, but memory still has to
    // be undone. The plain step ignores its result, as this method must not throw.
    if (file_.Db() && !sqlite3_get_autocommit(file_.Db())) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    // Newest first, because a key may occur more than once. If 1 became 2 and then 3, the list
    // holds 1, 2; going backwards ends at 1, going forwards would end at 2.
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        if (it->second)
            values_[it->first] = std::move(*it->second);
        else
            values_.erase(it->first);
    }
    undo_.clear();
}

void SqliteKeyValues::ThrowIfTransactionLost() const {
    if (sqlite3_get_autocommit(file_.Db()))
        throw SaveError(fmt::format("The save {} gave up the change under way", file_.Location().SaveFile()));
}

void SqliteKeyValues::RewriteFile(bool inTransaction) {
    // The committed values go in as a transaction of their own, so a later rollback returns the
    // file to them and not to the backup's rows.
    const SavedValues committed = ValuesBeforeTransaction();
    file_.Run(begin_, "start writing the save again");
    file_.Run(deleteAll_, "clear the restored backup");
    for (const auto& [key, value] : committed) InsertRow(key, value);
    file_.Run(commit_, "finish writing the save again");
    if (!inTransaction) return;
    file_.Run(begin_, "start a change");
    // Each key needs only its current value. If a went from 1 to 3 and b was deleted, the first
    // part wrote the old a and b, and this one writes 3 and deletes b. A key whose write is being
    // retried still has its old value here, since Hold comes after the write.
    std::set<std::string> touched;
    for (const auto& entry : undo_) touched.insert(entry.first);
    for (const std::string& key : touched) {
        auto now = values_.find(key);
        if (now == values_.end())
            DeleteRow(key);
        else
            InsertRow(key, now->second);
    }
}

SavedValues SqliteKeyValues::ValuesBeforeTransaction() const {
    // Works on a copy and leaves undo_ whole, because the open transaction goes on using both.
    SavedValues values = values_;
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        if (it->second)
            values[it->first] = *it->second;
        else
            values.erase(it->first);
    }
    return values;
}

}  // namespace dv
