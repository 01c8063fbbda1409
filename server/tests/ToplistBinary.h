#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "LocalProcess.h"

namespace toplist::test {

// A file that cannot be opened gives an empty string, so polling may begin before the child has
// created its output.
inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the self-signed pair the play script makes, in `dir`.
inline bool MakeCertificate(const std::filesystem::path& dir) {
    const std::string command =
        std::string("bash '") + DV_SOURCE_DIR + "/scripts/make-toplist-cert' '" + dir.string() + "'";
    return std::system(command.c_str()) == 0;
}

// digvault-toplist started on a free port; its address read from the line it prints.
class ToplistBinary {
public:
    ToplistBinary(const std::filesystem::path& dir, std::vector<std::string> args)
        : output_(dir / ("toplist-" + std::to_string(++count_) + ".out")),
          errors_(dir / ("toplist-" + std::to_string(count_) + ".err")),
          process_(Argv(args), output_.string(), errors_.string()) {
        for (int i = 0; i < 250 && baseUrl_.empty(); ++i) {
            const std::string text = ReadAll(output_);
            const auto at = text.find("listening on ");
            if (at != std::string::npos) {
                const auto end = text.find('\n', at);
                if (end != std::string::npos) baseUrl_ = text.substr(at + 13, end - at - 13);
            }
            if (baseUrl_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Empty when it did not come up.
    const std::string& BaseUrl() const { return baseUrl_; }
    int Port() const { return std::stoi(baseUrl_.substr(baseUrl_.rfind(':') + 1)); }
    int Stop() { return process_.Stop(); }
    pid_t Pid() const { return process_.Pid(); }
    // What it wrote to stderr so far: its access and error lines.
    std::string Errors() const { return ReadAll(errors_); }

private:
    static std::vector<std::string> Argv(std::vector<std::string> args) {
        args.insert(args.begin(), {DV_TOPLIST_BINARY, "--listen", "127.0.0.1:0"});
        return args;
    }
    static inline int count_ = 0;
    std::filesystem::path output_;
    std::filesystem::path errors_;
    LocalProcess process_;
    std::string baseUrl_;
};

}  // namespace toplist::test
