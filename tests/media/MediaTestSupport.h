#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/MediaLog.h"

namespace dv::test {

// Sets an environment variable for the life of one test and puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            previous_ = old;
            hadPrevious_ = true;
        }
        setenv(name, value.c_str(), 1);
    }
    ~EnvOverride() {
        if (hadPrevious_) {
            setenv(name_, previous_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* name_;
    std::string previous_;
    bool hadPrevious_ = false;
};

// Points the asset lookup at a folder.
class AssetsDirOverride : public EnvOverride {
public:
    explicit AssetsDirOverride(const std::filesystem::path& dir) : EnvOverride("DIGVAULT_ASSETS_DIR", dir.string()) {}
};

// Collects log lines so a test can see what was reported.
struct LogLines {
    std::vector<std::string> lines;
    LogSink Sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

}  // namespace dv::test
