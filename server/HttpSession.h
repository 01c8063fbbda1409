#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "ConnectionCounter.h"
#include "RequestParser.h"
#include "ToplistService.h"
#include "TrustedProxies.h"

namespace toplist {

// What every connection of one server shares.
struct SessionContext {
    ToplistService& service;
    // The storage calls block. Most run at once on the socket thread that read the request,
    // sparing two thread hand-overs; but only so many at a time, the rest go to the workers,
    // so a storage that hangs still leaves threads to serve every other connection.
    boost::asio::thread_pool& workers;
    std::atomic<int>& callsOnSocketThreads;
    int maxCallsOnSocketThreads;
    const TrustedProxies& proxies;
    // How long a connection may wait for the first byte of its next request.
    std::chrono::seconds idleTimeout;
    bool quiet;
};

using PlainStream = boost::beast::tcp_stream;
using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

// One client connection, plain or TLS: requests read one at a time under deadlines, each
// answered by the service, the answer written back. While it waits it holds no thread.
template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    using Clock = std::chrono::steady_clock;
    using error_code = boost::beast::error_code;

    // Every wait is short: a top-list client sends one small request and reads one answer.
    // (How long a kept-alive connection may sit idle is the operator's: SessionContext.)
    static constexpr std::chrono::seconds kHandshakeTime{5};
    // From a request's first byte to its last.
    static constexpr std::chrono::seconds kRequestTime{5};
    static constexpr std::chrono::seconds kWriteTime{5};
    // After a refusal, how long and how much the rest of the request is read and dropped,
    // so the client is done sending and reads the answer instead of a reset.
    static constexpr std::chrono::seconds kDrainTime{5};
    static constexpr size_t kMaxDrain = 64 << 20;
    static constexpr int kRequestsPerConnection = 10000;

    HttpSession(Stream stream, const SessionContext& context, ConnectionCounter::Ticket ticket,
                boost::asio::ip::address peer);
    void Start();

private:
    void Begin();
    void ReadRequest();
    void ReadRest();
    void OnRead(error_code error);
    void Dispatch();
    template <class Work>
    void Hand(std::string operation, Work work);
    template <class Work>
    Answer Call(const std::string& operation, Work& work);
    void Respond(Answer answer, const std::string& operation);
    void OnWritten(error_code error);
    void Refuse(int status);
    void DrainSome();
    void Close();
    boost::beast::tcp_stream& Socket() { return boost::beast::get_lowest_layer(stream_); }

    Stream stream_;
    const SessionContext& context_;
    ConnectionCounter::Ticket ticket_;
    boost::asio::ip::address peer_;
    boost::beast::flat_buffer buffer_;
    std::optional<RequestParser> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    std::string address_;
    Clock::time_point received_{};
    int requests_ = 0;
    bool keepAlive_ = false;
    bool draining_ = false;
    size_t drained_ = 0;
};

}  // namespace toplist
