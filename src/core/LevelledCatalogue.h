#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Levelled.h"
#include "core/SavedLevel.h"
#include "platform/Localization.h"

namespace dv {

// The fixed data a levelled catalogue is made from: how many upgrades, their highest level,
// and per id its texts and level records.
template <typename Record>
struct LevelledTable {
    int count;
    int highestLevel;
    const LevelledNames& (*names)(int id);
    std::map<int, Record> (*records)(int id);
};

// Upgrades keyed 1..count with their saved levels and translated texts, built once and kept
// for the whole run; a reset keeps them. Entry is a Levelled<Record> with its own accessors.
template <typename Entry>
class LevelledCatalogue {
public:
    using Record = typename Entry::RecordType;

    LevelledCatalogue(const LevelledTable<Record>& table, const Localization& localization)
        : table_(table), localization_(localization) {}

    // Adds every upgrade at its saved level; a second call adds nothing.
    void Load(const std::vector<int>& savedLevels) {
        if (static_cast<int>(list_.size()) == table_.count) return;
        for (int id = 1; id <= table_.count; ++id) {
            const LevelledNames& names = table_.names(id);
            list_.emplace(id, Entry(id, std::string(names.key), Translate(names.titleKey), Translate(names.textKey),
                                    SavedLevel(savedLevels, id, table_.highestLevel), table_.records(id)));
        }
    }
    void UpdateLevels(const std::vector<int>& savedLevels) {
        for (auto& [id, entry] : list_) entry.UpdateLevel(SavedLevel(savedLevels, id, table_.highestLevel));
    }
    // Both texts of every upgrade again, in the current language.
    void Translate() {
        for (auto& [id, entry] : list_) {
            const LevelledNames& names = table_.names(id);
            entry.UpdateTexts(Translate(names.titleKey), Translate(names.textKey));
        }
    }

    const std::map<int, Entry>& List() const { return list_; }
    // The upgrade with that id (1..count).
    const Entry& Get(int id) const { return list_.at(id); }
    int HighestLevel() const { return table_.highestLevel; }
    std::vector<int> DefaultLevels() const { return std::vector<int>(table_.count, 1); }

private:
    std::string Translate(std::string_view key) const { return localization_.Translate(std::string(key)); }

    LevelledTable<Record> table_;
    const Localization& localization_;
    std::map<int, Entry> list_;
};

}  // namespace dv
