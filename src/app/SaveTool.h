#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/SaveLocation.h"

namespace CLI {
class App;
}

namespace dv {

// JSON that is not a save, or a save JSON cannot hold; the message names the first problem.
class SaveJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `digvault save export|import|get`: the save as JSON, to keep a copy by hand,
// move it to another machine or look at one value.
class SaveTool {
public:
    // Exit codes: 1 only for `get` of an absent key, 2 for every failure.
    static constexpr int kAbsent = 1;
    static constexpr int kFailed = 2;

    explicit SaveTool(CLI::App& app);

    bool WasChosen() const;
    // Throws SaveError (and SaveInUseError) from opening the save.
    int Run(const SaveLocation& location) const;

    // {"KEY": {"kind": "int"|"float"|"string", "value": V}, ...}; throws
    // SaveJsonError for a value JSON cannot hold.
    static std::string ExportJson(const std::vector<PrefEntry>& entries);
    // The whole file checked before anything is returned.
    static std::vector<PrefEntry> ParseImport(const std::string& json);
    // One value as `get` prints it; floats read back to the same float.
    static std::string RawText(const PrefValue& value);

private:
    int Export(const SaveLocation& location) const;
    int Import(const SaveLocation& location) const;
    int Get(const SaveLocation& location) const;

    CLI::App* save_;
    CLI::App* export_;
    CLI::App* import_;
    CLI::App* get_;
    std::string file_;
    std::string key_;
};

}  // namespace dv
