#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/Localization.h"

namespace dv {

// Texts from one JSON object per language (<folder>/<code>.json, key -> text). A key
// the language lacks reads in English, then as itself; a missing or broken file is
// reported once and the language reads as English.
class JsonLocalization : public Localization {
public:
    using LogSink = std::function<void(const std::string&)>;
    using Table = std::map<std::string, std::string>;

    explicit JsonLocalization(std::filesystem::path folder = DefaultFolder(), LogSink log = {});
    // i18n/ in the assets folder the game found (AssetsDir).
    static std::filesystem::path DefaultFolder();

    void SetLanguage(const std::string& code) override;
    std::string Language() const override { return language_; }
    using Localization::Translate;
    std::string Translate(const std::string& key) const override;
    // The texts of a language as loaded; empty when its file is missing or broken.
    const Table& TextsOf(const std::string& code);

private:
    const Table& Load(const std::string& code);
    bool Read(const std::string& code, Table& texts) const;

    std::filesystem::path folder_;
    LogSink log_;
    std::map<std::string, Table> loaded_;  // each language read once, a broken one as empty
    std::string language_ = "en";
    const Table* current_ = nullptr;
    const Table* english_ = nullptr;
};

}  // namespace dv
