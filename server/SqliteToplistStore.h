#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ToplistStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace toplist {

// One SQLite file in WAL mode: the default for a single server. One writer thread commits
// every change waiting at that moment in one transaction and acknowledges each only after
// that commit; the top list is read, and the log copied into the file, on connections of
// their own beside it.
class SqliteToplistStore : public ToplistStore {
public:
    // Throws std::runtime_error when the file cannot be opened or set up.
    explicit SqliteToplistStore(const std::string& file);
    ~SqliteToplistStore() override;
    SqliteToplistStore(const SqliteToplistStore&) = delete;
    SqliteToplistStore& operator=(const SqliteToplistStore&) = delete;

    void UpdatePlayer(const std::string& device, double money, const std::string& country, std::int64_t now) override;
    void ChangeName(const std::string& device, const std::string& name, std::int64_t now) override;
    std::vector<ListedPlayer> TopList(int limit) override;
    int Forget(std::int64_t seenBefore, std::int64_t now, int batch) override;
    bool IsHealthy() override { return true; }

private:
    struct Job {
        std::function<int()> work;
        std::promise<int> done;
    };

    sqlite3_stmt* Prepare(sqlite3* db, const char* sql);
    int Step(sqlite3_stmt* statement);
    // Waits until the job's transaction is committed; throws StoreUnavailable when it is not.
    int Write(std::function<int()> work);
    void WriteLoop();
    void CheckpointLoop();
    void CommitTogether(std::vector<Job>& jobs);

    sqlite3* db_ = nullptr;
    sqlite3* readDb_ = nullptr;
    sqlite3* checkpointDb_ = nullptr;
    // Pages in the log after the writer's last commit; the writer's alone.
    int logFrames_ = 0;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* rename_ = nullptr;
    sqlite3_stmt* markUnseen_ = nullptr;
    sqlite3_stmt* forget_ = nullptr;
    sqlite3_stmt* top_ = nullptr;
    std::mutex readMutex_;
    std::mutex queueMutex_;
    std::condition_variable queued_;
    std::condition_variable stopped_;
    std::vector<Job> queue_;
    bool stopping_ = false;
    std::thread writer_;
    std::thread checkpointer_;
};

}  // namespace toplist
