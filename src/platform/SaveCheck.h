#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/SqliteCalls.h"

namespace dv {

// The game's check of the values it reads: "" when every one reads in its encoding,
// else which one does not. The store knows no keys of its own, so the game hands it in.
using SavedValueCheck = std::function<std::string(const std::vector<PrefEntry>& entries)>;

// Why `file` cannot serve as a save, or "" when it can. Throws SaveInUseError when
// another game holds it and SaveError when the failure lies outside the file.
std::string SaveProblem(const std::filesystem::path& file, const SavedValueCheck& check,
                        std::chrono::milliseconds busyTimeout);

// Why the values cannot serve the game, or "".
std::string ValuesProblem(const SavedValues& values, const SavedValueCheck& check);

// SQLite's integrity check over an open connection, or "" when it passes. `damaged`
// tells a broken file from a check that could not run (a full memory, say).
std::string IntegrityProblem(sqlite3* db, bool& damaged);

}  // namespace dv
