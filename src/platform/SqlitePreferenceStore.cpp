#include "platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <iostream>
#include <set>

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

constexpr const char* kInUse = "The save in {} is in use by another running game. Close that game first.";

// SQLite found the file itself broken. Every such error sets the save aside; it is never
// shown to a caller as long as a rebuild can mend it.
class SaveDamage : public SaveError {
public:
    using SaveError::SaveError;
};

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

bool IsDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// SQLite says "disk I/O error" for a full disk met outside its own writes (a new log,
// a sync): the system's error number tells which it was.
bool IsDiskFull(sqlite3* db, int code) {
    const int system = db ? sqlite3_system_errno(db) : 0;
    return (code & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT;
}

// The system's words, but a full disk is called that, as the player would say it.
std::string SystemReason(int error) {
    return error == ENOSPC || error == EDQUOT ? "the disk is full" : std::strerror(error);
}

std::string Reason(sqlite3* db, int code) {
    if (IsDiskFull(db, code)) return "the disk is full";
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// The error of the connection's last failure, of the kind that tells the caller what to do.
[[noreturn]] void ThrowFailure(sqlite3* db, int code, const SaveLocation& location, const std::string& what) {
    if (IsBusy(code)) throw SaveInUseError(fmt::format(kInUse, location.DataDir()));
    const std::string message = fmt::format("{} {}: {}", what, location.SaveFile(), Reason(db, code));
    if (IsDamage(code)) throw SaveDamage(message);
    throw SaveError(message);
}

// sqlite3_open_v2 hands out a connection even on failure, to carry the message.
Connection OpenConnection(const fs::path& file, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db{raw};
    if (rc != SQLITE_OK) {
        error = Reason(raw, rc);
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
        error = Reason(db, sqlite3_extended_errcode(db));
        return "";
    }
    std::string text;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0))
        text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    else if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        error = Reason(db, sqlite3_extended_errcode(db));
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

// Every row whose value is of its kind, keys whole: a key is not cut at a NUL, so
// "money\0" stays a key of its own and never reads as "money". Returns SQLite's code.
int ReadRows(sqlite3* db, std::map<std::string, PrefValue>& values) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) return sqlite3_extended_errcode(db);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::optional<PrefValue> value = RowValue(select);
        if (key && value) values[std::string(key, static_cast<size_t>(sqlite3_column_bytes(select, 0)))] = *value;
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
}

// Why the values cannot serve the game, or "".
std::string ValuesProblem(const std::map<std::string, PrefValue>& values, const SavedValueCheck& check) {
    if (!check) return "";
    const std::string problem = check({values.begin(), values.end()});
    return problem.empty() ? "" : "a saved value does not read: " + problem;
}

void ThrowIfOutsideTheFile(sqlite3* db, const fs::path& file, const std::string& error) {
    const int code = sqlite3_extended_errcode(db);
    if (IsBusy(code)) throw SaveInUseError(fmt::format(kInUse, file.parent_path()));
    const bool outside = (code & 0xff) == SQLITE_NOMEM || (code & 0xff) == SQLITE_CANTOPEN ||
                         (code & 0xff) == SQLITE_PERM || (code & 0xff) == SQLITE_READONLY ||
                         IsDiskFull(db, code) ||
                         ((code & 0xff) == SQLITE_IOERR && code != SQLITE_IOERR_SHORT_READ);
    if (outside) throw SaveError(fmt::format("Cannot read the save {}: {}", file, error));
}

// Why `file` cannot serve as a save, or "" when it can: SQLite's full integrity check
// (the quick one misses an index that disagrees with its table, such as a key changed
// by one byte), the table of saved values and the game's own check of the values.
// Nothing is written, not even a checkpoint on close, so a bad file is not touched. The
// lock is exclusive like the game's own, so the log's index stays in memory (a
// read-only connection would leave a shared-memory file behind) and a game that holds
// the save is found out.
std::string SaveProblem(const fs::path& file, const SavedValueCheck& check) {
    std::string error;
    Connection db = OpenConnection(file, SQLITE_OPEN_READWRITE, error);
    if (!db) throw SaveError(fmt::format("Cannot open the save {}: {}", file, error));
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    QueryText(db.get(), "PRAGMA locking_mode=EXCLUSIVE", error);
    std::string result = error.empty() ? QueryText(db.get(), "PRAGMA integrity_check", error) : "";
    if (!error.empty()) ThrowIfOutsideTheFile(db.get(), file, error);
    if (!error.empty()) return "it is not a save database: " + error;
    if (result != "ok") return "its integrity check failed: " + result;
    std::vector<Column> columns = PrefsColumns(db.get(), error);
    if (!error.empty()) ThrowIfOutsideTheFile(db.get(), file, error);
    if (!HasPrefsLayout(columns)) return "it does not hold the table of saved values";
    std::map<std::string, PrefValue> values;
    if (ReadRows(db.get(), values) != SQLITE_OK) {
        ThrowIfOutsideTheFile(db.get(), file, sqlite3_errmsg(db.get()));
        return std::string("its values cannot be read: ") + sqlite3_errmsg(db.get());
    }
    return ValuesProblem(values, check);
}

// A save file of no bytes with no log beside it holds nothing: what a first start on a
// full disk leaves. (With a log it may hold everything: the log is checked with it.)
bool HoldsNothing(const fs::path& save) {
    std::error_code error;
    if (!fs::exists(save, error)) return true;
    if (fs::file_size(save, error) != 0 || error) return false;
    const fs::path log = save.string() + "-wal";
    return !fs::exists(log, error) || fs::file_size(log, error) == 0;
}

// The write-ahead log belongs to the file it was written for: replayed into a
// restored backup it would corrupt it, so it travels with the file set aside.
// An empty log (what the check's own connection opens) holds nothing to keep.
void MoveAside(const fs::path& file, const fs::path& aside) {
    fs::rename(file, aside);
    std::error_code ignored;
    const fs::path log = file.string() + "-wal";
    if (fs::exists(log) && fs::file_size(log, ignored) == 0) fs::remove(log, ignored);
    if (fs::exists(log)) fs::rename(log, aside.string() + "-wal", ignored);
    fs::remove(file.string() + "-shm", ignored);
}

bool CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return false;
    int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE;
}

// Copied beside the save and renamed into place, so a failed copy never looks like a
// save; the partial copy is removed, so none lies about either.
void RestoreBackup(const fs::path& backup, const fs::path& save) {
    fs::path partial = save.string() + ".restoring";
    std::string error;
    {
        Connection from = OpenConnection(backup, SQLITE_OPEN_READONLY, error);
        Connection to = from ? OpenConnection(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error) : nullptr;
        if (to && !CopyDatabase(from.get(), to.get())) error = Reason(to.get(), sqlite3_extended_errcode(to.get()));
    }
    if (!error.empty()) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        fs::remove(partial.string() + "-journal", ignored);
        throw SaveError(fmt::format("Cannot restore the backup {}: {}", backup, error));
    }
    fs::rename(partial, save);
}

std::optional<DateTime> LocalWriteTime(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(fs::file_time_type::clock::to_sys(written));
    std::tm local{};
    localtime_r(&seconds, &local);
    using namespace std::chrono;
    const year_month_day day{year{local.tm_year + 1900}, month(static_cast<unsigned>(local.tm_mon + 1)),
                             std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return DateTime{local_days{day} + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec}};
}

bool IsStorable(const PrefValue& value) {
    const float* f = std::get_if<float>(&value);
    return !f || std::isfinite(*f);
}

}  // namespace

void SqlitePreferenceStore::LockCloser::operator()(const int* fd) const {
    close(*fd);
    delete fd;
}

void SqlitePreferenceStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SqlitePreferenceStore::SqlitePreferenceStore(const SaveLocation& location, SavedValueCheck checkValues)
    : location_(location), checkValues_(std::move(checkValues)) {
    std::error_code error;
    fs::create_directories(location_.DataDir(), error);
    if (error)
        throw SaveError(fmt::format("Cannot create the save folder {}: {}", location_.DataDir(), SystemReason(error.value())));
    TakeLock();
    try {
        Open();
    } catch (const fs::filesystem_error& e) {
        throw SaveError(fmt::format("Cannot set the unusable save aside: {}", e.what()));
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    CloseDatabase(false);
}

// The lock file keeps a second game out while this one checks and mends the save; the
// database's own exclusive lock, taken at its first read, keeps it out for good after
// that, even when someone removes the lock file.
void SqlitePreferenceStore::TakeLock() {
    fs::path file = location_.LockFile();
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw SaveError(fmt::format("Cannot open the lock file {}: {}", file, SystemReason(errno)));
    lock_.reset(new int(fd));
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw SaveInUseError(fmt::format(kInUse, location_.DataDir()));
    throw SaveError(fmt::format("Cannot lock the save {}: {}", file, std::strerror(errno)));
}

void SqlitePreferenceStore::Open() {
    // A copy cut short by a crash is no backup and no save.
    std::error_code ignored;
    fs::remove(location_.SaveFile().string() + ".restoring", ignored);
    fs::remove(location_.BackupFile().string() + ".partial", ignored);
    RecoverUnusableSave();
    try {
        OpenAndLoad();
    } catch (const SaveDamage& e) {
        // Damage the checks did not see, met while reading: set aside once, like any other.
        CloseDatabase(true);
        SetAsideAndRestore(e.what(), SaveOpenReport::Outcome::StartedFresh);
        OpenAndLoad();
    }
}

void SqlitePreferenceStore::OpenAndLoad() {
    OpenDatabase();
    PrepareStatements();
    LoadValues();
}

void SqlitePreferenceStore::RecoverUnusableSave() {
    fs::path save = location_.SaveFile();
    if (HoldsNothing(save)) {
        RestoreMissingSave();
        return;
    }
    std::string problem = SaveProblem(save, checkValues_);
    if (problem.empty()) return;
    SetAsideAndRestore(problem, SaveOpenReport::Outcome::StartedFresh);
}

// A save that vanished while a backup is still there was lost, not wished away:
// the player gets the backup back rather than a new game.
void SqlitePreferenceStore::RestoreMissingSave() {
    fs::path save = location_.SaveFile();
    std::error_code ignored;
    fs::remove(save, ignored);
    // A log left behind by the lost file must not be replayed into a backup or a new save.
    if (fs::exists(save.string() + "-wal"))
        fs::rename(save.string() + "-wal", SaveLocation::BrokenName(save).string() + "-wal", ignored);
    fs::remove(save.string() + "-shm", ignored);
    std::optional<fs::path> backup = NewestGoodBackup();
    if (!backup) {
        report_.outcome = SaveOpenReport::Outcome::Created;
        return;
    }
    RestoreFrom(*backup);
    Tell(fmt::format("The save {} was missing, so the backup {} was restored.", save, *backup));
}

// The backups are judged first: should that fail, the save has not moved yet.
void SqlitePreferenceStore::SetAsideAndRestore(const std::string& problem, SaveOpenReport::Outcome withoutBackup) {
    fs::path save = location_.SaveFile();
    std::optional<fs::path> backup = NewestGoodBackup();
    report_.setAsideAs = SaveLocation::BrokenName(save);
    MoveAside(save, report_.setAsideAs);
    std::string then = "there is no usable backup, so a new save was started";
    report_.outcome = withoutBackup;
    report_.restoredFrom.clear();
    report_.backupTime.reset();
    if (backup) {
        RestoreFrom(*backup);
        then = fmt::format("the backup {} was restored", *backup);
    }
    Tell(fmt::format("The save {} could not be used ({}). It was set aside as {} and {}.", save, problem,
                     report_.setAsideAs, then));
}

void SqlitePreferenceStore::RestoreFrom(const fs::path& backup) {
    RestoreBackup(backup, location_.SaveFile());
    report_.outcome = SaveOpenReport::Outcome::RestoredFromBackup;
    report_.restoredFrom = backup;
    report_.backupTime = LocalWriteTime(backup);
}

void SqlitePreferenceStore::Tell(std::string message) {
    report_.message = std::move(message);
    ++report_.notices;
    std::cerr << "digvault: " << report_.message << "\n";
}

// A backup that fails its check is set aside too, so it is not tried again.
std::optional<fs::path> SqlitePreferenceStore::NewestGoodBackup() const {
    for (const fs::path& backup : location_.BackupsNewestFirst()) {
        if (SaveProblem(backup, checkValues_).empty()) return backup;
        MoveAside(backup, SaveLocation::BrokenName(backup));
    }
    return std::nullopt;
}

// Exclusive locking before the first read: SQLite then takes the database's lock for
// good and keeps the log's index in memory, with no shared-memory file to get round it.
void SqlitePreferenceStore::OpenDatabase() {
    std::string error;
    db_.reset(OpenConnection(location_.SaveFile(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error).release());
    if (!db_) throw SaveError(fmt::format("Cannot open the save {}: {}", location_.SaveFile(), error));
    QueryText(db_.get(), "PRAGMA locking_mode=EXCLUSIVE", error);
    const std::string mode = error.empty() ? QueryText(db_.get(), "PRAGMA journal_mode=WAL", error) : "";
    if (error.empty()) QueryText(db_.get(), "PRAGMA synchronous=NORMAL", error);
    // The log starts from nothing after each checkpoint: it stays as short on disk as in
    // time, and a full disk is met by the next write rather than hidden by reused space.
    if (error.empty()) QueryText(db_.get(), "PRAGMA journal_size_limit=0", error);
    if (error.empty()) QueryText(db_.get(), kCreateTable, error);
    if (!error.empty()) Throw("Cannot prepare the save");
    if (mode != "wal")
        throw SaveError(
            fmt::format("Cannot prepare the save {}: the write-ahead log is not available", location_.SaveFile()));
}

// A damaged file is closed without a checkpoint: its log goes aside with it as it is.
void SqlitePreferenceStore::CloseDatabase(bool damaged) {
    upsert_.reset();
    update_.reset();
    delete_.reset();
    deleteAll_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    if (db_ && damaged) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db_.reset();
}

SqlitePreferenceStore::Stmt SqlitePreferenceStore::Prepare(const char* sql) const {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        Throw("Cannot prepare a statement on the save");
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
    values_.clear();
    if (ReadRows(db_.get(), values_) != SQLITE_OK) Throw("Cannot read the save");
}

[[noreturn]] void SqlitePreferenceStore::Throw(const std::string& what) const {
    ThrowFailure(db_.get(), sqlite3_extended_errcode(db_.get()), location_, what);
}

void SqlitePreferenceStore::Run(const Stmt& stmt, const char* what) {
    int rc = sqlite3_step(stmt.get());
    sqlite3_reset(stmt.get());
    sqlite3_clear_bindings(stmt.get());
    if (rc != SQLITE_DONE) ThrowFailure(db_.get(), rc, location_, fmt::format("Cannot {} in the save", what));
}

// ---- damage while playing ----

template <typename Write>
void SqlitePreferenceStore::Durably(Write write) {
    try {
        write();
    } catch (const SaveDamage& damage) {
        RebuildDamagedSave(damage.what());
        write();
    }
}

// Memory holds every value, so nothing the game has is lost: the damaged file goes
// aside, the newest good backup comes back as a sound file to write into, and what was
// committed so far replaces its content. An open transaction goes on over the new file
// with what it has written, so it still lands whole or not at all.
void SqlitePreferenceStore::RebuildDamagedSave(const std::string& problem) {
    if (rebuilt_) throw SaveError(fmt::format("The save {} was damaged again: {}", location_.SaveFile(), problem));
    rebuilt_ = true;
    const Values committed = ValuesBeforeTransaction();
    CloseDatabase(true);
    try {
        SetAsideAndRestore(problem, SaveOpenReport::Outcome::Rebuilt);
    } catch (const fs::filesystem_error& e) {
        throw SaveError(fmt::format("Cannot set the damaged save aside: {}", e.what()));
    }
    report_.outcome = SaveOpenReport::Outcome::Rebuilt;
    report_.message += " What this game holds was written into it again, so nothing was lost.";
    std::cerr << "digvault: what this game holds was written into the save again, so nothing was lost.\n";
    OpenDatabase();
    PrepareStatements();
    Run(begin_, "start writing the save again");
    Run(deleteAll_, "clear the restored backup");
    for (const auto& [key, value] : committed) InsertRow(key, value);
    Run(commit_, "finish writing the save again");
    if (!InTransaction()) return;
    Run(begin_, "start a change");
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

// What the file held before the open transaction began: memory with its changes undone.
SqlitePreferenceStore::Values SqlitePreferenceStore::ValuesBeforeTransaction() const {
    Values values = values_;
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        if (it->second)
            values[it->first] = *it->second;
        else
            values.erase(it->first);
    }
    return values;
}

// ---- writes ----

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
    InsertRow(key, value);
}

void SqlitePreferenceStore::InsertRow(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s, 2, KindName(KindOf(value)), -1, SQLITE_STATIC);
    BindValue(s, 3, value);
    Run(upsert_, "save a value");
}

void SqlitePreferenceStore::DeleteRow(const std::string& key) {
    sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(delete_, "delete a value");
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
    Durably([&] { WriteRow(key, value); });
    values_[key] = std::move(value);
}

void SqlitePreferenceStore::Delete(const std::string& key) {
    RememberForUndo(key);
    Durably([&] { DeleteRow(key); });
    values_.erase(key);
}

void SqlitePreferenceStore::Flush() {
    if (!DeferFlush()) MoveLogIntoSave(SQLITE_CHECKPOINT_FULL);
}

// A log frame damaged on disk stops SQLite's replay there, silently: keeping the log
// short keeps what such damage can cost to the last minute.
void SqlitePreferenceStore::Checkpoint() {
    if (!DeferCheckpoint()) MoveLogIntoSave(SQLITE_CHECKPOINT_PASSIVE);
}

// Failures other than damage only cost durability for now: the commits are still in
// the log, and the next checkpoint tries again.
void SqlitePreferenceStore::MoveLogIntoSave(int mode) {
    Durably([&] {
        int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, mode, nullptr, nullptr);
        if (IsDamage(rc)) Throw("Cannot move the log into");
        if (rc != SQLITE_OK)
            std::cerr << fmt::format("digvault: could not move the log into the save {}: {}\n", location_.SaveFile(),
                                     Reason(db_.get(), rc));
    });
}

std::vector<PrefEntry> SqlitePreferenceStore::All() const {
    return {values_.begin(), values_.end()};
}

void SqlitePreferenceStore::ReplaceAll(const std::vector<PrefEntry>& entries) {
    Transaction([&] {
        ThrowIfTransactionLost();
        Durably([&] { Run(deleteAll_, "clear the save"); });
        for (const auto& [key, value] : values_) undo_.emplace_back(key, value);
        values_.clear();
        for (const auto& [key, value] : entries)
            if (IsStorable(value)) WriteEntry(key, value);
    });
}

// ---- transactions ----

void SqlitePreferenceStore::RememberForUndo(const std::string& key) {
    if (!InTransaction()) return;
    ThrowIfTransactionLost();
    auto it = values_.find(key);
    undo_.emplace_back(key, it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
}

void SqlitePreferenceStore::BeginTransaction() {
    Durably([&] { Run(begin_, "start a change"); });
}

// SQLite ends a transaction itself after some failures (a full disk, no memory);
// a write after that would commit on its own, outside what the caller asked for.
void SqlitePreferenceStore::ThrowIfTransactionLost() const {
    if (sqlite3_get_autocommit(db_.get()))
        throw SaveError(fmt::format("The save {} gave up the change under way", location_.SaveFile()));
}

void SqlitePreferenceStore::CommitTransaction() {
    ThrowIfTransactionLost();
    Durably([&] { Run(commit_, "finish a change"); });
    undo_.clear();
}

void SqlitePreferenceStore::RollBackTransaction() noexcept {
    if (db_ && !sqlite3_get_autocommit(db_.get())) {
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

// ---- backups ----

// The same check as at the open, over this connection. A file SQLite finds damaged is
// mended from memory first, since memory is what this clean run ends with; values the
// game cannot read are no backup, whatever the file.
void SqlitePreferenceStore::BackUpAfterCleanRun() {
    bool damaged = false;
    std::string problem = IntegrityProblem(damaged);
    if (damaged && !rebuilt_) {
        RebuildDamagedSave(problem);
        problem = IntegrityProblem(damaged);
    }
    if (problem.empty()) problem = ValuesProblem(values_, checkValues_);
    if (!problem.empty()) {
        std::cerr << fmt::format("digvault: the save {} was not backed up: {}\n", location_.SaveFile(), problem);
        return;
    }
    WriteBackup(location_.BackupFile());
    const fs::path daily = location_.DailyBackupFile();
    if (fs::exists(daily)) return;
    WriteBackup(daily);
    PruneDailyBackups();
}

// `damaged` tells a broken file from a check that could not run (a full memory, say).
std::string SqlitePreferenceStore::IntegrityProblem(bool& damaged) const {
    std::string error;
    const std::string result = QueryText(db_.get(), "PRAGMA integrity_check", error);
    damaged = !error.empty() ? IsDamage(sqlite3_extended_errcode(db_.get())) : result != "ok";
    if (!error.empty()) return "its integrity check could not run: " + error;
    return result == "ok" ? "" : "its integrity check failed: " + result;
}

// Written beside the backup and renamed over it, so a crash while copying never costs
// the last good one.
void SqlitePreferenceStore::WriteBackup(const fs::path& backup) const {
    fs::path partial = location_.BackupFile().string() + ".partial";
    std::error_code error;
    fs::remove(partial, error);
    std::string problem = CopyTo(partial);
    if (problem.empty()) fs::rename(partial, backup, error);
    if (problem.empty() && error) problem = error.message();
    if (problem.empty()) return;
    fs::remove(partial, error);
    std::cerr << fmt::format("digvault: could not back up the save to {}: {}\n", backup, problem);
}

void SqlitePreferenceStore::PruneDailyBackups() const {
    const std::vector<fs::path> dailies = location_.DailyBackups();
    std::error_code ignored;
    for (std::size_t i = kDailyBackups; i < dailies.size(); ++i) fs::remove(dailies[i], ignored);
}

// A self-contained copy (no write-ahead log) at `file`; returns what went wrong, or "".
std::string SqlitePreferenceStore::CopyTo(const fs::path& file) const {
    std::string error;
    Connection copy = OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!copy) return error;
    if (!CopyDatabase(db_.get(), copy.get())) return Reason(copy.get(), sqlite3_extended_errcode(copy.get()));
    QueryText(copy.get(), "PRAGMA journal_mode=DELETE", error);
    return error;
}

}  // namespace dv
