#pragma once

#include <memory>
#include <string>

#include "ServerOptions.h"
#include "ToplistService.h"

namespace toplist {

// The service on HTTP or HTTPS: the one path of the protocol and a health check. Sockets
// are served by a few threads that never block, so idle connections cost no thread; the
// storage calls run on a small pool of their own. Connections per address, the size of a
// request and every wait are bounded.
class ToplistServer {
public:
    static constexpr const char* kPath = "/digvault/toplist.php";
    static constexpr const char* kHealthPath = "/health";

    // Throws std::runtime_error when the certificate or key cannot be used.
    ToplistServer(ToplistService& service, const ServerOptions& options);
    ~ToplistServer();

    // Binds the address alone; false when it is taken or not ours. Port 0 takes any free one.
    bool Bind();
    int Port() const { return port_; }
    std::string BaseUrl() const;
    // Serves until Stop, from any thread.
    void Run();
    void Stop();

private:
    struct Transport;

    const ServerOptions& options_;
    std::unique_ptr<Transport> transport_;
    int port_ = 0;
};

}  // namespace toplist
