// Opening a damaged save: the input is a save file and its write-ahead log (a 4-byte
// little-endian length of the file, the file, then the log). Whatever they hold, the
// store opens or refuses with a SaveError, plays a little, and the next open finds a
// save it can use as it is.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "FuzzCheck.h"
#include "core/SavedKeys.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// In memory where there is such a folder: every open syncs files, and a disk makes
// that the whole cost of an input.
const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern =
            (fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/dv-fuzz-open-XXXXXX");
        return fs::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

void WriteFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Play(dv::SqlitePreferenceStore& store) {
    store.SetString("money", "5");
    store.Transaction([&] {
        store.SetInt("coins", 1);
        store.Delete("gone");
    });
    store.Checkpoint();
    store.BackUpAfterCleanRun();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The store tells of every file it sets aside; here that is nearly every input.
    std::cerr.setstate(std::ios::badbit);
    std::atexit([] { fs::remove_all(Folder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::Require;
    std::uint32_t saveSize = 0;
    if (size < sizeof saveSize) return 0;
    std::memcpy(&saveSize, data, sizeof saveSize);
    data += sizeof saveSize;
    size -= sizeof saveSize;
    saveSize = static_cast<std::uint32_t>(std::min<std::size_t>(saveSize, size));

    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    const dv::SaveLocation location{Folder()};
    WriteFile(location.SaveFile(), data, saveSize);
    if (size > saveSize) WriteFile(location.SaveFile().string() + "-wal", data + saveSize, size - saveSize);
    try {
        dv::SqlitePreferenceStore store{location, dv::FindUnreadableSavedValue};
        Require(dv::FindUnreadableSavedValue(store.All()).empty(), "the values of an opened save read");
        Play(store);
    } catch (const dv::SaveError&) {
        return 0;
    }
    dv::SqlitePreferenceStore again{location, dv::FindUnreadableSavedValue};
    Require(again.OpenReport().outcome == dv::SaveOpenReport::Outcome::Opened, "a played save opens as it is");
    Require(again.GetString("money", "") == "5" && again.GetInt("coins", 0) == 1, "what was played is there");
    return 0;
}
