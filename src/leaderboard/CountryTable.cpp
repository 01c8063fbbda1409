/*
 * Guesses a country from a language in two lookups: ISO code to English language name, then name
 * to country code, so "uk" gives "Ukrainian" and that gives "ua". The names join the two tables
 * and must be spelled alike in both, or a known language ends up as "zz". Both tables are built on
 * first use and only read afterwards.
 */
#include "leaderboard/CountryTable.h"

#include <map>
#include <set>

namespace dv {

namespace {

// Languages may share a country: Basque, Catalan and Spanish all give "es". The "Unknown" row is
// what puts "zz" among CountryCodes; ToCountryCode would return it without the row too.
const std::map<std::string, std::string>& CountryByLanguage() {
    static const std::map<std::string, std::string> table{
        {"Afrikaans", "za"},  {"Arabic", "sa"},        {"Basque", "es"},   {"Belarusian", "by"}, {"Bulgarian", "bg"},
        {"Catalan", "es"},    {"Chinese", "cn"},       {"Czech", "cz"},    {"Danish", "dk"},     {"Dutch", "nl"},
        {"English", "us"},    {"Estonian", "ee"},      {"Faroese", "fo"},  {"Finnish", "fi"},    {"French", "fr"},
        {"German", "de"},     {"Greek", "gr"},         {"Hebrew", "il"},   {"Hungarian", "hu"},  {"Icelandic", "is"},
        {"Indonesian", "id"}, {"Italian", "it"},       {"Japanese", "jp"}, {"Korean", "kr"},     {"Latvian", "lv"},
        {"Lithuanian", "lt"}, {"Norwegian", "no"},     {"Polish", "pl"},   {"Portuguese", "pt"}, {"Romanian", "ro"},
        {"Russian", "ru"},    {"SerboCroatian", "rs"}, {"Slovak", "sk"},   {"Slovenian", "si"},  {"Spanish", "es"},
        {"Swedish", "se"},    {"Thai", "th"},          {"Turkish", "tr"},  {"Ukrainian", "ua"},  {"Vietnamese", "vn"},
        {"Unknown", "zz"},
    };
    return table;
}

// ISO 639-1 codes (and the old ones some systems still report) of the table's languages.
const std::map<std::string, std::string>& LanguageByIsoCode() {
    // Several codes may lead to one name: "he" and "iw" are both Hebrew, and "hr" gives
    // SerboCroatian, so a Croatian device is listed under "rs".
    static const std::map<std::string, std::string> table{
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
        {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
        {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
        {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},
        {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
        {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
        {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"pl", "Polish"},
        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
        {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    return table;
}

}  // namespace

// The match is exact and minds case: "russian" gives "zz".
std::string CountryTable::ToCountryCode(const std::string& languageName) {
    const auto& table = CountryByLanguage();
    const auto it = table.find(languageName);
    return it == table.end() ? "zz" : it->second;
}

// Expects the bare lowercase code; "EN" or "pt-BR" is not found and gives "Unknown".
std::string CountryTable::LanguageName(const std::string& isoCode) {
    const auto& table = LanguageByIsoCode();
    const auto it = table.find(isoCode);
    return it == table.end() ? "Unknown" : it->second;
}

}  // namespace dv

namespace dv {

// The set drops repeats and sorts: the 41 rows give 39 codes, because "es" stands there three
// times.
std::vector<std::string> CountryTable::CountryCodes() {
    std::set<std::string> codes;
    for (const auto& [language, code] : CountryByLanguage()) codes.insert(code);
    return {codes.begin(), codes.end()};
}

}  // namespace dv
