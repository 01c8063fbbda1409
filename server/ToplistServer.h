#pragma once

#include <memory>
#include <string>

#include "ServerOptions.h"
#include "ToplistService.h"

namespace httplib {
class Server;
}

namespace toplist {

// The service on HTTP or HTTPS: the one path of the protocol and a health check, with
// the request size, the time a connection may take and the threads bounded.
class ToplistServer {
public:
    static constexpr const char* kPath = "/digvault/toplist.php";
    static constexpr const char* kHealthPath = "/health";

    // Throws std::runtime_error when the certificate or key cannot be used.
    ToplistServer(ToplistService& service, const ServerOptions& options);
    ~ToplistServer();

    // Binds the address; false when it is taken or not ours. Port 0 takes any free one.
    bool Bind();
    int Port() const { return port_; }
    std::string BaseUrl() const;
    // Serves until Stop, from any thread.
    void Run();
    void Stop();

private:
    void AddRoutes();

    ToplistService& service_;
    const ServerOptions& options_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
};

}  // namespace toplist
