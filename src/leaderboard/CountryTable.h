#pragma once

#include <string>
#include <vector>

namespace dv {

// The country a player is listed under, guessed from the device's language.
class CountryTable {
public:
    // By the language's English name ("Russian" -> "ru"); a language not in the table is "zz".
    static std::string ToCountryCode(const std::string& languageName);
    // By the device's ISO language code ("ru" -> "Russian"); an unknown code is "Unknown".
    static std::string LanguageName(const std::string& isoCode);
    // Every code the table gives, each once: each has its flag picture.
    static std::vector<std::string> CountryCodes();
};

}  // namespace dv
