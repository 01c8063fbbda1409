#include "platform/SaveCheck.h"

#include <sqlite3.h>

#include <fmt/format.h>
#include <fmt/std.h>

#include "platform/SqliteSaveFile.h"

namespace dv {

namespace fs = std::filesystem;

namespace {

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
    return key.name == "key" && key.type == "TEXT" && key.notNull && key.primaryKey == 1 && kind.name == "kind" &&
           kind.type == "TEXT" && kind.notNull && kind.primaryKey == 0 && value.name == "value" && value.notNull &&
           value.primaryKey == 0;
}

void ThrowIfOutsideTheFile(sqlite3* db, const fs::path& file, const std::string& error) {
    const int code = sqlite3_extended_errcode(db);
    if (IsBusy(code)) throw SaveInUseError(InUseMessage(file.parent_path()));
    const bool outside = (code & 0xff) == SQLITE_NOMEM || (code & 0xff) == SQLITE_CANTOPEN ||
                         (code & 0xff) == SQLITE_PERM || (code & 0xff) == SQLITE_READONLY || IsDiskFull(db, code) ||
                         ((code & 0xff) == SQLITE_IOERR && code != SQLITE_IOERR_SHORT_READ);
    if (outside) throw SaveError(fmt::format("Cannot read the save {}: {}", file, error));
}

}  // namespace

// SQLite's full integrity check (the quick one misses an index that disagrees with its
// table, such as a key changed by one byte), the table of saved values and the game's own
// check of the values. Nothing is written, not even a checkpoint on close, so a bad file
// is not touched. The lock is exclusive like the game's own, so the log's index stays in
// memory (a read-only connection would leave a shared-memory file behind) and a game that
// holds the save is found out.
std::string SaveProblem(const fs::path& file, const SavedValueCheck& check, std::chrono::milliseconds busyTimeout) {
    std::string error;
    Connection db = OpenConnection(file, SQLITE_OPEN_READWRITE, busyTimeout, error);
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
    SavedValues values;
    if (ReadRows(db.get(), values) != SQLITE_OK) {
        ThrowIfOutsideTheFile(db.get(), file, sqlite3_errmsg(db.get()));
        return std::string("its values cannot be read: ") + sqlite3_errmsg(db.get());
    }
    return ValuesProblem(values, check);
}

std::string ValuesProblem(const SavedValues& values, const SavedValueCheck& check) {
    if (!check) return "";
    const std::string problem = check({values.begin(), values.end()});
    return problem.empty() ? "" : "a saved value does not read: " + problem;
}

std::string IntegrityProblem(sqlite3* db, bool& damaged) {
    std::string error;
    const std::string result = QueryText(db, "PRAGMA integrity_check", error);
    damaged = !error.empty() ? IsDamage(sqlite3_extended_errcode(db)) : result != "ok";
    if (!error.empty()) return "its integrity check could not run: " + error;
    return result == "ok" ? "" : "its integrity check failed: " + result;
}

}  // namespace dv
