// The game's frame (update and layout of the main screen) with nothing in flight, beside
// the same frame while a top-list request hangs on a server that never answers: the
// request is polled each frame and must cost next to nothing. Compare them with
// --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true: the order of the
// two otherwise decides more than the request does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "LocalProcess.h"
#include "core/GameDataController.h"
#include "platform/http/CurlHttp.h"

namespace {

class HomeScreen : public bench::RealGame {
public:
    HomeScreen() {
        game_.Parts().gameDataController.GameAlreadyLaunched();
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
    toplist::test::SilentSocket silent;
    const std::string url = silent.BaseUrl() + "/digvault/toplist.php?op=gettoplist";
    dv::CurlHttp http(home.GetScheduler(), dv::CurlHttpOptions{});
    // A new one as soon as one gives up, so one always hangs.
    std::function<void()> ask = [&] { http.Get(url, [&](const dv::HttpResponse&) { ask(); }); };
    ask();
    for (auto _ : state) home.Frame();
    state.counters["in_flight"] = static_cast<double>(http.InFlight());
}
BENCHMARK(BM_HomeFrame_RequestHanging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
