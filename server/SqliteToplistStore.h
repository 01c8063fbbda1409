#pragma once

#include <mutex>
#include <string>

#include "ToplistStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace toplist {

// One SQLite file in WAL mode: the default for a single server.
class SqliteToplistStore : public ToplistStore {
public:
    // Throws std::runtime_error when the file cannot be opened or set up.
    explicit SqliteToplistStore(const std::string& file);
    ~SqliteToplistStore() override;
    SqliteToplistStore(const SqliteToplistStore&) = delete;
    SqliteToplistStore& operator=(const SqliteToplistStore&) = delete;

    void UpdatePlayer(const std::string& device, double money, const std::string& country,
                      std::int64_t now) override;
    void ChangeName(const std::string& device, const std::string& name, std::int64_t now) override;
    std::vector<ListedPlayer> TopList(int limit) override;
    bool IsHealthy() override { return true; }

private:
    sqlite3_stmt* Prepare(const char* sql);
    void Step(sqlite3_stmt* statement);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* rename_ = nullptr;
    sqlite3_stmt* top_ = nullptr;
};

}  // namespace toplist
