#include "ServerLog.h"

#include <time.h>
#include <unistd.h>

#include <fmt/format.h>

namespace toplist {

namespace {

// UTC to the millisecond, so lines from many servers sort together.
void AppendTime(fmt::memory_buffer& line) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    fmt::format_to(std::back_inserter(line), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z ", utc.tm_year + 1900,
                   utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, now.tv_nsec / 1000000);
}

void Write(const fmt::memory_buffer& line) {
    // A lost log line must not take the request with it, so a failed write is let go.
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t wrote = write(STDERR_FILENO, line.data() + done, line.size() - done);
        if (wrote <= 0) return;
        done += static_cast<size_t>(wrote);
    }
}

}  // namespace

void ServerLog::Access(std::string_view address, std::string_view operation, int status,
                       std::chrono::steady_clock::duration took) {
    fmt::memory_buffer line;
    AppendTime(line);
    const double ms = std::chrono::duration<double, std::milli>(took).count();
    fmt::format_to(std::back_inserter(line), "access {} {} {} {:.2f}ms\n", address, operation, status, ms);
    Write(line);
}

void ServerLog::Error(std::string_view what) {
    fmt::memory_buffer line;
    AppendTime(line);
    fmt::format_to(std::back_inserter(line), "error ");
    // A storage's message may span lines; the log keeps one line an entry.
    for (const char c : what) line.push_back(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
    line.push_back('\n');
    Write(line);
}

}  // namespace toplist
