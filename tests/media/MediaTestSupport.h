#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/MediaLog.h"

namespace dv::test {

// Points the asset lookup at a folder for the life of one test.
class AssetsDirOverride {
public:
    explicit AssetsDirOverride(const std::filesystem::path& dir) {
        if (const char* old = std::getenv("DIGVAULT_ASSETS_DIR")) {
            previous_ = old;
            hadPrevious_ = true;
        }
        setenv("DIGVAULT_ASSETS_DIR", dir.c_str(), 1);
    }
    ~AssetsDirOverride() {
        if (hadPrevious_) {
            setenv("DIGVAULT_ASSETS_DIR", previous_.c_str(), 1);
        } else {
            unsetenv("DIGVAULT_ASSETS_DIR");
        }
    }

private:
    std::string previous_;
    bool hadPrevious_ = false;
};

// Collects log lines so a test can see what was reported.
struct LogLines {
    std::vector<std::string> lines;
    LogSink Sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

}  // namespace dv::test
