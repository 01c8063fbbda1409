#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/Scheduler.h"
#include "platform/http/Http.h"

namespace dv {

struct CurlHttpOptions {
    // A private server's CA, trusted beside the system's certificates; empty for none.
    std::string caFile;
    long connectTimeoutMs = 5000;
    long requestTimeoutMs = 10000;
    // Frames closer together than this share one look at the network: at 60 frames a
    // second every frame looks, and a faster loop does not pay for it many times over.
    std::chrono::milliseconds pollInterval{4};
};

// libcurl's multi interface, polled once a frame while a request is in flight: no thread
// of ours, and a frame only ever does the work that is ready.
class CurlHttp : public Http {
public:
    CurlHttp(Scheduler& scheduler, CurlHttpOptions options);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Get(const std::string& url, HttpCallback done) override;
    void Poll() override;
    std::size_t InFlight() const override { return requests_.size(); }

private:
    struct Request;
    struct Finished;

    void StartPump();
    void StopPumpWhenIdle();
    void Configure(Request& request, const std::string& url) const;

    Scheduler& scheduler_;
    CurlHttpOptions options_;
    void* multi_;
    std::map<void*, std::unique_ptr<Request>> requests_;
    TaskId pump_ = 0;
    std::chrono::steady_clock::time_point nextPoll_{};
};

}  // namespace dv
