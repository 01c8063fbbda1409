/*
 * Runs one client connection as a chain of asynchronous steps: a TLS handshake where needed, then
 * read, dispatch, answer, and back to reading while the connection is kept alive. Each pending
 * handler holds a shared pointer to the session, so the session ends when a step closes the socket
 * and starts nothing further. A new deadline replaces the old one before each phase. Requests the
 * parser rejects take a side path that answers, drains some of the remaining input and closes.
 */
#include "HttpSession.h"

#include <fmt/format.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "ServerLog.h"
#include "ToplistServer.h"

namespace toplist {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// Room for the largest request the parser lets through, and a little of the next one.
constexpr size_t kMaxBuffered = RequestParser::kMaxHeaderBytes + RequestParser::kMaxBody + 4096;
constexpr size_t kDrainChunk = 4096;
// A whole top-list request fits.
constexpr size_t kFirstRead = 1024;

// The message goes into the JSON unescaped, so it must be plain text without quotes or
// backslashes: "no such path" becomes {"error":"no such path"}.
Answer Refusal(int status, const char* message) { return Answer{status, fmt::format(R"({{"error":"{}"}})", message)}; }

// The operation for the access line: one of ours or "-", never what the client wrote.
std::string OperationOf(const ToplistService::Params& params) {
    // A repeated "op" is logged as "-" too, since neither value can stand for the request.
    if (params.count("op") != 1) return "-";
    const std::string& op = params.find("op")->second;
    return op == "updateplayer" || op == "changename" || op == "gettoplist" ? op : "-";
}

// Any HTTP parser error would serve to fetch the category; bad_method is just a sample. Timeouts,
// socket errors and TLS errors belong to other categories.
bool IsParseError(const beast::error_code& error) {
    return &error.category() == &beast::error_code(http::error::bad_method).category();
}

}  // namespace

template <class Stream>
HttpSession<Stream>::HttpSession(Stream stream, const SessionContext& context, ConnectionCounter::Ticket ticket,
                                 net::ip::address peer)
    : stream_(std::move(stream)),
      context_(context),
      ticket_(std::move(ticket)),
      peer_(peer),
      buffer_(kMaxBuffered),
      address_(peer.to_string()) {}

template <class Stream>
void HttpSession<Stream>::Start() {
    // Moves onto the stream's executor before touching the stream. The session must already be
    // owned by a shared_ptr, so this cannot be called from the constructor.
    net::dispatch(stream_.get_executor(), beast::bind_front_handler(&HttpSession::Begin, this->shared_from_this()));
}

template <class Stream>
void HttpSession<Stream>::Begin() {
    if constexpr (std::is_same_v<Stream, PlainStream>) {
        ReadRequest();
    } else {
        Socket().expires_after(kHandshakeTime);
        stream_.async_handshake(net::ssl::stream_base::server, [self = this->shared_from_this()](error_code error) {
            if (error) return self->Close();
            self->ReadRequest();
        });
    }
}

// Idle until the first bytes come, under the idle timeout; the rest under the request time.
template <class Stream>
void HttpSession<Stream>::ReadRequest() {
    // A parser reads a single message, so every request gets a fresh one.
    parser_.emplace();
    // Bytes of a pipelined request may have come in with the previous one; waiting for more could
    // then stall until the idle timeout.
    if (buffer_.size() > 0) return ReadRest();
    Socket().expires_after(context_.idleTimeout);
    stream_.async_read_some(buffer_.prepare(kFirstRead),
                            [self = this->shared_from_this()](error_code error, size_t read) {
                                if (error) return self->Close();
                                self->buffer_.commit(read);
                                self->ReadRest();
                            });
}

template <class Stream>
void HttpSession<Stream>::ReadRest() {
    Socket().expires_after(kRequestTime);
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](error_code error, size_t) { self->OnRead(error); });
}

template <class Stream>
void HttpSession<Stream>::OnRead(error_code error) {
    if (!error) return Dispatch();
    // The limit errors are parse errors as well, so they must be picked out before the general
    // 400.
    if (error == http::error::header_limit || error == http::error::buffer_overflow) return Refuse(431);
    if (error == http::error::body_limit) return Refuse(413);
    // The client left, went quiet or stopped halfway: nothing to answer.
    if (error == http::error::end_of_stream || error == http::error::partial_message || !IsParseError(error))
        return Close();
    Refuse(400);
}

template <class Stream>
void HttpSession<Stream>::Dispatch() {
    received_ = Clock::now();
    // The count grows only while the client asks to keep the connection. With a limit of 10000,
    // the 10000th such request is answered and the connection then closes.
    keepAlive_ = parser_->keep_alive() && ++requests_ < kRequestsPerConnection;
    // Worked out anew per request, because a proxy may send different clients' requests over one
    // connection.
    address_ = context_.proxies.ClientOf(peer_, parser_->ForwardedFor());
    if (parser_->Method() != http::verb::get) return Respond(Refusal(405, "only GET is served"), "-");
    const std::string path = parser_->Path();
    if (path == ToplistServer::kHealthPath)
        return Hand("health", [](ToplistService& service) { return service.Health(); });
    if (path != ToplistServer::kPath) return Respond(Refusal(404, "no such path"), "-");
    ToplistService::Params params = parser_->Params();
    std::string operation = OperationOf(params);
    Hand(std::move(operation), [params = std::move(params), address = address_](ToplistService& service) {
        return service.Handle(params, address);
    });
}

template <class Stream>
template <class Work>
Answer HttpSession<Stream>::Call(const std::string& operation, Work& work) {
    try {
        return work(context_.service);
    } catch (const std::exception& e) {
        ServerLog::Error(fmt::format("{} failed: {}", operation, e.what()));
        return Refusal(500, "internal error");
    }
}

template <class Stream>
template <class Work>
void HttpSession<Stream>::Hand(std::string operation, Work work) {
    std::atomic<int>& onSockets = context_.callsOnSocketThreads;
    // fetch_add returns the count before this call. With a maximum of 2, calls seeing 0 or 1 run
    // here; one seeing 2 takes its increment back and goes to the workers.
    if (onSockets.fetch_add(1) < context_.maxCallsOnSocketThreads) {
        Answer answer = Call(operation, work);
        onSockets.fetch_sub(1);
        return Respond(std::move(answer), operation);
    }
    onSockets.fetch_sub(1);
    net::post(context_.workers,
              [self = this->shared_from_this(), operation = std::move(operation), work = std::move(work)]() mutable {
                  Answer answer = self->Call(operation, work);
                  // The worker only computes the answer; session state and the stream are touched
                  // again back on the stream's executor.
                  net::post(self->stream_.get_executor(),
                            [self, operation = std::move(operation), answer = std::move(answer)]() mutable {
                                self->Respond(std::move(answer), std::move(operation));
                            });
              });
}

template <class Stream>
void HttpSession<Stream>::Respond(Answer answer, const std::string& operation) {
    response_ = {};
    // After a refusal there is no parser, and 11 means HTTP/1.1.
    response_.version(parser_ ? parser_->Version() : 11);
    response_.result(static_cast<unsigned>(answer.status));
    response_.set(http::field::content_type, "application/json");
    for (const auto& [name, value] : answer.headers) response_.set(name, value);
    response_.body() = std::move(answer.body);
    // Needs the version set first, as the default for keeping a connection differs between
    // HTTP/1.0 and 1.1. The payload length likewise needs the finished body.
    response_.keep_alive(keepAlive_);
    response_.prepare_payload();
    // Logged before the client can have the answer, so no line is lost to a stop right after.
    if (!context_.quiet) ServerLog::Access(address_, operation, answer.status, Clock::now() - received_);
    Socket().expires_after(kWriteTime);
    http::async_write(stream_, response_,
                      [self = this->shared_from_this()](error_code error, size_t) { self->OnWritten(error); });
}

template <class Stream>
void HttpSession<Stream>::OnWritten(error_code error) {
    if (error) return Close();
    if (draining_) {
        // Frees the room taken by the rejected request, so the drain reads fit under the buffer's
        // maximum size.
        buffer_.consume(buffer_.size());
        buffer_.shrink_to_fit();
        Socket().expires_after(kDrainTime);
        // A plain socket can close its sending side alone: the client sees the answer end while
        // its remaining bytes are still read.
        if constexpr (std::is_same_v<Stream, PlainStream>)
            Socket().socket().shutdown(net::socket_base::shutdown_send, error);
        return DrainSome();
    }
    if (!keepAlive_) return Close();
    ReadRequest();
}

// Answered at once and closed, whatever else the request holds.
template <class Stream>
void HttpSession<Stream>::Refuse(int status) {
    // Dispatch did not run for this request, so the start time for the access line is set here.
    received_ = Clock::now();
    keepAlive_ = false;
    draining_ = true;
    parser_.reset();
    const char* why = status == 431   ? "too many or too large header fields"
                      : status == 413 ? "the request body is too large"
                                      : "not an HTTP request";
    Respond(Refusal(status, why), "-");
}

template <class Stream>
void HttpSession<Stream>::DrainSome() {
    // Nothing is committed, so each read overwrites the last and the buffer does not grow. The
    // deadline is not renewed between reads: kDrainTime covers the whole drain.
    stream_.async_read_some(buffer_.prepare(kDrainChunk),
                            [self = this->shared_from_this()](error_code error, size_t read) {
                                self->drained_ += read;
                                if (error || self->drained_ > kMaxDrain) return self->Close();
                                self->DrainSome();
                            });
}

template <class Stream>
void HttpSession<Stream>::Close() {
    // The peer may already be gone, so a failed shutdown does not matter.
    error_code ignored;
    Socket().socket().shutdown(net::socket_base::shutdown_both, ignored);
    Socket().close();
}

// The template bodies live in this source file, so each stream type in use must be instantiated
// here or it will not link.
template class HttpSession<PlainStream>;
template class HttpSession<TlsStream>;

}  // namespace toplist
