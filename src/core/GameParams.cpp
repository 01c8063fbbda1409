/*
 * Looks up interface languages by code in the fixed table, with one linear search behind both the
 * name lookup and the known-code check.
 */
#include "core/GameParams.h"

#include <algorithm>

namespace dv {

namespace {
const Language* FindLanguage(std::string_view code) {
    const auto it = std::find_if(GameParams::languages.begin(), GameParams::languages.end(),
                                 [code](const Language& language) { return language.code == code; });
    // Points into the static table, so it stays valid for the whole run.
    return it == GameParams::languages.end() ? nullptr : &*it;
}
}  // namespace

std::string GameParams::GetLanguageByCode(std::string_view code) {
    const Language* language = FindLanguage(code);
    return std::string(language ? language->name : code);
}

bool GameParams::IsKnownLanguage(std::string_view code) { return FindLanguage(code) != nullptr; }

}  // namespace dv
