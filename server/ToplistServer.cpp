#include "ToplistServer.h"

#include <openssl/ssl.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include "ConnectionCounter.h"
#include "HttpSession.h"
#include "ServerLog.h"

namespace toplist {

namespace {

namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

// Out of sockets (EMFILE) the accept fails at once; trying again at once would spin.
constexpr std::chrono::milliseconds kAcceptRetry{100};

// The kernel cuts any backlog to net.core.somaxconn, so ask for that much.
int Backlog() {
    std::ifstream in("/proc/sys/net/core/somaxconn");
    int value = 0;
    if (in >> value && value > 0) return value;
    return net::socket_base::max_listen_connections;
}

std::optional<ssl::context> MakeTls(const ServerOptions& options) {
    if (options.plainHttp) return std::nullopt;
    ssl::context tls(ssl::context::tls_server);
    tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                    ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
    boost::system::error_code error;
    tls.use_certificate_chain_file(options.cert, error);
    if (!error) tls.use_private_key_file(options.key, ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw std::runtime_error("cannot use the certificate " + options.cert + " with the key " + options.key);
    // Idle connections then hold no TLS buffers of their own.
    SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    return tls;
}

int IoThreads(const ServerOptions& options) {
    if (options.ioThreads > 0) return options.ioThreads;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

// Declared in the order they must go in reverse: sessions still queued in `io` hand their
// tickets back to `connections`, and the workers post into `io` until they are joined.
// At most half the socket threads are ever inside a storage call.
struct ToplistServer::Transport {
    Transport(ToplistService& service, const ServerOptions& options)
        : connections(options.connectionsPerAddress),
          tls(MakeTls(options)),
          workers(static_cast<size_t>(options.threads)),
          context{service,
                  workers,
                  callsOnSocketThreads,
                  IoThreads(options) / 2,
                  options.trustedProxies,
                  std::chrono::seconds(options.idleSeconds),
                  options.quiet} {}

    // A connection that has said nothing yet.
    struct Silent {
        tcp::socket socket;
        net::steady_timer deadline;
        ConnectionCounter::Ticket ticket;
        net::ip::address peer;
    };

    void Accept();
    void Admit(tcp::socket socket);
    void AwaitHello(std::shared_ptr<Silent> silent);
    void RunIo();

    ConnectionCounter connections;
    std::optional<ssl::context> tls;
    net::io_context io;
    tcp::acceptor acceptor{io};
    net::steady_timer retry{io};
    bool acceptFailing = false;
    net::thread_pool workers;
    std::atomic<int> callsOnSocketThreads{0};
    SessionContext context;
};

void ToplistServer::Transport::Accept() {
    acceptor.async_accept(net::make_strand(io), [this](boost::system::error_code error, tcp::socket socket) {
        if (error == net::error::operation_aborted) return;
        if (error) {
            // Once for a run of failures: out of descriptors it fails ten times a second.
            if (!acceptFailing) ServerLog::Error(fmt::format("cannot accept connections: {}", error.message()));
            acceptFailing = true;
            retry.expires_after(kAcceptRetry);
            retry.async_wait([this](boost::system::error_code waited) {
                if (!waited) Accept();
            });
            return;
        }
        if (acceptFailing) ServerLog::Error("accepting connections again");
        acceptFailing = false;
        Admit(std::move(socket));
        Accept();
    });
}

// One over its address's cap is closed at once, before it costs anything; a trusted proxy
// carries many clients and has no cap.
void ToplistServer::Transport::Admit(tcp::socket socket) {
    boost::system::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error) return;
    const net::ip::address peer = TrustedProxies::Plain(remote.address());
    std::optional<ConnectionCounter::Ticket> ticket =
        context.proxies.Trusts(peer) ? std::optional<ConnectionCounter::Ticket>(ConnectionCounter::Ticket())
                                     : connections.Admit(peer);
    if (!ticket) return;
    socket.set_option(tcp::no_delay(true), error);
    if (tls) {
        net::steady_timer deadline(socket.get_executor());
        return AwaitHello(
            std::make_shared<Silent>(Silent{std::move(socket), std::move(deadline), std::move(*ticket), peer}));
    }
    std::make_shared<HttpSession<PlainStream>>(PlainStream(std::move(socket)), context, std::move(*ticket), peer)
        ->Start();
}

// A TLS stream holds its record buffers, some 70 KB, from the moment it exists, so it is made
// only once the client's hello has come; until then a connection costs a socket and a timer.
void ToplistServer::Transport::AwaitHello(std::shared_ptr<Silent> silent) {
    silent->deadline.expires_after(HttpSession<TlsStream>::kHandshakeTime);
    silent->deadline.async_wait([silent](boost::system::error_code error) {
        if (!error) silent->socket.cancel(error);
    });
    silent->socket.async_wait(tcp::socket::wait_read, [this, silent](boost::system::error_code error) {
        silent->deadline.cancel();
        // Timed out or gone: the socket closes with the last reference.
        if (error) return;
        std::make_shared<HttpSession<TlsStream>>(TlsStream(std::move(silent->socket), *tls), context,
                                                 std::move(silent->ticket), silent->peer)
            ->Start();
    });
}

// A handler that throws costs its connection, not the server.
void ToplistServer::Transport::RunIo() {
    for (;;) {
        try {
            io.run();
            return;
        } catch (const std::exception& e) {
            ServerLog::Error(fmt::format("a connection failed: {}", e.what()));
        }
    }
}

ToplistServer::ToplistServer(ToplistService& service, const ServerOptions& options)
    : options_(options), transport_(std::make_unique<Transport>(service, options)) {}

// Defined here because the header only declares httplib::Server, and unique_ptr needs the full
// type to delete it.
ToplistServer::~ToplistServer() = default;

bool ToplistServer::Bind() {
    boost::system::error_code error;
    tcp::resolver resolver(transport_->io);
    const auto found = resolver.resolve(options_.host, std::to_string(options_.port), tcp::resolver::passive, error);
    if (error || found.empty()) return false;
    tcp::acceptor& acceptor = transport_->acceptor;
    const tcp::endpoint endpoint = found.begin()->endpoint();
    // SO_REUSEADDR only lets a restart bind past old TIME_WAIT sockets: Linux still refuses
    // a second listener on the port. SO_REUSEPORT, which would share it, stays off.
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(Backlog(), error);
    if (error) {
        acceptor.close(error);
        return false;
    }
    port_ = acceptor.local_endpoint().port();
    return true;
}

std::string ToplistServer::BaseUrl() const {
    const bool v6 = options_.host.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + options_.host + "]" : options_.host;
    return (options_.plainHttp ? "http://" : "https://") + host + ":" + std::to_string(port_);
}

void ToplistServer::Run() {
    if (!transport_->acceptor.is_open()) return;
    transport_->Accept();
    std::vector<std::thread> threads;
    for (int i = 1; i < IoThreads(options_); ++i) threads.emplace_back([this] { transport_->RunIo(); });
    transport_->RunIo();
    for (auto& thread : threads) thread.join();
}

void ToplistServer::Stop() { transport_->io.stop(); }

}  // namespace toplist
