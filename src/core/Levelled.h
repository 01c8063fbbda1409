#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace dv {

// The fixed texts of one levelled upgrade: its key and the keys of its two translated texts
// (a cooler's title and effect, a lab upgrade's title and short title).
struct LevelledNames {
    std::string_view key;
    std::string_view titleKey;
    std::string_view textKey;
};

// One permanent upgrade with a record per level: the record of level L holds the value at L
// and the price of going from L to L + 1. Coolers and lab upgrades are both this.
template <typename Record>
class Levelled {
public:
    using RecordType = Record;

    Levelled(int index, std::string key, std::string title, std::string text, int level, std::map<int, Record> records)
        : key_(std::move(key)),
          title_(std::move(title)),
          text_(std::move(text)),
          index_(index),
          level_(level),
          records_(std::move(records)) {}

    int GetIndex() const { return index_; }
    const std::string& GetKey() const { return key_; }
    const std::string& GetTitle() const { return title_; }
    int GetLevel() const { return level_; }
    // The number of records.
    int GetRecordCount() const { return static_cast<int>(records_.size()); }
    // A level without a record reads as an empty one (all zeros).
    const Record& GetRecord(int level) const {
        static const Record none{};
        const auto found = records_.find(level);
        return found == records_.end() ? none : found->second;
    }
    const Record& GetCurrentRecord() const { return GetRecord(level_); }

    void UpdateLevel(int newLevel) { level_ = newLevel; }
    void UpdateTexts(std::string newTitle, std::string newText) {
        title_ = std::move(newTitle);
        text_ = std::move(newText);
    }

protected:
    const std::string& GetText() const { return text_; }

private:
    std::string key_;
    std::string title_;
    std::string text_;
    int index_;
    int level_;
    std::map<int, Record> records_;
};

}  // namespace dv
