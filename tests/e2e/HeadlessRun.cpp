/*
 * Runs the game binary through the shell and turns its printed output into answers a test can look
 * up. PlayScript starts the binary with a script, then reads the same script again to pair each
 * answering command with the next output line, filing the pair under the current step. Tests then
 * fetch answers by step name and command text, and ShownNumber, SavedList and CountColours turn
 * texts and pictures into values to compare.
 */
#include "HeadlessRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

namespace dv::test {

namespace {

// The driver's commands that print exactly one line.
bool Answers(const std::string& command) {
    const std::string word = command.substr(0, command.find(' '));
    return word == "text" || word == "shown" || word == "scene" || word == "pref" || word == "tree";
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and reopens them: it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void Step::Add(std::string command, std::string answer) {
    answers_.emplace_back(std::move(command), std::move(answer));
}

const std::string& Step::Answer(const std::string& command, std::size_t nth) const {
    // nth-- runs only when the command matches, so it counts repeats of that command alone: nth 1
    // passes the first match and returns the second.
    for (const auto& [asked, answer] : answers_)
        if (asked == command && nth-- == 0) return answer;
    ADD_FAILURE() << "no answer to \"" << command << "\"";
    // Static, so the returned reference stays valid after the failure is recorded.
    static const std::string none;
    return none;
}

bool Step::Has(const std::string& command, std::size_t nth) const {
    for (const auto& [asked, answer] : answers_)
        if (asked == command && nth-- == 0) return true;
    return false;
}

const Step& ScriptRun::Of(const std::string& name) const {
    const auto step = steps.find(name);
    if (step != steps.end()) return step->second;
    ADD_FAILURE() << "the script has no step " << name;
    static const Step none;
    return none;
}

DataDir::DataDir() : path_(fs::temp_directory_path() / ("digvault-e2e-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
}

DataDir::~DataDir() { fs::remove_all(path_); }

fs::path ScriptPath(const std::string& name) { return fs::path(DV_SOURCE_DIR) / "tests/e2e/scripts" / name; }

std::pair<int, std::string> RunBinary(const std::vector<std::string>& args, const fs::path& errFile) {
    std::string command = ShellQuoted(DV_BINARY);
    for (const auto& arg : args) command += " " + ShellQuoted(arg);
    if (!errFile.empty()) command += " 2>" + ShellQuoted(errFile.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, {}};
    std::string out;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    // -1 stands for a shell that did not exit normally, as it does for a pipe that could not be
    // opened.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

ScriptRun PlayScript(const fs::path& script, const fs::path& dataDir, const std::string& clock,
                     const std::vector<std::string>& extraArgs) {
    const fs::path errFile = dataDir / "stderr.txt";
    ScriptRun run;
    std::vector<std::string> args{"--headless", "--data-dir", dataDir.string(), "--seed",       "7",
                                  "--clock",    clock,        "--script",       script.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    auto [status, out] = RunBinary(args, errFile);
    run.status = status;
    run.err = ReadAll(errFile);

    std::istringstream answers(out);
    std::ifstream lines(script);
    std::string line, stepName;
    while (std::getline(lines, line)) {
        if (line.rfind("## ", 0) == 0) stepName = Trimmed(line.substr(3));
        // Everything from # on is dropped, so a command cannot contain one, and a "## " heading
        // leaves an empty command and is skipped.
        const std::string command = Trimmed(line.substr(0, line.find('#')));
        if (command.empty() || !Answers(command)) continue;
        std::string answer;
        // Pairing is by order alone: a command missing from Answers, or one printing two lines,
        // would shift the answers after it. When the output ends early, the remaining commands get
        // no answer.
        if (!std::getline(answers, answer)) break;
        run.steps[stepName].Add(command, answer);
    }
    return run;
}

double ShownNumber(const std::string& text) {
    // The suffix must follow the digits directly: "Mined: 1.1K$" gives 1.1 and K, so 1100, while
    // "<absent>" has no digits and gives 0.
    static const std::regex number(R"(([-+]?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?)([KMB]?))");
    std::smatch match;
    if (!std::regex_search(text, match, number)) return 0;
    const double scale = match[4] == "K" ? 1e3 : match[4] == "M" ? 1e6 : match[4] == "B" ? 1e9 : 1;
    return std::stod(match[1]) * scale;
}

std::vector<double> SavedList(const std::string& answer) {
    if (answer == "<absent>") return {};
    return nlohmann::json::parse(answer).at("Items").get<std::vector<double>>();
}

ColourCount CountColours(const PngPixels& png, const Area& area) {
    std::map<std::uint32_t, std::size_t> counts;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Color c = png.At(x, y);
            ++counts[(std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b];
        }
    }
    std::size_t commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    // A single-colour area gives 1 and 1.0. The area must not be empty, since its size divides.
    return {counts.size(), static_cast<double>(commonest) / (static_cast<double>(area.w) * area.h)};
}

}  // namespace dv::test
