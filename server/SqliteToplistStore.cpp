/*
 * Keeps the players in one SQLite table and sends every change through a queue. UpdatePlayer,
 * ChangeName and Forget wrap their statements in a job; Write queues it and blocks on its future
 * while WriteLoop takes the whole queue and CommitTogether runs it as one transaction. TopList
 * goes past the queue on a second connection under readMutex_, and CheckpointLoop works on a
 * third. The connections are opened without SQLite's own mutex, so once the threads run, db_ and
 * its statements belong to the writer thread until it is joined. queueMutex_ guards queue_ and
 * stopping_.
 */
#include "SqliteToplistStore.h"

#include <sqlite3.h>

#include <chrono>

namespace toplist {

namespace {

constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA wal_autocheckpoint = 0;
CREATE TABLE IF NOT EXISTS players (
    device    TEXT PRIMARY KEY,
    name      TEXT NOT NULL DEFAULT 'Player',
    country   TEXT NOT NULL DEFAULT 'zz',
    money     REAL NOT NULL DEFAULT 0,
    updated   INTEGER NOT NULL,
    last_seen INTEGER
);
CREATE INDEX IF NOT EXISTS players_by_rank ON players (money DESC, updated ASC);
)";

// Files made before players' last visit was kept gain the column, empty: those players
// count as seen on the first pass of forgetting.
constexpr const char* kHasLastSeen = "SELECT 1 FROM pragma_table_info('players') WHERE name = 'last_seen'";
constexpr const char* kAddLastSeen = "ALTER TABLE players ADD COLUMN last_seen INTEGER";
// Kept apart from kSchema because an older table lacks the column until kAddLastSeen has run, and
// an index on a missing column is an error.
constexpr const char* kSeenIndex = "CREATE INDEX IF NOT EXISTS players_by_seen ON players (last_seen)";

// The right-hand sides read the row as it was, so `money = excluded.money` tests the old figure.
constexpr const char* kUpdate = R"(
INSERT INTO players (device, country, money, updated, last_seen) VALUES (?1, ?2, ?3, ?4, ?4)
ON CONFLICT (device) DO UPDATE SET
    country = excluded.country,
    updated = CASE WHEN money = excluded.money THEN updated ELSE excluded.updated END,
    money = excluded.money,
    last_seen = excluded.last_seen)";

// A device first seen through a rename gets the schema's default country and money. For a known
// device updated is left alone, so a new name does not cost it its place among equal figures.
constexpr const char* kRename = R"(
INSERT INTO players (device, name, updated, last_seen) VALUES (?1, ?2, ?3, ?3)
ON CONFLICT (device) DO UPDATE SET name = excluded.name, last_seen = excluded.last_seen)";

// The LIMIT sits in an inner SELECT because SQLite by default takes none on UPDATE or DELETE. It
// caps the rows one job touches, and so how long the jobs beside it wait.
constexpr const char* kMarkUnseen = R"(
UPDATE players SET last_seen = ?1
WHERE rowid IN (SELECT rowid FROM players WHERE last_seen IS NULL LIMIT ?2))";

constexpr const char* kForget = R"(
DELETE FROM players WHERE rowid IN (SELECT rowid FROM players WHERE last_seen < ?1 LIMIT ?2))";

// Often enough that the log stays small, on a thread of its own so that no commit waits
// for the copy into the main file and its sync.
constexpr auto kCheckpointEvery = std::chrono::milliseconds(200);
// Under steady writing the log only starts over once a checkpoint has caught up with it
// before a write: past this many pages (about 200 MB) the writer catches up itself. Its
// sync holds up the next commit, so it should come seldom.
constexpr int kLongestLog = 50000;

// SQLite calls this after a commit on db_. Anything but SQLITE_OK would make that commit report an
// error although it had gone through.
int CountLog(void* frames, sqlite3*, const char*, int inLog) {
    *static_cast<int*>(frames) = inLog;
    return SQLITE_OK;
}

// Among equal figures the older one ranks first. The order matches players_by_rank, so the rows
// can be read from the index without a sort.
constexpr const char* kTop = "SELECT name, country, money FROM players ORDER BY money DESC, updated ASC LIMIT ?1";

// Resets the statement on every way out, so the next request finds it ready.
struct Using {
    sqlite3_stmt* statement;
    // A reading statement left unreset would also hold its snapshot open and keep the log from
    // starting over.
    ~Using() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

sqlite3* Open(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open can still leave a handle. It has to be closed, and its message copied
        // before that.
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open the database " + file + ": " + why);
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

void Exec(sqlite3* db, const char* sql, const std::string& file) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return;
    std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("cannot set up the database " + file + ": " + why);
}

bool HasRow(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    const bool row = statement && sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return row;
}

void SetUp(sqlite3* db, const std::string& file) {
    Exec(db, kSchema, file);
    if (!HasRow(db, kHasLastSeen)) Exec(db, kAddLastSeen, file);
    Exec(db, kSeenIndex, file);
}

}  // namespace

SqliteToplistStore::SqliteToplistStore(const std::string& file) {
    try {
        db_ = Open(file);
        SetUp(db_, file);
        readDb_ = Open(file);
        checkpointDb_ = Open(file);
        update_ = Prepare(db_, kUpdate);
        rename_ = Prepare(db_, kRename);
        markUnseen_ = Prepare(db_, kMarkUnseen);
        forget_ = Prepare(db_, kForget);
        top_ = Prepare(readDb_, kTop);
    } catch (...) {
        // The destructor does not run when the constructor throws, so what was made is freed here;
        // null pointers are harmless to both calls. Statements go first, since sqlite3_close
        // refuses a connection that still has some.
        for (sqlite3_stmt* statement : {update_, rename_, markUnseen_, forget_, top_}) sqlite3_finalize(statement);
        sqlite3_close(checkpointDb_);
        sqlite3_close(readDb_);
        sqlite3_close(db_);
        throw;
    }
    sqlite3_wal_hook(db_, CountLog, &logFrames_);
    writer_ = std::thread([this] { WriteLoop(); });
    checkpointer_ = std::thread([this] { CheckpointLoop(); });
}

SqliteToplistStore::~SqliteToplistStore() {
    {
        // Set under the mutex so that neither thread can miss it between testing stopping_ and
        // going to sleep. Joining the writer waits until the jobs still queued have been dealt
        // with.
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    stopped_.notify_one();
    writer_.join();
    checkpointer_.join();
    for (sqlite3_stmt* statement : {update_, rename_, markUnseen_, forget_, top_}) sqlite3_finalize(statement);
    sqlite3_close(checkpointDb_);
    sqlite3_close(readDb_);
    sqlite3_close(db_);
}

sqlite3_stmt* SqliteToplistStore::Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot prepare a statement: ") + sqlite3_errmsg(db));
    return statement;
}

// For statements on db_ only, as the message and the row count come from there. The message is
// read before the caller's Using resets the statement.
int SqliteToplistStore::Step(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw StoreUnavailable("the database refused a change: " + std::string(sqlite3_errmsg(db_)));
    return sqlite3_changes(db_);
}

// Blocking until the job is done is what lets the callers' lambdas capture their arguments by
// reference.
int SqliteToplistStore::Write(std::function<int()> work) {
    std::future<int> done;
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(Job{std::move(work), {}});
        // Taken under the lock: once that is released, the writer may swap the job away.
        done = queue_.back().done.get_future();
    }
    queued_.notify_one();
    return done.get();
}

void SqliteToplistStore::WriteLoop() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // The wait ends with an empty queue only when stopping, so jobs queued before the stop are
        // still run.
        if (queue_.empty()) return;
        std::vector<Job> jobs;
        jobs.swap(queue_);
        // Unlocked during the commit, so changes arriving meanwhile gather in queue_: 40 of them
        // then share one further commit.
        lock.unlock();
        CommitTogether(jobs);
        if (logFrames_ > kLongestLog) {
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            // The next commit's hook puts the log's real length back.
            logFrames_ = 0;
        }
        lock.lock();
    }
}

// Passive: it copies what it can without holding up the writer or a reader.
void SqliteToplistStore::CheckpointLoop() {
    std::unique_lock lock(queueMutex_);
    while (!stopped_.wait_for(lock, kCheckpointEvery, [this] { return stopping_; })) {
        lock.unlock();
        sqlite3_wal_checkpoint_v2(checkpointDb_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

// A job that fails fails alone; when the transaction is lost, every job in it fails.
void SqliteToplistStore::CommitTogether(std::vector<Job>& jobs) {
    std::vector<int> results(jobs.size(), 0);
    std::vector<std::exception_ptr> errors(jobs.size());
    std::string lost;
    // Takes the write lock at once, so a locked file fails here, after the busy timeout, before a
    // job has run.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) lost = sqlite3_errmsg(db_);
    for (size_t i = 0; i < jobs.size() && lost.empty(); ++i) {
        try {
            results[i] = jobs[i].work();
        } catch (...) {
            errors[i] = std::current_exception();
        }
        // Some errors, such as a full disk, can make SQLite roll back by itself and return to
        // autocommit. Without this test the remaining jobs would each commit alone, after the
        // earlier ones were undone.
        if (sqlite3_get_autocommit(db_)) lost = sqlite3_errmsg(db_);
    }
    if (lost.empty() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        lost = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!lost.empty())
            jobs[i].done.set_exception(
                std::make_exception_ptr(StoreUnavailable("the database did not commit: " + lost)));
        else if (errors[i])
            jobs[i].done.set_exception(errors[i]);
        else
            jobs[i].done.set_value(results[i]);
    }
}

void SqliteToplistStore::UpdatePlayer(const std::string& device, double money, const std::string& country,
                                      std::int64_t now) {
    Write([&] {
        Using use{update_};
        BindText(update_, 1, device);
        BindText(update_, 2, country);
        sqlite3_bind_double(update_, 3, money);
        sqlite3_bind_int64(update_, 4, now);
        return Step(update_);
    });
}

void SqliteToplistStore::ChangeName(const std::string& device, const std::string& name, std::int64_t now) {
    Write([&] {
        Using use{rename_};
        BindText(rename_, 1, device);
        BindText(rename_, 2, name);
        sqlite3_bind_int64(rename_, 3, now);
        return Step(rename_);
    });
}

// Marking comes first because a NULL last_seen never compares as older and would be kept for ever.
// The result adds both steps: with a batch of 100, 100 rows marked and 30 deleted give 130.
int SqliteToplistStore::Forget(std::int64_t seenBefore, std::int64_t now, int batch) {
    return Write([&] {
        int changed = 0;
        {
            Using use{markUnseen_};
            sqlite3_bind_int64(markUnseen_, 1, now);
            sqlite3_bind_int(markUnseen_, 2, batch);
            changed += Step(markUnseen_);
        }
        Using use{forget_};
        sqlite3_bind_int64(forget_, 1, seenBefore);
        sqlite3_bind_int(forget_, 2, batch);
        return changed + Step(forget_);
    });
}

std::vector<ListedPlayer> SqliteToplistStore::TopList(int limit) {
    // Declared before Using, so the statement is reset before the next reader gets the lock.
    std::lock_guard lock(readMutex_);
    Using use{top_};
    sqlite3_bind_int(top_, 1, limit);
    std::vector<ListedPlayer> players;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(top_)) == SQLITE_ROW)
        players.push_back(ListedPlayer{Text(top_, 0), Text(top_, 1), sqlite3_column_double(top_, 2)});
    if (result != SQLITE_DONE)
        throw StoreUnavailable("the database cannot be read: " + std::string(sqlite3_errmsg(readDb_)));
    return players;
}

}  // namespace toplist
