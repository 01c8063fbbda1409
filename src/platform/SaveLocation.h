#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dv {

// The folder the game keeps its files in, and the name of each file there.
class SaveLocation {
public:
    // $XDG_DATA_HOME/digvault, or ~/.local/share/digvault when that is unset.
    static SaveLocation Default();

    explicit SaveLocation(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    const std::filesystem::path& DataDir() const { return dataDir_; }
    std::filesystem::path SaveFile() const { return dataDir_ / "save.db"; }
    // The backup of the last game that ended cleanly.
    std::filesystem::path BackupFile() const { return dataDir_ / "save.db.bak"; }
    // The first such backup of today, local time: "save.db.bak-YYYYMMDD".
    std::filesystem::path DailyBackupFile() const;
    // The daily backups there are, newest first.
    std::vector<std::filesystem::path> DailyBackups() const;
    // Every backup there is, newest first: the last game's, then the daily ones.
    std::vector<std::filesystem::path> BackupsNewestFirst() const;
    std::filesystem::path LockFile() const { return dataDir_ / "save.db.lock"; }
    std::filesystem::path DeviceIdFile() const { return dataDir_ / "device-id"; }
    // A name beside `file` for setting it aside, stamped with the local time and
    // never one that exists already.
    static std::filesystem::path BrokenName(const std::filesystem::path& file);

    // Creates the folder and its parents; throws std::filesystem::filesystem_error.
    void EnsureExists() const;

private:
    std::filesystem::path dataDir_;
};

}  // namespace dv
