#include "app/SaveTool.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unordered_set>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/SavedKeys.h"
#include "platform/SqlitePreferenceStore.h"

namespace dv {

namespace {

using OrderedJson = nlohmann::ordered_json;

// A real save has about a hundred keys of a few bytes each; anything far past that is
// not a save, and would only make the import slow or the save unusable.
constexpr std::size_t kMostKeys = 10000;
constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
constexpr std::size_t kLongestKey = 128;

// A key as JSON writes it, so one with control characters shows them escaped.
std::string KeyName(const std::string& key) { return nlohmann::json(key).dump(); }

// The parser has already refused text that is not UTF-8, so only control characters
// (C0, DEL and C1, which UTF-8 writes as 0xC2 0x80..0x9F) remain to be found.
bool IsPrintable(const std::string& key) {
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto byte = static_cast<unsigned char>(key[i]);
        if (byte < 0x20 || byte == 0x7f) return false;
        if (byte == 0xc2 && i + 1 < key.size() && static_cast<unsigned char>(key[i + 1]) < 0xa0) return false;
    }
    return true;
}

SaveJsonError TooLarge() {
    return SaveJsonError(fmt::format("it is larger than {} MiB, far more than any save", kMostBytes >> 20));
}

void CheckKey(const std::string& key) {
    if (key.size() > kLongestKey || !IsPrintable(key))
        throw SaveJsonError(
            fmt::format("{}: a key must be printable text of at most {} bytes, without control "
                        "characters",
                        KeyName(key), kLongestKey));
}

std::string JsonText(const std::string& key, const std::string& text) {
    try {
        return nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        throw SaveJsonError(fmt::format("\"{}\" holds text that is not valid UTF-8", key));
    }
}

// Shortest text that reads back to the same float, always with a point or an
// exponent so that it reads back as a float (and -0.0 keeps its sign).
std::string FloatText(float value) {
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string ValueJson(const std::string& key, const PrefValue& value) {
    if (const float* f = std::get_if<float>(&value)) {
        if (!std::isfinite(*f)) throw SaveJsonError(fmt::format("\"{}\" holds a float that is not finite", key));
        return FloatText(*f);
    }
    if (const std::string* text = std::get_if<std::string>(&value)) return JsonText(key, *text);
    return fmt::format("{}", std::get<int>(value));
}

std::string StripJsonPrefix(const std::string& message) {
    // "[json.exception.parse_error.101] parse error at ..." reads better without the bracket.
    size_t end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

PrefValue IntValue(const std::string& key, const OrderedJson& value) {
    // Unsigned first: a huge unsigned number would wrap when read as signed.
    bool fits = value.is_number_unsigned() ? value.get<unsigned long long>() <= INT_MAX
                                           : value.is_number_integer() && value.get<long long>() >= INT_MIN &&
                                                 value.get<long long>() <= INT_MAX;
    if (!fits)
        throw SaveJsonError(
            fmt::format("\"{}\": an int value must be a whole number from {} to {}", key, INT_MIN, INT_MAX));
    return static_cast<int>(value.get<long long>());
}

PrefValue FloatValue(const std::string& key, const OrderedJson& value) {
    if (!value.is_number()) throw SaveJsonError(fmt::format("\"{}\": a float value must be a number", key));
    float f = value.get<float>();
    if (!std::isfinite(f)) throw SaveJsonError(fmt::format("\"{}\": the number is too large for a float", key));
    return f;
}

PrefValue StringValue(const std::string& key, const OrderedJson& value) {
    if (!value.is_string()) throw SaveJsonError(fmt::format("\"{}\": a string value must be a JSON string", key));
    return value.get<std::string>();
}

PrefValue EntryValue(const std::string& key, const OrderedJson& entry) {
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("kind") || !entry.contains("value"))
        throw SaveJsonError(fmt::format(R"("{}": must be {{"kind": ..., "value": ...}} and nothing else)", key));
    const OrderedJson& kindJson = entry["kind"];
    std::optional<PrefKind> kind = kindJson.is_string() ? KindFromName(kindJson.get<std::string>()) : std::nullopt;
    if (!kind) throw SaveJsonError(fmt::format(R"("{}": the kind must be "int", "float" or "string")", key));
    switch (*kind) {
        case PrefKind::Int: return IntValue(key, entry["value"]);
        case PrefKind::Float: return FloatValue(key, entry["value"]);
        case PrefKind::String: return StringValue(key, entry["value"]);
    }
    return StringValue(key, entry["value"]);
}

// Each entry is checked as the parser reaches it, so the message names the first problem
// in the file, whatever comes after it. A key given twice would make the import depend on
// which one a parser keeps. Each entry is dropped from the parsed document once read, so
// the document never grows and the time stays linear in the number of keys.
std::vector<PrefEntry> ParseEntries(const std::string& json) {
    if (json.size() > kMostBytes) throw TooLarge();
    using Event = OrderedJson::parse_event_t;
    std::vector<PrefEntry> entries;
    std::unordered_set<std::string> seen;
    std::string key;
    bool isObject = false;
    auto checkEntry = [&](int depth, Event event, OrderedJson& parsed) {
        if (depth == 0 && event == Event::object_start) isObject = true;
        if (!isObject || depth != 1) return true;
        if (event == Event::key) {
            key = parsed.get<std::string>();
            CheckKey(key);
            if (!seen.insert(key).second) throw SaveJsonError(fmt::format("{} appears more than once", KeyName(key)));
            if (seen.size() > kMostKeys)
                throw SaveJsonError(fmt::format("it holds more than {} keys, far more than any save", kMostKeys));
            return true;
        }
        if (event != Event::value && event != Event::object_end && event != Event::array_end) return true;
        entries.emplace_back(key, EntryValue(key, parsed));
        return false;
    };
    OrderedJson document;
    try {
        document = OrderedJson::parse(json, checkEntry);
    } catch (const OrderedJson::parse_error& e) {
        throw SaveJsonError("it is not JSON: " + StripJsonPrefix(e.what()));
    } catch (const OrderedJson::out_of_range&) {
        // The parser's own words for it ("number overflow") name neither the key nor the limit.
        if (key.empty()) throw SaveJsonError("it holds a number too large for any saved value");
        throw SaveJsonError(fmt::format("{}: the number is too large for any saved value", KeyName(key)));
    }
    if (!document.is_object()) throw SaveJsonError("it must be one JSON object of saved values");
    return entries;
}

bool ReadWholeFile(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

SaveTool::SaveTool(CLI::App& app) {
    save_ = app.add_subcommand("save", "Look at, export or import the save");
    save_->require_subcommand(1);
    export_ = save_->add_subcommand("export", "Write every saved value as JSON to FILE, or to stdout");
    export_->add_option("FILE", file_, "Where to write the JSON");
    import_ = save_->add_subcommand("import", "Replace the whole save with the values of a JSON FILE");
    import_->add_option("FILE", file_, "A file written by save export")->required();
    get_ = save_->add_subcommand("get", "Print one saved value; exit 1 when it is absent");
    get_->add_option("KEY", key_, "The saved key")->required();
}

bool SaveTool::WasChosen() const { return save_->parsed(); }

int SaveTool::Run(const SaveLocation& location) const {
    if (export_->parsed()) return Export(location);
    if (import_->parsed()) return Import(location);
    return Get(location);
}

std::string SaveTool::ExportJson(const std::vector<PrefEntry>& entries) {
    std::string json = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : entries) {
        json += fmt::format(R"({}  {}: {{"kind": "{}", "value": {}}})", separator, JsonText(key, key),
                            KindName(KindOf(value)), ValueJson(key, value));
        separator = ",\n";
    }
    return json + (entries.empty() ? "}\n" : "\n}\n");
}

std::vector<PrefEntry> SaveTool::ParseImport(const std::string& json) { return ParseEntries(json); }

std::string SaveTool::RawText(const PrefValue& value) {
    if (const float* f = std::get_if<float>(&value)) return fmt::format("{}", *f);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return fmt::format("{}", std::get<int>(value));
}

int SaveTool::Export(const SaveLocation& location) const {
    std::string json;
    try {
        SqlitePreferenceStore store{location, FindUnreadableSavedValue};
        json = ExportJson(store.All());
    } catch (const SaveJsonError& e) {
        std::cerr << "digvault: cannot export the save: " << e.what() << "\n";
        return kFailed;
    }
    if (file_.empty()) {
        std::cout << json << std::flush;
        return std::cout ? 0 : kFailed;
    }
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    if (out << json && out.flush()) return 0;
    std::cerr << "digvault: cannot write " << file_ << "\n";
    return kFailed;
}

int SaveTool::Import(const SaveLocation& location) const {
    std::string json;
    std::vector<PrefEntry> entries;
    try {
        // A file too large to be a save is refused by its size, before it is read.
        std::error_code error;
        if (std::filesystem::file_size(file_, error) > kMostBytes && !error) throw TooLarge();
        if (!ReadWholeFile(file_, json)) {
            std::cerr << "digvault: cannot read " << file_ << "\n";
            return kFailed;
        }
        entries = ParseImport(json);
        // The game would find such a save damaged at its next start and set it aside.
        if (const std::string problem = FindUnreadableSavedValue(entries); !problem.empty())
            throw SaveJsonError(problem);
    } catch (const SaveJsonError& e) {
        std::cerr << "digvault: cannot import " << file_ << ": " << e.what() << ". The save was not changed.\n";
        return kFailed;
    }
    SqlitePreferenceStore store{location, FindUnreadableSavedValue};
    store.ReplaceAll(entries);
    store.Flush();
    std::cout << fmt::format("Imported {} values into {}\n", entries.size(), location.SaveFile().string());
    return 0;
}

int SaveTool::Get(const SaveLocation& location) const {
    SqlitePreferenceStore store{location, FindUnreadableSavedValue};
    std::optional<PrefValue> value = store.Get(key_);
    if (!value) return kAbsent;
    std::cout << RawText(*value) << "\n";
    return 0;
}

}  // namespace dv
