#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace dv {

// What a GET came back with: no answer at all, or a status and a body.
struct HttpResponse {
    // Refused, timed out, TLS not trusted, an answer too big: there is no status then.
    bool networkError = false;
    int status = 0;
    std::string body;
    // Why the request failed, for the log; empty on an answer.
    std::string error;

    bool IsSuccess() const { return !networkError && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// Asynchronous GET requests handed back on the main thread: nothing here ever blocks
// a frame, and `done` is called from a later Poll, never from inside Get.
class Http {
public:
    // Bodies larger than this are refused as a network error.
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;

    virtual ~Http() = default;
    virtual void Get(const std::string& url, HttpCallback done) = 0;
    // Moves every request on as far as it can go without waiting and calls the
    // callbacks of those that finished.
    virtual void Poll() = 0;
    virtual std::size_t InFlight() const = 0;
};

}  // namespace dv
