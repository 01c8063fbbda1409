#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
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
        if constexpr (std::is_floating_point_v<T>) {
            return ToCompactJson(items);
        } else {
            nlohmann::json list = nlohmann::json::object();
            list["Items"] = items;
            return list.dump();
        }
    }

    // An element of the wrong type reads as elementDefault, so one bad element does not
    // cost the rest of the list.
    template <typename T>
    static std::optional<std::vector<T>> FromJson(std::string_view text, const T& elementDefault = T{}) {
        if (auto fast = FromCompactJson<T>(text)) return fast;
        const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
        if (!list.is_object()) return std::nullopt;
        const auto items = list.find("Items");
        if (items == list.end() || !items->is_array()) return std::nullopt;
        std::vector<T> result;
        result.reserve(items->size());
        for (const auto& element : *items) result.push_back(ReadElement(element, elementDefault));
        return result;
    }

    // Whether the text is list JSON with every element of the type, as the game writes it:
    // the readers above make do with less, a check for damage asks for this.
    template <typename T>
    static bool IsWholeList(std::string_view text) {
        if (FromCompactJson<T>(text)) return true;
        const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
        if (!list.is_object()) return false;
        const auto items = list.find("Items");
        if (items == list.end() || !items->is_array()) return false;
        for (const auto& element : *items)
            if (!IsElement<T>(element)) return false;
        return true;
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
    // A sale writes the 54 held amounts each time, so lists of numbers are written without
    // building a JSON tree, in the form the JSON library writes them: plain notation up to 15
    // integer digits ("0.0", "12.5"), exponent notation beyond ("1.5e+20"), "null" for what is
    // no number. Digits are the shortest that read back the same value.
    template <typename T>
    static std::string ToCompactJson(const std::vector<T>& items) {
        std::string text = R"({"Items":[)";
        text.reserve(text.size() + items.size() * 12 + 2);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) text += ',';
            AppendNumber(text, static_cast<double>(items[i]));
        }
        return text + "]}";
    }

    static void AppendNumber(std::string& text, double value) {
        if (!std::isfinite(value)) {
            text += "null";
            return;
        }
        char buffer[32];
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
        const char* at = buffer;
        if (*at == '-') {
            text += '-';
            ++at;
        }
        char digits[24];
        int length = 0;
        for (; *at != 'e'; ++at)
            if (*at != '.') digits[length++] = *at;
        int exponent = 0;
        std::from_chars(at + 1 + (at[1] == '+'), end, exponent);
        const std::string_view shown(digits, static_cast<std::size_t>(length));
        const int point = exponent + 1;  // digits before the decimal point
        constexpr int kMaxPlainDigits = std::numeric_limits<double>::digits10;
        if (length <= point && point <= kMaxPlainDigits) {
            text.append(shown).append(static_cast<std::size_t>(point - length), '0').append(".0");
        } else if (0 < point && point <= kMaxPlainDigits) {
            const auto whole = static_cast<std::size_t>(point);
            text.append(shown.substr(0, whole)).append(".").append(shown.substr(whole));
        } else if (-4 < point && point <= 0) {
            text.append("0.").append(static_cast<std::size_t>(-point), '0').append(shown);
        } else {
            text += digits[0];
            if (length > 1) text.append(".").append(shown.substr(1));
            const int magnitude = std::abs(exponent);
            text.append(exponent < 0 ? "e-" : "e+");
            if (magnitude < 10) text += '0';
            char number[8];
            text.append(number, std::to_chars(number, number + sizeof number, magnitude).ptr);
        }
    }

    // Lists are read on every access, so the form our own writer produces
    // ({"Items":[a,b,c]} without blanks) is read without building a JSON tree.
    // Anything else, however slightly different, takes the full parser.
    template <typename T>
    static std::optional<std::vector<T>> FromCompactJson(std::string_view text) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_floating_point_v<T>) {
            constexpr std::string_view head = R"({"Items":[)";
            constexpr std::string_view tail = "]}";
            if (text.size() < head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail))
                return std::nullopt;
            std::string_view body = text.substr(head.size(), text.size() - head.size() - tail.size());
            std::vector<T> result;
            if (body.empty()) return result;
            result.reserve(body.size() / 2);
            for (;;) {
                const auto comma = body.find(',');
                auto element = ReadCompactElement<T>(body.substr(0, comma));
                if (!element) return std::nullopt;
                result.push_back(*element);
                if (comma == std::string_view::npos) return result;
                body.remove_prefix(comma + 1);
            }
        } else {
            (void)text;
            return std::nullopt;
        }
    }

    template <typename T>
    static std::optional<T> ReadCompactElement(std::string_view token) {
        if constexpr (std::is_same_v<T, bool>) {
            if (token == "true") return true;
            if (token == "false") return false;
            return std::nullopt;
        } else {
            T value{};
            const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
            if (error != std::errc{} || end != token.data() + token.size() || token.empty()) return std::nullopt;
            if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(value)) return std::nullopt;
            }
            return value;
        }
    }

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

    template <typename T>
    static bool IsElement(const nlohmann::json& element) {
        if constexpr (std::is_same_v<T, bool>) {
            return element.is_boolean();
        } else if constexpr (std::is_same_v<T, int>) {
            return IsInt(element);
        } else if constexpr (std::is_floating_point_v<T>) {
            return element.is_number();
        } else {
            return element.is_string();
        }
    }

    // Whole numbers written as 3.0 still count; fractions and out-of-range values do not.
    static bool IsInt(const nlohmann::json& element) {
        if (!element.is_number()) return false;
        const double value = element.get<double>();
        const bool whole = std::isfinite(value) && std::floor(value) == value;
        return whole && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }

    static int ReadInt(const nlohmann::json& element, int elementDefault) {
        return IsInt(element) ? static_cast<int>(element.get<double>()) : elementDefault;
    }
};

}  // namespace dv
