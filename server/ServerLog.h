#pragma once

#include <chrono>
#include <string_view>

namespace toplist {

// Lines for the operator on stderr, where journald keeps them. Each is formatted whole and
// written with one write(2) and no lock, so request threads never wait on each other here.
class ServerLog {
public:
    // One request: who asked (an address, never a device id or a name), which operation
    // ("-" for none of ours), the status and how long the answer took.
    static void Access(std::string_view address, std::string_view operation, int status,
                       std::chrono::steady_clock::duration took);
    static void Error(std::string_view what);
};

}  // namespace toplist
