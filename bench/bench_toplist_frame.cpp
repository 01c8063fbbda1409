// The game's frame (update and layout of the main screen) with nothing in flight, beside
// the same frame while a top-list request hangs on a server that never answers: the
// request is polled each frame and must cost next to nothing.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "core/GameDataController.h"
#include "platform/http/CurlHttp.h"

namespace {

// Listens and never accepts: connections are made by the kernel and then nothing comes.
class SilentSocket {
public:
    SilentSocket() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 64);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        url_ = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/digvault/toplist.php?op=gettoplist";
    }
    ~SilentSocket() { close(fd_); }
    const std::string& Url() const { return url_; }

private:
    int fd_;
    std::string url_;
};

class HomeScreen : public bench::RealGame {
public:
    HomeScreen() {
        game_.Data().GameAlreadyLaunched();
        ui_.Scenes().LoadScene("home");
        for (int i = 0; i < 10; ++i) Frame();
    }
    void Frame() {
        clock_.Advance(1.0 / 60);
        ui_.Step();
        benchmark::DoNotOptimize(ui_.Draw());
    }
    dv::Scheduler& GetScheduler() { return scheduler_; }
};

void BM_HomeFrame_NothingInFlight(benchmark::State& state) {
    HomeScreen home;
    for (auto _ : state) home.Frame();
}
BENCHMARK(BM_HomeFrame_NothingInFlight)->Unit(benchmark::kMicrosecond);

void BM_HomeFrame_RequestHanging(benchmark::State& state) {
    HomeScreen home;
    SilentSocket silent;
    dv::CurlHttp http(home.GetScheduler(), dv::CurlHttpOptions{});
    // A new one as soon as one gives up, so one always hangs.
    std::function<void()> ask = [&] { http.Get(silent.Url(), [&](const dv::HttpResponse&) { ask(); }); };
    ask();
    for (auto _ : state) home.Frame();
    state.counters["in_flight"] = static_cast<double>(http.InFlight());
}
BENCHMARK(BM_HomeFrame_RequestHanging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
