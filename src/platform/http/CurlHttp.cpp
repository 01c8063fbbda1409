/*
 * Runs GET requests side by side on one curl multi handle, driven by the scheduler. Get configures
 * an easy handle, stores its Request under that handle and makes sure a task calls Poll every
 * frame. Poll moves the transfers on, takes the finished ones out of the map, ends the task when
 * none is left and only then calls back. Requests still in flight at destruction are dropped
 * without a callback.
 */
#include "platform/http/CurlHttp.h"

#include <curl/curl.h>

#include <utility>
#include <vector>

namespace dv {

namespace {

// Where Debian keeps the system's trusted certificates, one file per CA.
constexpr const char* kSystemCertificates = "/etc/ssl/certs";

// The local static is initialised on the first call only, so all clients in the process share one
// global setup.
void InitCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

}  // namespace

// Must stay at one address during the transfer, since curl holds pointers to it and to its error
// buffer. Moving the unique_ptr that owns it is fine.
struct CurlHttp::Request {
    CURL* easy = nullptr;
    HttpCallback done;
    std::string body;
    bool tooBig = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Request() { curl_easy_cleanup(easy); }

    // curl hands over a body in pieces, so the limit is tested on the sum before each append. A
    // body of exactly kMaxBodyBytes still passes, and an answer that announced no length is
    // covered too.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& request = *static_cast<Request*>(self);
        const size_t bytes = size * count;
        if (request.body.size() + bytes > Http::kMaxBodyBytes) {
            request.tooBig = true;
            return 0;  // curl stops the transfer with a write error
        }
        request.body.append(data, bytes);
        return bytes;
    }
};

// Carries a request out of the map and keeps its easy handle alive until the status has been read
// from it.
struct CurlHttp::Finished {
    std::unique_ptr<Request> request;
    CURLcode result;
};

CurlHttp::CurlHttp(Scheduler& scheduler, CurlHttpOptions options)
    : scheduler_(scheduler), options_(std::move(options)) {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // The order matters: the task captures this, so it goes first; the easy handles leave the
    // multi handle before their Requests clean them up, and the multi handle goes last.
    scheduler_.Cancel(pump_);
    for (auto& [easy, request] : requests_) curl_multi_remove_handle(multi_, easy);
    requests_.clear();
    curl_multi_cleanup(multi_);
}

void CurlHttp::Configure(Request& request, const std::string& url) const {
    CURL* easy = request.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is handed back as its 3xx status, which IsSuccess counts as a failure.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using process-wide signals for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.requestTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host asked for.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) {
        // Both are read: the private CA does not push out the public ones.
        curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, kSystemCertificates);
    }
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "DigVault");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.error);
}

void CurlHttp::Get(const std::string& url, HttpCallback done) {
    auto request = std::make_unique<Request>();
    request->easy = curl_easy_init();
    request->done = std::move(done);
    Configure(*request, url);
    curl_multi_add_handle(multi_, request->easy);
    void* key = request->easy;
    requests_.emplace(key, std::move(request));
    StartPump();
}

void CurlHttp::Poll() {
    const auto now = std::chrono::steady_clock::now();
    // With the default 4 ms, calls at 0, 2 and 5 ms look at the network at 0 and 5.
    if (now < nextPoll_) return;
    nextPoll_ = now + options_.pollInterval;
    int running = 0;
    curl_multi_perform(multi_, &running);
    std::vector<Finished> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = requests_.find(message->easy_handle);
        if (it == requests_.end()) continue;
        curl_multi_remove_handle(multi_, message->easy_handle);
        finished.push_back(Finished{std::move(it->second), message->data.result});
        requests_.erase(it);
    }
    StopPumpWhenIdle();
    // After the bookkeeping: a callback may well start the next request.
    for (Finished& done : finished) {
        Request& request = *done.request;
        HttpResponse response;
        if (done.result != CURLE_OK) {
            response.networkError = true;
            // tooBig is asked first, as curl's own text would speak only of a failed write.
            response.error = request.tooBig ? "the answer is larger than 1 MiB"
                                            : (request.error[0] ? request.error : curl_easy_strerror(done.result));
        } else {
            long status = 0;
            curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(request.body);
        }
        if (request.done) request.done(response);
    }
}

void CurlHttp::StartPump() {
    // One task serves all requests; 0 stands for none running.
    if (pump_ != 0) return;
    pump_ = scheduler_.EveryFrame([this] { Poll(); });
}

// Without a request in flight nothing is polled, so an idle game sleeps between frames.
void CurlHttp::StopPumpWhenIdle() {
    if (!requests_.empty() || pump_ == 0) return;
    // This can run inside the very task it cancels, as Poll calls it. The 0 lets the next Get
    // start a new one.
    scheduler_.Cancel(pump_);
    pump_ = 0;
}

}  // namespace dv
