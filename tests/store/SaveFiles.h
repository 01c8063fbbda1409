#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/SqlitePreferenceStore.h"
#include "store/TempDir.h"

// What tests of the save do to its files behind the store's back: SQL of their own,
// damage, kills and a disk that fills up.
namespace dv::test {

inline void Exec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// What SQLite's quick check says of the file: "ok", its findings or its error.
inline std::string QuickCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string said;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        said = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    else
        said = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return said;
}

constexpr std::size_t kPageSize = 4096;

// Page `page` (counting from 1) of the file, as bytes.
inline std::string ReadPage(const std::filesystem::path& file, std::size_t page) {
    return ReadFile(file).substr((page - 1) * kPageSize, kPageSize);
}

inline void WritePage(const std::filesystem::path& file, std::size_t page, const std::string& bytes) {
    const int fd = open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>((page - 1) * kPageSize)),
              static_cast<ssize_t>(bytes.size()));
    close(fd);
}

// A game in a child process writes "write1", "write2", ... and "last" until it
// is killed; returns how many writes it reported done.
inline int WriteUntilKilled(const SaveLocation& location, int atLeast) {
    int acks[2];
    if (pipe(acks) != 0) return 0;
    pid_t child = fork();
    if (child == 0) {
        close(acks[0]);
        try {
            SqlitePreferenceStore store{location};
            for (int i = 1;; ++i) {
                store.SetInt(fmt::format("write{}", i), i);
                store.SetString("last", std::to_string(i));
                if (write(acks[1], &i, sizeof i) != sizeof i) _exit(2);
            }
        } catch (...) {
        }
        _exit(1);
    }
    close(acks[1]);
    int acked = 0;
    while (acked < atLeast && read(acks[0], &acked, sizeof acked) == sizeof acked) {
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (int more; read(acks[0], &more, sizeof more) == sizeof more;) acked = more;
    close(acks[0]);
    return acked;
}

// A small disk of its own, mounted for the test and gone after it; `Usable` is false
// where mounting is not allowed, and the test then skips.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& at, int kibibytes) : path(at) {
        std::filesystem::create_directories(path);
        const std::string command =
            fmt::format("mount -t tmpfs -o size={}k tmpfs '{}' 2>/dev/null", kibibytes, path.string());
        mounted_ = std::system(command.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) std::system(fmt::format("umount -l '{}'", path.string()).c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Usable() const { return mounted_; }
    // Takes whatever room is left.
    void Fill() const {
        std::system(fmt::format("dd if=/dev/zero of='{}/filler' bs=4k 2>/dev/null", path.string()).c_str());
    }

    std::filesystem::path path;

private:
    bool mounted_ = false;
};

}  // namespace dv::test
