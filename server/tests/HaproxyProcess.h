/*
 * Puts a real HAProxy between a test and its server: the constructor picks a port, writes a
 * configuration for it, starts the process and waits up to about 5 seconds for the port to accept.
 * It returns even if that never happens, so a failed start shows up in the test's first request.
 */
#pragma once

#include <fstream>
#include <string>

#include "LocalProcess.h"

namespace toplist::test {

// A real HAProxy on a free loopback port in front of a plain-HTTP server, appending the
// client's address to X-Forwarded-For as a deployment would; its configuration in `folder`.
class HaproxyProcess {
public:
    static bool Available() { return OnPath("haproxy"); }

    HaproxyProcess(const TempFolder& folder, int backendPort)
        : port_(FreePort()), process_({"haproxy", "-f", WriteConfig(folder, port_, backendPort), "-db"}) {
        for (int i = 0; i < 250 && !CanConnect(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int Port() const { return port_; }

private:
    static std::string WriteConfig(const TempFolder& folder, int port, int backendPort) {
        const std::string file = (folder.path / ("haproxy-" + std::to_string(port) + ".cfg")).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // haproxy reads it.
        std::ofstream(file) << "global\n"
                               "    maxconn 256\n"
                               "defaults\n"
                               "    mode http\n"
                               "    timeout connect 5s\n"
                               "    timeout client 5s\n"
                               "    timeout server 5s\n"
                               "    option forwardfor\n"
                               "frontend clients\n"
                               "    bind 127.0.0.1:"
                            << port
                            << "\n"
                               "    default_backend toplist\n"
                               "backend toplist\n"
                               "    server toplist 127.0.0.1:"
                            << backendPort << "\n";
        return file;
    }

    // Must stay declared before `process_`, whose initializer already uses the port.
    int port_;
    LocalProcess process_;
};

}  // namespace toplist::test
