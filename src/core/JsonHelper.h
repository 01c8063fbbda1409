#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace dv {

// List JSON ({"Items":[...]}) and record JSON (one member per public field).
// Readers never throw: text that is not JSON of the right shape is empty, and the
// caller falls back to the key's default.
class JsonHelper {
public:
    template <typename T>
    static std::string ToJson(const std::vector<T>& items) {
        nlohmann::json list = nlohmann::json::object();
        list["Items"] = items;
        return list.dump();
    }

    // An element of the wrong type reads as elementDefault, so one bad element does not
    // cost the rest of the list.
    template <typename T>
    static std::optional<std::vector<T>> FromJson(std::string_view text, const T& elementDefault = T{}) {
        const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
        if (!list.is_object()) return std::nullopt;
        const auto items = list.find("Items");
        if (items == list.end() || !items->is_array()) return std::nullopt;
        std::vector<T> result;
        result.reserve(items->size());
        for (const auto& element : *items) result.push_back(ReadElement(element, elementDefault));
        return result;
    }

    // Records declare their fields with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT,
    // so a missing member reads as the field's default.
    template <typename Record>
    static std::string ToRecordJson(const Record& record) {
        return nlohmann::json(record).dump();
    }

    template <typename Record>
    static std::optional<Record> FromRecordJson(std::string_view text) {
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) return std::nullopt;
        try {
            return json.get<Record>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

private:
    template <typename T>
    static T ReadElement(const nlohmann::json& element, const T& elementDefault) {
        if constexpr (std::is_same_v<T, bool>) {
            return element.is_boolean() ? element.get<bool>() : elementDefault;
        } else if constexpr (std::is_same_v<T, int>) {
            return ReadInt(element, elementDefault);
        } else if constexpr (std::is_floating_point_v<T>) {
            return element.is_number() ? element.get<T>() : elementDefault;
        } else {
            return element.is_string() ? element.get<T>() : elementDefault;
        }
    }

    // Whole numbers written as 3.0 still count; fractions and out-of-range values do not.
    static int ReadInt(const nlohmann::json& element, int elementDefault) {
        if (!element.is_number()) return elementDefault;
        const double value = element.get<double>();
        const bool whole = std::isfinite(value) && std::floor(value) == value;
        const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        return whole && fits ? static_cast<int>(value) : elementDefault;
    }
};

}  // namespace dv
