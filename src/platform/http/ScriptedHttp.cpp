/*
 * Pairs requests with scripted answers, both first in, first out.
 */
#include "platform/http/ScriptedHttp.h"

namespace dv {

void ScriptedHttp::Get(const std::string& url, HttpCallback done) {
    urls_.push_back(url);
    pending_.push_back(Pending{url, std::move(done)});
}

void ScriptedHttp::Poll() {
    while (!pending_.empty() && !answers_.empty()) {
        // Both leave their queues before the call, so a callback may add a request or an answer.
        Pending request = std::move(pending_.front());
        pending_.pop_front();
        HttpResponse response = std::move(answers_.front());
        answers_.pop_front();
        if (request.done) request.done(response);
    }
}

}  // namespace dv
