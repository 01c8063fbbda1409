/*
 * Checks the entries of a save one by one against the encoding their key calls for, and reports
 * the first that fails in entry order. The key picks the check: number text, list JSON, or record
 * JSON. A key outside these groups passes unchecked, and an absent key goes unnoticed, since only
 * the entries present are walked.
 */
#include "core/SavedKeys.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "core/AutoSale.h"
#include "core/JsonHelper.h"
#include "core/NumberText.h"

namespace dv {

namespace {

// A number reads from number text, and also from a plain int or float, as the store's
// reader allows.
bool ReadsAsNumber(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // A value that is not text passes without parsing.
    return !text || ParseNumberText(*text).has_value();
}

template <typename T>
bool ReadsAsList(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // One element of the wrong type fails the list here, though a normal read would replace it
    // with a default. Length is not checked, as short lists are padded when read.
    return text && JsonHelper::IsWholeList<T>(*text);
}

bool ReadsAsRecord(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && JsonHelper::FromRecordJson<AutoSale>(*text).has_value();
}

// "purchaseditemlist" and a miner's id in decimal.
bool IsPurchasedItemList(std::string_view key) {
    const std::string_view prefix = keys::purchasedItemList.name;
    // At least one digit must follow the name: "purchaseditemlist12" matches, "purchaseditemlist"
    // and "purchaseditemlist1a" do not.
    if (key.size() <= prefix.size() || !key.starts_with(prefix)) return false;
    return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(prefix.size()), key.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

template <typename Table>
bool IsOneOf(std::string_view key, const Table& table) {
    // The tables hold pointers to different key types, hence the template; comparing with a
    // string_view compares characters, not addresses.
    return std::any_of(std::begin(table), std::end(table), [&](const auto* known) { return key == known->name; });
}

// What is wrong with the value, or "".
std::string Unreadable(std::string_view key, const PrefValue& value) {
    if (IsOneOf(key, keys::kNumberKeys) && !ReadsAsNumber(value)) return "does not read as a number";
    if (IsOneOf(key, keys::kDoubleListKeys) && !ReadsAsList<double>(value)) return "does not read as a list of numbers";
    if (IsOneOf(key, keys::kIntListKeys) && !ReadsAsList<int>(value)) return "does not read as a list of whole numbers";
    if (IsOneOf(key, keys::kTextListKeys) && !ReadsAsList<std::string>(value))
        return "does not read as a list of texts";
    if (IsPurchasedItemList(key) && !ReadsAsList<bool>(value)) return "does not read as a list of purchases";
    if (key == keys::autoSale.name && !ReadsAsRecord(value)) return "does not read as the auto-sale mode";
    return "";
}

}  // namespace

std::string FindUnreadableSavedValue(const std::vector<PrefEntry>& entries) {
    for (const auto& [key, value] : entries) {
        const std::string problem = Unreadable(key, value);
        if (!problem.empty()) return fmt::format("\"{}\" {}", key, problem);
    }
    return "";
}

}  // namespace dv
