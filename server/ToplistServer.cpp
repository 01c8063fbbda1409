/*
 * Puts ToplistService behind an HTTP or HTTPS server from cpp-httplib. The constructor sets the
 * limits and routes, Bind then claims the port, and Run serves until Stop. Each request is handed
 * to the service, and its Answer is copied into the response as JSON. Service and options are held
 * by reference and must outlive this object.
 */
#include "ToplistServer.h"

#include <httplib.h>

#include <stdexcept>

namespace toplist {

namespace {

// A top-list request is one short line; nothing legitimate comes near these.
constexpr size_t kMaxBody = 1024;
// Used for reading, for writing and for an idle kept-alive connection, which occupies a pool
// thread while it waits.
constexpr time_t kIoTimeoutSeconds = 5;
constexpr size_t kRequestsPerConnection = 10000;

void Reply(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& options) {
    if (options.plainHttp) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.cert.c_str(), options.key.c_str());
    // SSLServer does not throw over an unusable certificate or key, so it has to be asked.
    if (!server->is_valid())
        throw std::runtime_error("cannot use the certificate " + options.cert + " with the key " + options.key);
    return server;
}

}  // namespace

ToplistServer::ToplistServer(ToplistService& service, const ServerOptions& options)
    : service_(service), options_(options), server_(MakeServer(options)) {
    const size_t threads = static_cast<size_t>(options.threads);
    // httplib calls this when it starts to listen and deletes the pool itself.
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Off by default in cpp-httplib: Nagle against delayed ACKs costs 40 ms a request.
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kMaxBody);
    server_->set_read_timeout(kIoTimeoutSeconds, 0);
    server_->set_write_timeout(kIoTimeoutSeconds, 0);
    server_->set_keep_alive_timeout(kIoTimeoutSeconds);
    server_->set_keep_alive_max_count(kRequestsPerConnection);
    AddRoutes();
}

// Defined here because the header only declares httplib::Server, and unique_ptr needs the full
// type to delete it.
ToplistServer::~ToplistServer() = default;

void ToplistServer::AddRoutes() {
    server_->Get(kPath, [this](const httplib::Request& request, httplib::Response& response) {
        Reply(response, service_.Handle(request.params, request.remote_addr));
    });
    server_->Get(kHealthPath, [this](const httplib::Request&, httplib::Response& response) {
        Reply(response, service_.Health());
    });
    // Handle already turns StoreUnavailable into a 503, so this is for other exceptions. The
    // client gets a fixed text without the details.
    server_->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        Reply(response, Answer{500, R"({"error":"internal error"})"});
    });
}

bool ToplistServer::Bind() {
    if (options_.port == 0) {
        // Returns the port the system chose, or a negative number on failure; BaseUrl needs the
        // real one.
        port_ = server_->bind_to_any_port(options_.host);
        return port_ > 0;
    }
    port_ = options_.port;
    return server_->bind_to_port(options_.host, port_);
}

std::string ToplistServer::BaseUrl() const {
    const bool v6 = options_.host.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + options_.host + "]" : options_.host;
    return (options_.plainHttp ? "http://" : "https://") + host + ":" + std::to_string(port_);
}

// Needs a Bind that returned true, and blocks the calling thread.
void ToplistServer::Run() { server_->listen_after_bind(); }

void ToplistServer::Stop() { server_->stop(); }

}  // namespace toplist
