#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <iostream>

#include <fmt/format.h>
#include <fmt/std.h>

namespace dv {

namespace fs = std::filesystem;

namespace {

bool IsStorable(const PrefValue& value) {
    const float* f = std::get_if<float>(&value);
    return !f || std::isfinite(*f);
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const SaveLocation& location, SavedValueCheck checkValues,
                                             SqliteStoreOptions options)
    : file_(location, options), recovery_(location, std::move(checkValues), options.busyTimeout), values_(file_) {
    try {
        Open();
    } catch (const fs::filesystem_error& e) {
        throw SaveError(fmt::format("Cannot set the unusable save aside: {}", e.what()));
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(false); }

void SqlitePreferenceStore::Open() {
    recovery_.PrepareSave();
    try {
        OpenAndLoad();
    } catch (const SaveDamage& e) {
        // Damage the checks did not see, met while reading: set aside once, like any other.
        Close(true);
        recovery_.SetAsideAndRestore(e.what(), SaveOpenReport::Outcome::StartedFresh);
        OpenAndLoad();
    }
}

void SqlitePreferenceStore::OpenAndLoad() {
    file_.Open();
    values_.Prepare();
    values_.Load();
}

void SqlitePreferenceStore::Close(bool damaged) {
    values_.Finalize();
    file_.Close(damaged);
}

// ---- damage while playing ----

template <typename Write>
void SqlitePreferenceStore::Durably(Write write) {
    try {
        write();
    } catch (const SaveDamage& damage) {
        RebuildDamagedSave(damage.what());
        write();
    }
}

// Memory holds every value, so nothing the game has is lost: the damaged file goes
// aside, the newest good backup comes back as a sound file to write into, and what was
// committed so far replaces its content. An open transaction goes on over the new file
// with what it has written, so it still lands whole or not at all.
void SqlitePreferenceStore::RebuildDamagedSave(const std::string& problem) {
    if (rebuilt_)
        throw SaveError(fmt::format("The save {} was damaged again: {}", file_.Location().SaveFile(), problem));
    rebuilt_ = true;
    Close(true);
    recovery_.SetAsideDamaged(problem);
    file_.Open();
    values_.Prepare();
    values_.RewriteFile(InTransaction());
}

// ---- the key-value API ----

std::optional<PrefValue> SqlitePreferenceStore::Get(const std::string& key) const { return values_.Get(key); }

void SqlitePreferenceStore::Set(const std::string& key, PrefValue value) {
    if (!IsStorable(value)) {
        std::cerr << "digvault: not saving \"" << key << "\": a float that is not a finite number\n";
        return;
    }
    WriteEntry(key, std::move(value));
}

void SqlitePreferenceStore::WriteEntry(const std::string& key, PrefValue value) {
    RememberForUndo(key);
    Durably([&] { values_.WriteRow(key, value); });
    values_.Hold(key, std::move(value));
}

void SqlitePreferenceStore::Delete(const std::string& key) {
    RememberForUndo(key);
    Durably([&] { values_.DeleteRow(key); });
    values_.Drop(key);
}

void SqlitePreferenceStore::Flush() {
    if (!DeferFlush()) MoveLogIntoSave(SQLITE_CHECKPOINT_FULL);
}

// A log frame damaged on disk stops SQLite's replay there, silently: keeping the log
// short keeps what such damage can cost to the last minute.
void SqlitePreferenceStore::Checkpoint() {
    if (!DeferCheckpoint()) MoveLogIntoSave(SQLITE_CHECKPOINT_PASSIVE);
}

void SqlitePreferenceStore::MoveLogIntoSave(int mode) {
    Durably([&] { file_.MoveLogIntoSave(mode); });
}

std::vector<PrefEntry> SqlitePreferenceStore::All() const {
    return {values_.InMemory().begin(), values_.InMemory().end()};
}

void SqlitePreferenceStore::ReplaceAll(const std::vector<PrefEntry>& entries) {
    Transaction([&] {
        values_.ThrowIfTransactionLost();
        Durably([&] { values_.DeleteAllRows(); });
        values_.DropAll();
        for (const auto& [key, value] : entries)
            if (IsStorable(value)) WriteEntry(key, value);
    });
}

// ---- transactions ----

void SqlitePreferenceStore::RememberForUndo(const std::string& key) {
    if (InTransaction()) values_.RememberForUndo(key);
}

void SqlitePreferenceStore::BeginTransaction() {
    Durably([&] { values_.Begin(); });
}

void SqlitePreferenceStore::CommitTransaction() {
    values_.ThrowIfTransactionLost();
    Durably([&] { values_.Commit(); });
}

void SqlitePreferenceStore::RollBackTransaction() noexcept { values_.RollBack(); }

// ---- backups ----

// The same check as at the open, over this connection. A file SQLite finds damaged is
// mended from memory first, since memory is what this clean run ends with; values the
// game cannot read are no backup, whatever the file.
void SqlitePreferenceStore::BackUpAfterCleanRun() {
    bool damaged = false;
    std::string problem = IntegrityProblem(file_.Db(), damaged);
    if (damaged && !rebuilt_) {
        RebuildDamagedSave(problem);
        problem = IntegrityProblem(file_.Db(), damaged);
    }
    if (problem.empty()) problem = recovery_.ValuesProblem(values_.InMemory());
    if (!problem.empty()) {
        std::cerr << fmt::format("digvault: the save {} was not backed up: {}\n", file_.Location().SaveFile(), problem);
        return;
    }
    recovery_.WriteBackups(file_.Db());
}

}  // namespace dv
