#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/SaveLocation.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dv {

// SQLite found the file itself broken. Every such error sets the save aside; it is never
// shown to a caller as long as a rebuild can mend it.
class SaveDamage : public SaveError {
public:
    using SaveError::SaveError;
};

struct ConnectionCloser {
    void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
using SavedValues = std::map<std::string, PrefValue>;

bool IsDamage(int code);
bool IsBusy(int code);
// SQLite says "disk I/O error" for a full disk met outside its own writes (a new log,
// a sync): the system's error number tells which it was.
bool IsDiskFull(sqlite3* db, int code);
// The system's words, but a full disk is called that, as the player would say it.
std::string SystemReason(int error);
std::string Reason(sqlite3* db, int code);
std::string InUseMessage(const std::filesystem::path& dataDir);

// The error of the connection's last failure, of the kind that tells the caller what to do.
[[noreturn]] void ThrowFailure(sqlite3* db, int code, const SaveLocation& location, const std::string& what);

// Null with `error` set when the file cannot be opened with `flags`.
Connection OpenConnection(const std::filesystem::path& file, int flags, std::chrono::milliseconds busyTimeout,
                          std::string& error);

// Runs a statement of one text column and returns its first row ("" when none);
// sets `error` when the statement fails.
std::string QueryText(sqlite3* db, const char* sql, std::string& error);

// Every row of the table of saved values whose value is of its kind. Returns SQLite's code.
int ReadRows(sqlite3* db, SavedValues& values);

// The whole of one database copied over another; false when SQLite refused.
bool CopyDatabase(sqlite3* from, sqlite3* to);

}  // namespace dv
