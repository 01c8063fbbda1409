/*
 * Answers text keys from per-language tables that are read from JSON on first use and then kept.
 * Load returns the kept table or has Read fill one; a failed read is kept as an empty table, so it
 * is not tried or logged again. SetLanguage just points current_ at a table, and Translate looks
 * there, then in English, then gives back the key.
 */
#include "platform/JsonLocalization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/sdl/AssetPaths.h"

namespace dv {

namespace {

// Codes become file names: nothing that could leave the folder.
bool IsSafeCode(const std::string& code) {
    return !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

std::filesystem::path JsonLocalization::DefaultFolder() { return AssetsDir() / "i18n"; }

JsonLocalization::JsonLocalization(std::filesystem::path folder, LogSink log)
    : folder_(std::move(folder)), log_(std::move(log)) {
    if (!log_) log_ = [](const std::string& line) { std::fprintf(stderr, "digvault: %s\n", line.c_str()); };
    // English is loaded first, as the table Translate falls back on whatever language is set
    // later.
    english_ = &Load("en");
    current_ = english_;
}

void JsonLocalization::SetLanguage(const std::string& code) {
    language_ = code;
    current_ = &Load(code);
}

std::string JsonLocalization::Translate(const std::string& key) const {
    for (const Table* texts : {current_, english_})
        if (auto it = texts->find(key); it != texts->end()) return it->second;
    return key;
}

const JsonLocalization::Table& JsonLocalization::TextsOf(const std::string& code) { return Load(code); }

const JsonLocalization::Table& JsonLocalization::Load(const std::string& code) {
    if (auto it = loaded_.find(code); it != loaded_.end()) return it->second;
    Table texts;
    if (!Read(code, texts)) texts.clear();
    // References into a std::map survive later insertions, so current_ and english_ stay valid as
    // more languages load; a container that moves its elements would break them.
    return loaded_.emplace(code, std::move(texts)).first->second;
}

bool JsonLocalization::Read(const std::string& code, Table& texts) const {
    if (!IsSafeCode(code)) {
        log_("language code \"" + code + "\" is not one of ours; texts stay in English");
        return false;
    }
    const auto path = folder_ / (code + ".json");
    std::ifstream file(path);
    if (!file) {
        log_("no language file " + path.string() + "; texts stay in English");
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is checked next.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log_("language file " + path.string() + " is not a JSON object of texts; texts stay in English");
        return false;
    }
    int skipped = 0;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            texts.emplace(key, value.get<std::string>());
        } else {
            // The key stays out of the table, so Translate finds it missing and goes on to
            // English.
            ++skipped;
        }
    }
    if (skipped > 0)
        log_("language file " + path.string() + ": " + std::to_string(skipped) +
             " entries are not texts and read in English");
    return true;
}

}  // namespace dv
