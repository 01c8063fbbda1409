#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/http/Http.h"

namespace dv {

// Answers requests from a script, in the order they were made, when the test says so:
// every URL asked for is kept, and nothing is answered until Poll.
class ScriptedHttp : public Http {
public:
    void Get(const std::string& url, HttpCallback done) override;
    // Answers the requests waiting for an answer that has been queued, oldest first.
    void Poll() override;
    std::size_t InFlight() const override { return pending_.size(); }

    // The next request's answer; a request with no queued answer stays in flight.
    void Answer(HttpResponse response) { answers_.push_back(std::move(response)); }
    void AnswerBody(std::string body) { Answer(HttpResponse{false, 200, std::move(body), ""}); }
    void AnswerStatus(int status) { Answer(HttpResponse{false, status, "", ""}); }
    void AnswerNetworkError() { Answer(HttpResponse{true, 0, "", "scripted network error"}); }

    const std::vector<std::string>& Urls() const { return urls_; }

private:
    struct Pending {
        std::string url;
        HttpCallback done;
    };
    std::vector<std::string> urls_;
    std::deque<Pending> pending_;
    std::deque<HttpResponse> answers_;
};

}  // namespace dv
