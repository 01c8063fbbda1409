#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dv {

struct Language {
    std::string_view code;  // the game's own code: stored, handed to the localization, names the flag
    std::string_view name;  // the language's own name for itself
};

// Fixed parameters of the game; plain constants, so nothing to own or build.
class GameParams {
public:
    // The interface languages in the order the language popup lists them.
    // clang-format off
    static constexpr std::array<Language, 33> languages{{
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"pl", "Polski"},
        {"nl", "Nederlands"},
        {"cz", "Čeština"},
        {"uk", "Українська"},
        {"es", "Español"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"cn", "中文"},
        {"ar", "العربية"},
        {"br", "Português"},
        {"tr", "Türkçe"},
        {"ru", "Русский"},
        {"be", "Беларуская"},
        {"bg", "Български"},
        {"no", "Norsk"},
        {"fi", "Suomi"},
        {"hr", "Hrvatski"},
        {"ms", "Bahasa Melayu"},
        {"hu", "Magyar"},
        {"sv", "Svenska"},
        {"kk", "Қазақша"},
        {"tl", "Filipino"},
        {"el", "Ελληνικά"},
        {"sk", "Slovenčina"},
        {"vi", "Tiếng Việt"},
        {"it", "Italiano"},
        {"id", "Bahasa Indonesia"},
        {"ro", "Română"},
        {"da", "Dansk"},
        {"hi", "हिन्दी"},
    }};
    // clang-format on

    // Hours between two refreshes of the ad-gift zone.
    static constexpr double giftZoneUpdatePeriod = 1;

    // The language's own name; an unknown code is shown as itself rather than as nothing.
    static std::string GetLanguageByCode(std::string_view code);
    static bool IsKnownLanguage(std::string_view code);
};

}  // namespace dv
