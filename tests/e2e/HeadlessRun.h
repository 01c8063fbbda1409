#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace dv::test {

namespace fs = std::filesystem;

// The answers of one "## NAME" step of a headless script, in the order the script asks.
class Step {
public:
    void Add(std::string command, std::string answer);
    // The nth answer (from 0) to exactly this command line; fails the test when absent.
    const std::string& Answer(const std::string& command, std::size_t nth = 0) const;
    const std::string& operator[](const std::string& command) const { return Answer(command); }
    bool Has(const std::string& command, std::size_t nth = 0) const;

private:
    std::vector<std::pair<std::string, std::string>> answers_;
};

struct ScriptRun {
    int status = -1;
    std::string err;
    std::map<std::string, Step> steps;

    const Step& Of(const std::string& name) const;
};

// A fresh data folder for the game, removed with this object.
class DataDir {
public:
    DataDir();
    ~DataDir();
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

fs::path ScriptPath(const std::string& name);

// Plays a script in the game binary headless over `dataDir`, starting at `clock`, and files
// each answer under its step. extraArgs go to the binary as well ("--ads", "complete").
ScriptRun PlayScript(const fs::path& script, const fs::path& dataDir, const std::string& clock,
                     const std::vector<std::string>& extraArgs = {});

// Runs the game binary with these arguments; its status and standard output. Its errors go
// to errFile when one is named.
std::pair<int, std::string> RunBinary(const std::vector<std::string>& args, const fs::path& errFile = {});

// A figure as the game shows it: "4.2K $", "Mined: 1.1K$", "Hired: 1" (the first number in
// the text, with its K, M or B); a saved "<absent>" number reads as 0.
double ShownNumber(const std::string& text);

// Values of a save as `digvault save import` reads them.
namespace saved {
inline nlohmann::json Text(const std::string& value) { return {{"kind", "string"}, {"value", value}}; }
inline nlohmann::json Int(int value) { return {{"kind", "int"}, {"value", value}}; }
inline nlohmann::json List(const nlohmann::json& items) { return Text(nlohmann::json{{"Items", items}}.dump()); }
}  // namespace saved

// The elements of a saved list, {"Items":[...]}; absent reads as empty.
std::vector<double> SavedList(const std::string& answer);

}  // namespace dv::test
