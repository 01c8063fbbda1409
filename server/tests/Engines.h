#pragma once

#include <memory>

#include "LocalProcess.h"
#include "RedisToplistStore.h"
#include "SqliteToplistStore.h"

namespace toplist::test {

enum class Engine { Sqlite, Redis };

// A fresh storage of that engine: a SQLite file in `folder`, or a redis-server of its own
// started into `redis`.
inline std::unique_ptr<ToplistStore> OpenEngine(Engine engine, const TempFolder& folder,
                                                std::unique_ptr<RedisProcess>& redis) {
    if (engine == Engine::Sqlite) return std::make_unique<SqliteToplistStore>((folder.path / "toplist.db").string());
    redis = std::make_unique<RedisProcess>();
    return std::make_unique<RedisToplistStore>(RedisAddress::Parse(redis->Url()), "");
}

}  // namespace toplist::test
