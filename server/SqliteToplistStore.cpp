/*
 * Keeps the players in one SQLite table, ranked by an index, through a single connection and three
 * statements prepared once. The three operations that use the database take the mutex for their
 * whole run, because connection and statements are shared by all request threads. Each then binds
 * its values, steps the statement and leaves the reset to Using. Failures while serving become
 * StoreUnavailable; those during construction are plain runtime errors.
 */
#include "SqliteToplistStore.h"

#include <sqlite3.h>

namespace toplist {

namespace {

// Runs at each start, and IF NOT EXISTS leaves an existing table as it is. The index has the same
// columns and directions as the ORDER BY in kTop, so the best rows can be read in order without
// sorting the table.
constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS players (
    device  TEXT PRIMARY KEY,
    name    TEXT NOT NULL DEFAULT 'Player',
    country TEXT NOT NULL DEFAULT 'zz',
    money   REAL NOT NULL DEFAULT 0,
    updated INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS players_by_rank ON players (money DESC, updated ASC);
)";

// The right-hand sides read the row as it was, so `money = excluded.money` tests the old figure.
constexpr const char* kUpdate = R"(
INSERT INTO players (device, country, money, updated) VALUES (?1, ?2, ?3, ?4)
ON CONFLICT (device) DO UPDATE SET
    country = excluded.country,
    updated = CASE WHEN money = excluded.money THEN updated ELSE excluded.updated END,
    money = excluded.money)";

// A new row takes country 'zz' and money 0 from the schema. For a known device only the name
// changes, and `updated` keeps its value so that a rename cannot move the player among ties.
constexpr const char* kRename = R"(
INSERT INTO players (device, name, updated) VALUES (?1, ?2, ?3)
ON CONFLICT (device) DO UPDATE SET name = excluded.name)";

constexpr const char* kTop = "SELECT name, country, money FROM players ORDER BY money DESC, updated ASC LIMIT ?1";

// Resets the statement on every way out, so the next request finds it ready.
struct Using {
    sqlite3_stmt* statement;
    ~Using() {
        sqlite3_reset(statement);
        // A reset keeps the bound values, so they are cleared separately.
        sqlite3_clear_bindings(statement);
    }
};

std::string Text(sqlite3_stmt* statement, int column) {
    // The pointer is null for a NULL column and valid only until the next step or reset, hence the
    // copy.
    const auto* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

SqliteToplistStore::SqliteToplistStore(const std::string& file) {
    // NOMUTEX turns off SQLite's own locking of the connection, so mutex_ is what keeps threads
    // apart.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open the database " + file + ": " + why);
    }
    // Waits up to two seconds for a lock held by another connection before the call fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    char* error = nullptr;
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(db_);
        throw std::runtime_error("cannot set up the database " + file + ": " + why);
    }
    // Comes after the schema, since preparing fails while the table does not exist.
    update_ = Prepare(kUpdate);
    rename_ = Prepare(kRename);
    top_ = Prepare(kTop);
}

SqliteToplistStore::~SqliteToplistStore() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (sqlite3_stmt* statement : {update_, rename_, top_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

sqlite3_stmt* SqliteToplistStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot prepare a statement: ") + sqlite3_errmsg(db_));
    return statement;
}

void SqliteToplistStore::Step(sqlite3_stmt* statement) {
    // The two writes return no rows, so DONE is their only success.
    if (sqlite3_step(statement) != SQLITE_DONE) throw StoreUnavailable(sqlite3_errmsg(db_));
}

void SqliteToplistStore::UpdatePlayer(const std::string& device, double money, const std::string& country,
                                      std::int64_t now) {
    std::lock_guard lock(mutex_);
    // Declared after the lock and therefore destroyed before it, so the reset happens while the
    // mutex is still held.
    Using use{update_};
    sqlite3_bind_text(update_, 1, device.c_str(), static_cast<int>(device.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(update_, 2, country.c_str(), static_cast<int>(country.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(update_, 3, money);
    sqlite3_bind_int64(update_, 4, now);
    Step(update_);
}

void SqliteToplistStore::ChangeName(const std::string& device, const std::string& name, std::int64_t now) {
    std::lock_guard lock(mutex_);
    Using use{rename_};
    sqlite3_bind_text(rename_, 1, device.c_str(), static_cast<int>(device.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(rename_, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(rename_, 3, now);
    Step(rename_);
}

std::vector<ListedPlayer> SqliteToplistStore::TopList(int limit) {
    std::lock_guard lock(mutex_);
    Using use{top_};
    sqlite3_bind_int(top_, 1, limit);
    std::vector<ListedPlayer> players;
    int result = SQLITE_ROW;
    // The loop ends on DONE or on an error; after an error the rows read so far are thrown away.
    while ((result = sqlite3_step(top_)) == SQLITE_ROW)
        players.push_back(ListedPlayer{Text(top_, 0), Text(top_, 1), sqlite3_column_double(top_, 2)});
    if (result != SQLITE_DONE) throw StoreUnavailable(sqlite3_errmsg(db_));
    return players;
}

}  // namespace toplist
