/*
 * Turns typed keys into reads and writes of the save. A setter encodes its value and calls Put,
 * which goes through Commit; a SaveError is caught there and becomes the health state the game can
 * show. Number, time and list readers parse the stored text on each call and fall back to the
 * key's default when it does not decode. The list templates are defined here, so an element type
 * used from another file needs its explicit instantiation at the end, or the program does not
 * link.
 */
#include "core/GameDataController.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/DateTimeText.h"
#include "core/Finite.h"
#include "core/JsonHelper.h"
#include "core/NumberText.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"

namespace dv {

GameDataController::GameDataController(PreferenceStore& prefs, const Clock& clock, const Device& device,
                                       Localization& localization)
    : prefs_(prefs), clock_(clock), device_(device), localization_(localization) {}

void GameDataController::Start() {
    IsOfflineMiningVisible();
    SwitchLanguage();
}

// ---- transactions and the health of the save ----

void GameDataController::CheckpointSave() {
    try {
        prefs_.Checkpoint();
    } catch (const SaveError& e) {
        Refused(e.what());
    }
}

// A nested call has no catch of its own: it returns true before the outcome is known, and a
// SaveError thrown in its body travels up to the outermost call, the only one whose result says
// whether the writes held.
bool GameDataController::Commit(const std::function<void()>& body) {
    if (commitDepth_ > 0) {
        body();
        return true;
    }
    // The destructor lowers the depth on every way out, also when body throws something other than
    // SaveError. Left raised, it would make later calls count as nested and run without a
    // transaction.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{++commitDepth_};
    try {
        prefs_.Transaction(body);
    } catch (const SaveError& e) {
        Refused(e.what());
        return false;
    }
    if (saveHealth_.failing) {
        saveHealth_ = {false, "", saveHealth_.recoveries + 1};
        std::cerr << "digvault: progress is saved again\n";
    }
    return true;
}

void GameDataController::Refused(const std::string& problem) {
    if (!saveHealth_.failing)
        std::cerr << "digvault: progress cannot be saved (" << problem
                  << "); the game goes on and tries again at the next save\n";
    saveHealth_.failing = true;
    saveHealth_.problem = problem;
}

void GameDataController::Put(const std::string& key, const PrefValue& value) {
    Commit([&] { prefs_.Set(key, value); });
}

// ---- typed access through the key table ----

int GameDataController::GetInt(const IntKey& key) const { return prefs_.GetInt(key.name, key.defaultValue); }

void GameDataController::SetInt(const IntKey& key, int value) { Put(key.name, value); }

// Every number key is an amount, which the game never takes below 0.
double GameDataController::GetNumber(const NumberKey& key) const { return std::max(0.0, GetStoredNumber(key)); }

// Returns the number before the clamp at 0 that GetNumber applies. The std::get at the end throws
// for any type but float, so another PrefValue alternative would need its own branch first.
double GameDataController::GetStoredNumber(const NumberKey& key) const {
    const auto stored = prefs_.Get(key.name);
    if (!stored) return key.defaultValue;
    // A number that reached the save as a plain int or float is still that number.
    if (const auto* text = std::get_if<std::string>(&*stored)) return ParseNumberText(*text).value_or(key.defaultValue);
    if (const auto* whole = std::get_if<int>(&*stored)) return *whole;
    const float single = std::get<float>(*stored);
    return std::isfinite(single) ? single : key.defaultValue;
}

void GameDataController::SetNumber(const NumberKey& key, double value) {
    // A non-finite sum would read back as the default and wipe the saved amount; keep the old one.
    if (!std::isfinite(value)) return;
    Put(key.name, ToNumberText(value));
}

// Starts from the clamped value, so a shortfall is not carried on: 50 less 80 stores -30, which
// reads as 0, and adding 10 then stores 10.
void GameDataController::AddToNumber(const NumberKey& key, double amount) { SetNumber(key, GetNumber(key) + amount); }

// Ids count from 1: with 3 elements, 1 to 3 pass while 0 and 4 do not, which keeps list[id - 1] in
// bounds.
bool GameDataController::InList(std::size_t size, int id) { return id >= 1 && static_cast<std::size_t>(id) <= size; }

DateTime GameDataController::Now() const { return clock_.Now(); }

// The fallback is worked out from the clock on each call and is not stored, so an unset time moves
// along with now until one is saved. A key without secondsFromNow falls back to empty text.
std::string GameDataController::GetTime(const TimeKey& key) const {
    const std::string fallback = key.secondsFromNow ? ToDateTimeText(AddSeconds(Now(), *key.secondsFromNow)) : "";
    const std::string stored = prefs_.GetString(key.name, fallback);
    return ParseDateTimeText(stored) ? stored : fallback;
}

void GameDataController::SetTime(const TimeKey& key, DateTime time) { Put(key.name, ToDateTimeText(time)); }

// The name is separate because the purchased lists share one key but are saved per worker. Text
// that is missing or does not parse gives the whole default list. bool is left out of the clamp,
// as vector<bool> has no real T& to bind.
template <typename T>
std::vector<T> GameDataController::GetList(const ListKey<T>& key, const std::string& name) const {
    std::vector<T> defaults = key.Default();
    const auto stored = prefs_.Get(name);
    const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (!text) return defaults;
    auto list = JsonHelper::FromJson<T>(*text, key.fill);
    if (!list) return defaults;
    // Amounts, counts, levels and item ids alike: none of them is ever below 0.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        for (T& element : *list) element = std::max(element, T{0});
    // A save with 7 elements against 10 defaults gets indexes 7 to 9 from the defaults.
    for (std::size_t i = list->size(); i < defaults.size(); ++i) list->push_back(defaults[i]);
    if (key.fixedLength) list->resize(key.length);
    return std::move(*list);
}

// JSON writes a number that is not finite as null, which no reader takes back: such an
// element keeps the number saved there before, or 0.
template <typename T>
void GameDataController::SetList(const std::string& name, const std::vector<T>& list) {
    if constexpr (std::is_same_v<T, double>) {
        if (!std::all_of(list.begin(), list.end(), [](double v) { return std::isfinite(v); })) {
            Put(name, JsonHelper::ToJson(FiniteOverSaved(name, list)));
            return;
        }
    }
    Put(name, JsonHelper::ToJson(list));
}

// With 4, 7 saved and 5, NaN, NaN passed in, the result is 5, 7, 0. Saved text that does not parse
// counts as no earlier values.
std::vector<double> GameDataController::FiniteOverSaved(const std::string& name,
                                                        const std::vector<double>& list) const {
    const auto stored = prefs_.Get(name);
    const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    const std::vector<double> before =
        text ? JsonHelper::FromJson<double>(*text).value_or(std::vector<double>{}) : std::vector<double>{};
    std::vector<double> finite = list;
    for (std::size_t i = 0; i < finite.size(); ++i) finite[i] = FiniteOr(finite[i], i < before.size() ? before[i] : 0);
    return finite;
}

// Reads, changes and writes back the full list, so defaults that GetList filled in are saved along
// with the new element.
template <typename T>
void GameDataController::SetListElement(const ListKey<T>& key, int id, const T& value) {
    auto list = GetList(key);
    if (!InList(list.size(), id)) return;
    list[id - 1] = value;
    SetList(key.name, list);
}

template <typename T>
T GameDataController::GetListElement(const ListKey<T>& key, int id) const {
    const auto list = GetList(key);
    return InList(list.size(), id) ? list[id - 1] : key.fill;
}

// Each key group has a file of its own; these are the list element types they use.
template std::vector<double> GameDataController::GetList(const ListKey<double>&, const std::string&) const;
template std::vector<int> GameDataController::GetList(const ListKey<int>&, const std::string&) const;
template std::vector<bool> GameDataController::GetList(const ListKey<bool>&, const std::string&) const;
template std::vector<std::string> GameDataController::GetList(const ListKey<std::string>&, const std::string&) const;
template void GameDataController::SetList(const std::string&, const std::vector<double>&);
template void GameDataController::SetList(const std::string&, const std::vector<int>&);
template void GameDataController::SetList(const std::string&, const std::vector<bool>&);
template void GameDataController::SetListElement(const ListKey<double>&, int, const double&);
template void GameDataController::SetListElement(const ListKey<int>&, int, const int&);
template void GameDataController::SetListElement(const ListKey<std::string>&, int, const std::string&);
template int GameDataController::GetListElement(const ListKey<int>&, int) const;
template std::string GameDataController::GetListElement(const ListKey<std::string>&, int) const;

}  // namespace dv
