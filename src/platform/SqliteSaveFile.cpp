#include "platform/SqliteSaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include <fmt/format.h>
#include <fmt/std.h>

namespace dv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), "
    "value NOT NULL)";

}  // namespace

void SqliteSaveFile::LockCloser::operator()(const int* fd) const {
    close(*fd);
    delete fd;
}

SqliteSaveFile::SqliteSaveFile(const SaveLocation& location, SqliteStoreOptions options)
    : location_(location), options_(options) {
    CreateFolder();
    TakeLock();
}

void SqliteSaveFile::CreateFolder() const {
    std::error_code error;
    fs::create_directories(location_.DataDir(), error);
    if (error)
        throw SaveError(
            fmt::format("Cannot create the save folder {}: {}", location_.DataDir(), SystemReason(error.value())));
}

// The lock file keeps a second game out while this one checks and mends the save; the
// database's own exclusive lock, taken at its first read, keeps it out for good after
// that, even when someone removes the lock file.
void SqliteSaveFile::TakeLock() {
    fs::path file = location_.LockFile();
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw SaveError(fmt::format("Cannot open the lock file {}: {}", file, SystemReason(errno)));
    lock_.reset(new int(fd));
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw SaveInUseError(InUseMessage(location_.DataDir()));
    throw SaveError(fmt::format("Cannot lock the save {}: {}", file, std::strerror(errno)));
}

// Exclusive locking before the first read: SQLite then takes the database's lock for
// good and keeps the log's index in memory, with no shared-memory file to get round it.
void SqliteSaveFile::Open() {
    std::string error;
    db_ = OpenConnection(location_.SaveFile(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options_.busyTimeout, error);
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

void SqliteSaveFile::Close(bool damaged) {
    if (db_ && damaged) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db_.reset();
}

Statement SqliteSaveFile::Prepare(const char* sql) const {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        Throw("Cannot prepare a statement on the save");
    return Statement{stmt};
}

[[noreturn]] void SqliteSaveFile::Throw(const std::string& what) const {
    ThrowFailure(db_.get(), sqlite3_extended_errcode(db_.get()), location_, what);
}

void SqliteSaveFile::Run(const Statement& stmt, const char* what) const {
    int rc = sqlite3_step(stmt.get());
    sqlite3_reset(stmt.get());
    sqlite3_clear_bindings(stmt.get());
    if (rc != SQLITE_DONE) ThrowFailure(db_.get(), rc, location_, fmt::format("Cannot {} in the save", what));
}

// Failures other than damage leave the commits in the log, and the next checkpoint tries again.
void SqliteSaveFile::MoveLogIntoSave(int mode) const {
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, mode, nullptr, nullptr);
    if (IsDamage(rc)) Throw("Cannot move the log into");
    if (rc != SQLITE_OK)
        std::cerr << fmt::format("digvault: could not move the log into the save {}: {}\n", location_.SaveFile(),
                                 Reason(db_.get(), rc));
}

}  // namespace dv
