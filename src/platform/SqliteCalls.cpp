/*
 * Wraps the SQLite C calls for opening, querying, reading and copying a database. The Is functions
 * sort a result code into damage, contention or a full disk, Reason puts it into words, and
 * ThrowFailure turns it into the matching exception. OpenConnection and QueryText instead fill an
 * error string, and ReadRows returns the code, so their callers choose how to fail.
 */
#include "platform/SqliteCalls.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <fmt/std.h>

#include "platform/SqliteSaveFile.h"

namespace dv {

namespace fs = std::filesystem;

namespace {

// Decodes the row ReadRows is on: column 1 names the kind, column 2 holds the value. A value
// stored as another type than its kind calls for gives nullopt, and ReadRows then leaves the row
// out.
std::optional<PrefValue> RowValue(sqlite3_stmt* stmt) {
    const unsigned char* kindText = sqlite3_column_text(stmt, 1);
    std::optional<PrefKind> kind = KindFromName(kindText ? reinterpret_cast<const char*>(kindText) : "");
    if (!kind) return std::nullopt;
    // Read before the value itself, because the reported type is undefined once SQLite has
    // converted a column.
    int type = sqlite3_column_type(stmt, 2);
    switch (*kind) {
        case PrefKind::Int: {
            if (type != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            // SQLite integers have 64 bits. With a 32-bit int, 2147483647 passes and 2147483648 is
            // refused instead of being cut to another number.
            if (v < INT_MIN || v > INT_MAX) return std::nullopt;
            return static_cast<int>(v);
        }
        case PrefKind::Float: {
            if (type != SQLITE_FLOAT) return std::nullopt;
            float v = static_cast<float>(sqlite3_column_double(stmt, 2));
            // A double beyond float range, such as 1e39, becomes infinity when narrowed and is
            // refused here.
            if (!std::isfinite(v)) return std::nullopt;
            return v;
        }
        case PrefKind::String: {
            if (type != SQLITE_TEXT) return std::nullopt;
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            // The byte count keeps text after an embedded NUL, which a plain C string would lose.
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
        }
    }
    return std::nullopt;
}

}  // namespace

void ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void StatementFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

// Extended result codes carry the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

bool IsDiskFull(sqlite3* db, int code) {
    // Without a connection there is no system error to ask for, so the code alone decides.
    const int system = db ? sqlite3_system_errno(db) : 0;
    return (code & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT;
}

std::string SystemReason(int error) {
    return error == ENOSPC || error == EDQUOT ? "the disk is full" : std::strerror(error);
}

std::string Reason(sqlite3* db, int code) {
    if (IsDiskFull(db, code)) return "the disk is full";
    // The connection's message describes its latest failed call, so it must be fetched before
    // another call on that connection.
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

std::string InUseMessage(const fs::path& dataDir) {
    return fmt::format("The save in {} is in use by another running game. Close that game first.", dataDir);
}

void ThrowFailure(sqlite3* db, int code, const SaveLocation& location, const std::string& what) {
    // Contention is tested first, as it says nothing about the file's content. SaveDamage derives
    // from SaveError, so a handler that treats damage apart must come before one for SaveError.
    if (IsBusy(code)) throw SaveInUseError(InUseMessage(location.DataDir()));
    const std::string message = fmt::format("{} {}: {}", what, location.SaveFile(), Reason(db, code));
    if (IsDamage(code)) throw SaveDamage(message);
    throw SaveError(message);
}

// sqlite3_open_v2 hands out a connection even on failure, to carry the message.
Connection OpenConnection(const fs::path& file, int flags, std::chrono::milliseconds busyTimeout, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // Owned from here on, so the failure return closes it too; the reason is copied out before
    // that happens.
    Connection db{raw};
    if (rc != SQLITE_OK) {
        error = Reason(raw, rc);
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), static_cast<int>(busyTimeout.count()));
    return db;
}

// A NULL in the first column gives the same empty text as no row, without an error. The text and
// the error are copied before the finalize, which frees the column's memory.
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

// Keys whole: a key is not cut at a NUL, so "money\0" stays a key of its own and never
// reads as "money".
int ReadRows(sqlite3* db, SavedValues& values) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) return sqlite3_extended_errcode(db);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::optional<PrefValue> value = RowValue(select);
        // Rows with a NULL key or an unusable value are skipped without failing the read. Entries
        // already in the map stay, so a caller wanting only the file's content clears it first.
        if (key && value) values[std::string(key, static_cast<size_t>(sqlite3_column_bytes(select, 0)))] = *value;
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
}

bool CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) return false;
    // -1 copies all remaining pages in one step, and only SQLITE_DONE means the copy is complete.
    // The finish call is needed either way to release the backup object.
    int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return rc == SQLITE_DONE;
}

}  // namespace dv
