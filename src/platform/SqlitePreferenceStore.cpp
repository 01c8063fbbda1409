#include "platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>

#include <fmt/format.h>
#include <fmt/std.h>

namespace dv {

namespace fs = std::filesystem;

namespace {

// Long enough to ride out a sqlite3 shell reading the file, short enough not to hang the game.
constexpr int kBusyTimeoutMs = 3000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), "
    "value NOT NULL)";

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// sqlite3_open_v2 hands out a connection even on failure, to carry the message.
Connection OpenConnection(const fs::path& file, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db{raw};
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

// Runs a statement of one text column and returns its first row ("" when none);
// sets `error` when the statement fails.
std::string QueryText(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return "";
    }
    std::string text;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0))
        text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return text;
}

struct Column {
    std::string name, type;
    bool notNull = false;
    int primaryKey = 0;
};

std::vector<Column> PrefsColumns(sqlite3* db, std::string& error) {
    std::vector<Column> columns;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return columns;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto text = [&](int i) {
            const unsigned char* t = sqlite3_column_text(stmt, i);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        columns.push_back({text(1), text(2), sqlite3_column_int(stmt, 3) != 0, sqlite3_column_int(stmt, 5)});
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return columns;
}

bool HasPrefsLayout(const std::vector<Column>& columns) {
    if (columns.size() != 3) return false;
    const Column& key = columns[0];
    const Column& kind = columns[1];
    const Column& value = columns[2];
    return key.name == "key" && key.type == "TEXT" && key.notNull && key.primaryKey == 1 &&
           kind.name == "kind" && kind.type == "TEXT" && kind.notNull && kind.primaryKey == 0 &&
           value.name == "value" && value.notNull && value.primaryKey == 0;
}

// Failures that say nothing about the file itself: it may be fine, so it is left alone.
bool IsOutsideTheFile(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_NOMEM: case SQLITE_CANTOPEN:
    case SQLITE_PERM: case SQLITE_READONLY: case SQLITE_FULL:
        return true;
    case SQLITE_IOERR:
        return code != SQLITE_IOERR_SHORT_READ;
    default:
        return false;
    }
}

void ThrowIfOutsideTheFile(sqlite3* db, const fs::path& file, const std::string& error) {
    if (IsOutsideTheFile(sqlite3_extended_errcode(db)))
        throw SaveError(fmt::format("Cannot read the save {}: {}", file, error));
}

// Why `file` cannot serve as a save, or "" when it can. Opened read-only so that a
// bad file is not touched, not even by a checkpoint on close.
std::string SaveProblem(const fs::path& file) {
    std::string error;
    Connection db = OpenConnection(file, SQLITE_OPEN_READONLY, error);
    if (!db) throw SaveError(fmt::format("Cannot open the save {}: {}", file, error));
    std::string check = QueryText(db.get(), "PRAGMA quick_check", error);
    if (!error.empty()) ThrowIfOutsideTheFile(db.get(), file, error);
    if (!error.empty()) return "it is not a save database: " + error;
    if (check != "ok") return "its integrity check failed: " + check;
    std::vector<Column> columns = PrefsColumns(db.get(), error);
    if (!error.empty()) ThrowIfOutsideTheFile(db.get(), file, error);
    if (!HasPrefsLayout(columns)) return "it does not hold the table of saved values";
    return "";
}

// The write-ahead log belongs to the file it was written for: replayed into a
// restored backup it would corrupt it, so it travels with the file set aside.
void MoveAside(const fs::path& file, const fs::path& aside) {
    fs::rename(file, aside);
    std::error_code ignored;
    if (fs::exists(fs::path(file.string() + "-wal")))
        fs::rename(file.string() + "-wal", aside.string() + "-wal", ignored);
    fs::remove(file.string() + "-shm", ignored);
}

bool CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return false;
    int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE;
}

// Copied beside the save and renamed into place, so a failed copy never looks like a save.
void RestoreBackup(const fs::path& backup, const fs::path& save) {
    fs::path partial = save.string() + ".restoring";
    std::string error;
    {
        Connection from = OpenConnection(backup, SQLITE_OPEN_READONLY, error);
        Connection to = from ? OpenConnection(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error) : nullptr;
        if (to && !CopyDatabase(from.get(), to.get())) error = sqlite3_errmsg(to.get());
    }
    if (!error.empty()) throw SaveError(fmt::format("Cannot restore the backup {}: {}", backup, error));
    fs::rename(partial, save);
}

std::optional<PrefValue> RowValue(sqlite3_stmt* stmt) {
    const unsigned char* kindText = sqlite3_column_text(stmt, 1);
    std::optional<PrefKind> kind = KindFromName(kindText ? reinterpret_cast<const char*>(kindText) : "");
    if (!kind) return std::nullopt;
    int type = sqlite3_column_type(stmt, 2);
    switch (*kind) {
    case PrefKind::Int: {
        if (type != SQLITE_INTEGER) return std::nullopt;
        sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    case PrefKind::Float: {
        if (type != SQLITE_FLOAT) return std::nullopt;
        float v = static_cast<float>(sqlite3_column_double(stmt, 2));
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    case PrefKind::String: {
        if (type != SQLITE_TEXT) return std::nullopt;
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
    }
    }
    return std::nullopt;
}

bool IsStorable(const PrefValue& value) {
    const float* f = std::get_if<float>(&value);
    return !f || std::isfinite(*f);
}

}  // namespace

void SqlitePreferenceStore::LockCloser::operator()(int* fd) const {
    close(*fd);
    delete fd;
}

void SqlitePreferenceStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SqlitePreferenceStore::SqlitePreferenceStore(const SaveLocation& location) : location_(location) {
    std::error_code error;
    fs::create_directories(location_.DataDir(), error);
    if (error)
        throw SaveError(fmt::format("Cannot create the save folder {}: {}", location_.DataDir(), error.message()));
    TakeLock();
    try {
        RecoverUnusableSave();
    } catch (const fs::filesystem_error& e) {
        throw SaveError(fmt::format("Cannot set the unusable save aside: {}", e.what()));
    }
    OpenDatabase();
    PrepareStatements();
    LoadValues();
    WriteBackup();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::TakeLock() {
    fs::path file = location_.LockFile();
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw SaveError(fmt::format("Cannot open the lock file {}: {}", file, std::strerror(errno)));
    lock_.reset(new int(fd));
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK)
        throw SaveInUseError(fmt::format(
            "The save in {} is in use by another running game. Close that game first.", location_.DataDir()));
    throw SaveError(fmt::format("Cannot lock the save {}: {}", file, std::strerror(errno)));
}

void SqlitePreferenceStore::RecoverUnusableSave() {
    fs::path save = location_.SaveFile();
    if (!fs::exists(save)) {
        RestoreMissingSave();
        return;
    }
    std::string problem = SaveProblem(save);
    if (problem.empty()) return;

    // The backup is judged first: should that fail, the save has not moved yet.
    fs::path backup = location_.BackupFile();
    bool backupUsable = fs::exists(backup) && SaveProblem(backup).empty();
    report_.setAsideAs = SaveLocation::BrokenName(save);
    MoveAside(save, report_.setAsideAs);
    std::string then;
    if (backupUsable) {
        RestoreBackup(backup, save);
        report_.outcome = SaveOpenReport::Outcome::RestoredFromBackup;
        then = "the last good backup was restored";
    } else {
        if (fs::exists(backup)) MoveAside(backup, SaveLocation::BrokenName(backup));
        report_.outcome = SaveOpenReport::Outcome::StartedFresh;
        then = "there is no usable backup, so a new save was started";
    }
    report_.message = fmt::format("The save {} could not be used ({}). It was set aside as {} and {}.", save,
                                  problem, report_.setAsideAs, then);
    std::cerr << "digvault: " << report_.message << "\n";
}

// A save that vanished while its backup is still there was lost, not wished away:
// the player gets the backup back rather than a new game.
void SqlitePreferenceStore::RestoreMissingSave() {
    fs::path save = location_.SaveFile();
    fs::path backup = location_.BackupFile();
    if (!fs::exists(backup) || !SaveProblem(backup).empty()) {
        report_.outcome = SaveOpenReport::Outcome::Created;
        return;
    }
    // A log left behind by the lost file must not be replayed into the backup.
    std::error_code ignored;
    if (fs::exists(save.string() + "-wal"))
        fs::rename(save.string() + "-wal", SaveLocation::BrokenName(save).string() + "-wal", ignored);
    fs::remove(save.string() + "-shm", ignored);
    RestoreBackup(backup, save);
    report_.outcome = SaveOpenReport::Outcome::RestoredFromBackup;
    report_.message = fmt::format("The save {} was missing, so the last good backup was restored.", save);
    std::cerr << "digvault: " << report_.message << "\n";
}

void SqlitePreferenceStore::OpenDatabase() {
    std::string error;
    db_.reset(OpenConnection(location_.SaveFile(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error).release());
    if (!db_) throw SaveError(fmt::format("Cannot open the save {}: {}", location_.SaveFile(), error));
    std::string mode = QueryText(db_.get(), "PRAGMA journal_mode=WAL", error);
    if (error.empty() && mode != "wal") error = "the write-ahead log is not available";
    if (error.empty()) QueryText(db_.get(), "PRAGMA synchronous=NORMAL", error);
    if (error.empty()) QueryText(db_.get(), kCreateTable, error);
    if (!error.empty()) throw SaveError(fmt::format("Cannot prepare the save {}: {}", location_.SaveFile(), error));
}

SqlitePreferenceStore::Stmt SqlitePreferenceStore::Prepare(const char* sql) const {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        throw SaveError(fmt::format("Cannot prepare a statement on the save: {}", sqlite3_errmsg(db_.get())));
    return Stmt{stmt};
}

void SqlitePreferenceStore::PrepareStatements() {
    upsert_ = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    // A value that keeps its kind is changed in place: the row and the key's index entry
    // stay where they are, so a commit writes the fewest pages.
    update_ = Prepare("UPDATE prefs SET value = ?2 WHERE key = ?1");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
}

void SqlitePreferenceStore::LoadValues() {
    Stmt select = Prepare("SELECT key, kind, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::optional<PrefValue> value = RowValue(select.get());
        if (key && value) values_[key] = std::move(*value);
    }
    if (rc != SQLITE_DONE)
        throw SaveError(fmt::format("Cannot read the save {}: {}", location_.SaveFile(), sqlite3_errmsg(db_.get())));
}

// Written beside the save and renamed over the old backup, so a crash while
// copying never costs the last good one.
void SqlitePreferenceStore::WriteBackup() const {
    fs::path backup = location_.BackupFile();
    fs::path partial = backup.string() + ".partial";
    std::error_code error;
    fs::remove(partial, error);
    std::string problem = CopyTo(partial);
    if (problem.empty()) fs::rename(partial, backup, error);
    if (problem.empty() && error) problem = error.message();
    if (!problem.empty())
        std::cerr << fmt::format("digvault: could not back up the save to {}: {}\n", backup, problem);
}

// A self-contained copy (no write-ahead log) at `file`; returns what went wrong, or "".
std::string SqlitePreferenceStore::CopyTo(const fs::path& file) const {
    std::string error;
    Connection copy = OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!copy) return error;
    if (!CopyDatabase(db_.get(), copy.get())) return sqlite3_errmsg(copy.get());
    QueryText(copy.get(), "PRAGMA journal_mode=DELETE", error);
    return error;
}

void SqlitePreferenceStore::Run(const Stmt& stmt, const char* what) {
    int rc = sqlite3_step(stmt.get());
    sqlite3_reset(stmt.get());
    sqlite3_clear_bindings(stmt.get());
    if (rc != SQLITE_DONE)
        throw SaveError(fmt::format("Cannot {} in the save {}: {}", what, location_.SaveFile(), sqlite3_errstr(rc)));
}

void SqlitePreferenceStore::BindValue(sqlite3_stmt* stmt, int index, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(stmt, index, *i);
    if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(stmt, index, *f);
    if (const std::string* t = std::get_if<std::string>(&value))
        sqlite3_bind_text(stmt, index, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
}

void SqlitePreferenceStore::WriteRow(const std::string& key, const PrefValue& value) {
    auto old = values_.find(key);
    if (old != values_.end() && old->second.index() == value.index()) {
        sqlite3_bind_text(update_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        BindValue(update_.get(), 2, value);
        Run(update_, "save a value");
        if (sqlite3_changes(db_.get()) == 1) return;
    }
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 2, KindName(KindOf(value)), -1, SQLITE_STATIC);
    BindValue(s, 3, value);
    Run(upsert_, "save a value");
}

std::optional<PrefValue> SqlitePreferenceStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferenceStore::Set(const std::string& key, PrefValue value) {
    if (!IsStorable(value)) {
        std::cerr << "digvault: not saving \"" << key << "\": a float that is not a finite number\n";
        return;
    }
    WriteEntry(key, std::move(value));
}

void SqlitePreferenceStore::WriteEntry(const std::string& key, PrefValue value) {
    RememberForUndo(key);
    WriteRow(key, value);
    values_[key] = std::move(value);
}

void SqlitePreferenceStore::Delete(const std::string& key) {
    RememberForUndo(key);
    sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(delete_, "delete a value");
    values_.erase(key);
}

void SqlitePreferenceStore::Flush() {
    if (DeferFlush()) return;
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK)
        std::cerr << fmt::format("digvault: could not write the save {} through to disk: {}\n",
                                 location_.SaveFile(), sqlite3_errstr(rc));
}

std::vector<PrefEntry> SqlitePreferenceStore::All() const {
    return {values_.begin(), values_.end()};
}

void SqlitePreferenceStore::ReplaceAll(const std::vector<PrefEntry>& entries) {
    Transaction([&] {
        ThrowIfTransactionLost();
        Run(deleteAll_, "clear the save");
        for (const auto& [key, value] : values_) undo_.emplace_back(key, value);
        values_.clear();
        for (const auto& [key, value] : entries)
            if (IsStorable(value)) WriteEntry(key, value);
    });
}

void SqlitePreferenceStore::RememberForUndo(const std::string& key) {
    if (!InTransaction()) return;
    ThrowIfTransactionLost();
    auto it = values_.find(key);
    undo_.emplace_back(key, it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
}

void SqlitePreferenceStore::BeginTransaction() {
    Run(begin_, "start a change");
}

// SQLite ends a transaction itself after some failures (a full disk, no memory);
// a write after that would commit on its own, outside what the caller asked for.
void SqlitePreferenceStore::ThrowIfTransactionLost() const {
    if (sqlite3_get_autocommit(db_.get()))
        throw SaveError(fmt::format("The save {} gave up the change under way", location_.SaveFile()));
}

void SqlitePreferenceStore::CommitTransaction() {
    ThrowIfTransactionLost();
    Run(commit_, "finish a change");
    undo_.clear();
}

void SqlitePreferenceStore::RollBackTransaction() noexcept {
    if (!sqlite3_get_autocommit(db_.get())) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        if (it->second)
            values_[it->first] = std::move(*it->second);
        else
            values_.erase(it->first);
    }
    undo_.clear();
}

}  // namespace dv
