/*
 * Keeps a trail of breadcrumb lines in a fixed ring and, on a fatal signal, writes them with the
 * time, version and a backtrace to a new text file. InstallCrashReports has to come first: it
 * fills in the folder and version that the handler reads, then sets the signal and terminate
 * handlers. An uncaught exception passes through OnTerminate, which saves its message and aborts,
 * so both kinds of crash end in WriteReport. TakeUntoldReport later finds the newest file and
 * notes its name as told.
 */
#include "platform/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace dv::crash {

namespace {

// Everything the handler touches is fixed-size and set up before any crash: it may only
// call what is safe inside a signal handler.
constexpr unsigned kRingSize = 256;
constexpr std::size_t kSlotSize = 120;
constexpr std::size_t kPathSize = 4096;
constexpr int kFrames = 64;
constexpr const char* kPrefix = "crash-";
constexpr const char* kTold = "crash-told";

char ring[kRingSize][kSlotSize];
std::atomic<unsigned> written{0};
char folderPath[kPathSize];
char versionText[64];
char uncaught[kSlotSize];
void* altStack = nullptr;
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Copies text in at offset used and ends it with a zero, cutting whatever passes kSlotSize - 1:
// with used at 100, 19 more characters fit. used must not exceed kSlotSize - 1, or the unsigned
// subtraction wraps.
void Put(char* slot, std::string_view text, std::size_t used = 0) {
    const std::size_t n = std::min(text.size(), kSlotSize - 1 - used);
    if (n > 0) std::memcpy(slot + used, text.data(), n);
    slot[used + n] = '\0';
}

std::size_t Length(const char* text) { return std::strlen(text); }

void Write(int fd, const char* text) {
    std::size_t left = Length(text);
    // write may take only part of the text, so the loop goes on from where it stopped; an error
    // drops the rest.
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void WriteNumber(int fd, long long value) {
    char digits[24];
    // to_chars adds no terminator; a long long takes at most 20 characters, so there is room for
    // one.
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    *end = '\0';
    Write(fd, digits);
}

// Civil date of a count of days since 1970-01-01 (proleptic Gregorian); plain arithmetic.
struct Civil {
    long long year;
    int month, day, hour, minute, second;
};

Civil CivilOf(long long seconds) {
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division rounds toward zero, so a time before 1970 needs a step back: -1 gives day 0 and
    // rest -1, which become day -1 and 86399, that is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Counts from 0000-03-01 instead, so the leap day comes last in its year and one formula fits
    // the month lengths. Day 0 becomes 719468: era 4, year of era 369, day of year 306, mp 10,
    // which is 1 January 1970.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // The years above begin in March, so January and February belong to the next civil year.
    return {yoe + era * 400 + (month <= 2), month, day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

// The time's six numbers into `out` (at least 32 characters), each after its mark in `marks`.
void FormatCivil(const Civil& t, const char* const (&marks)[6], char* out) {
    const long long parts[] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    const int widths[] = {4, 2, 2, 2, 2, 2};
    char* p = out;
    for (int i = 0; i < 6; ++i) {
        for (const char* m = marks[i]; *m; ++m) *p++ = *m;
        char digits[24];
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, parts[i]);
        // Zeros fill up the width, so month 3 is written 03; the fixed widths also let stamps sort
        // by time as plain text.
        for (int pad = static_cast<int>(end - digits); pad < widths[i]; ++pad) *p++ = '0';
        for (char* d = digits; d < end; ++d) *p++ = *d;
    }
    *p = '\0';
}

constexpr const char* kStampMarks[6] = {"", "", "", "-", "", ""};
constexpr const char* kTimeMarks[6] = {"", "-", "-", " ", ":", ":"};

// Returns the descriptor of a newly created report, or -1. O_EXCL keeps an earlier report from
// being overwritten: a taken name is tried again with -1 to -9 added, while another error ends the
// attempts at once.
int OpenReport(const Civil& t) {
    char stamp[32];
    FormatCivil(t, kStampMarks, stamp);
    char path[kPathSize + 64];
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::size_t used = 0;
        for (const char* part : {static_cast<const char*>(folderPath), "/", kPrefix, static_cast<const char*>(stamp)}) {
            const std::size_t n = Length(part);
            // The 8 bytes held back cover the longest ending: two for the attempt, five for .txt
            // and its terminator.
            if (used + n >= sizeof path - 8) return -1;
            std::memcpy(path + used, part, n);
            used += n;
        }
        if (attempt > 0) {
            path[used++] = '-';
            path[used++] = static_cast<char>('0' + attempt);
        }
        std::memcpy(path + used, ".txt", 5);
        const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGABRT: return "SIGABRT";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        default: return "signal";
    }
}

void WriteReport(int signal) {
    const Civil t = CivilOf(static_cast<long long>(time(nullptr)));
    const int fd = OpenReport(t);
    if (fd < 0) return;
    char when[32];
    FormatCivil(t, kTimeMarks, when);
    Write(fd, "DigVault closed unexpectedly.\ntime: ");
    Write(fd, when);
    Write(fd, " UTC\nversion: ");
    Write(fd, versionText);
    Write(fd, "\nsignal: ");
    WriteNumber(fd, signal);
    Write(fd, " ");
    Write(fd, SignalName(signal));
    Write(fd, "\n");
    if (uncaught[0]) {
        Write(fd, "uncaught exception: ");
        Write(fd, uncaught);
        Write(fd, "\n");
    }
    Write(fd, "breadcrumbs, oldest first:\n");
    const unsigned end = written.load(std::memory_order_acquire);
    // Line numbers keep growing and the slot is the number modulo 256: after 300 lines this prints
    // 44 to 299, from slot 44 round to slot 43.
    for (unsigned i = end > kRingSize ? end - kRingSize : 0; i < end; ++i) {
        Write(fd, ring[i % kRingSize]);
        Write(fd, "\n");
    }
    Write(fd, "backtrace:\n");
    void* frames[kFrames];
    // Writes straight to the descriptor; backtrace_symbols would call malloc, and the heap may be
    // damaged or locked at this point.
    backtrace_symbols_fd(frames, backtrace(frames, kFrames), fd);
    close(fd);
}

void Leave(std::string_view text, std::string_view number) {
    const unsigned slot = written.load(std::memory_order_relaxed);
    char* line = ring[slot % kRingSize];
    Put(line, text);
    // The number starts where the text ended or was cut: 115 characters of text leave room for 4
    // digits, 119 or more for none.
    Put(line, number, std::min(text.size(), kSlotSize - 1));
    // The count moves on only once the line is complete, so a crash in between does not take it
    // for the newest.
    written.store(slot + 1, std::memory_order_release);
}

// The signal stays blocked while its handler runs, so the one raised here arrives on return and
// meets the default action.
void OnFatalSignal(int signal) {
    WriteReport(signal);
    // The handler was reset on entry: the signal now ends the process as it would have.
    raise(signal);
}

void OnTerminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            Put(uncaught, e.what());
        } catch (...) {
            Put(uncaught, "of an unknown kind");
        }
    }
    // Raises SIGABRT, whose handler writes the report with the message saved above; without a
    // current exception that line is left out.
    std::abort();
}

}  // namespace

void Breadcrumb(std::string_view text) { Leave(text, {}); }

void Breadcrumb(std::string_view text, long long number) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    Leave(text, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void Breadcrumb(std::string_view text, double number) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    Leave(text, std::string_view(digits, error == std::errc{} ? static_cast<std::size_t>(end - digits) : 0));
}

void InstallCrashReports(const std::filesystem::path& folder, std::string_view version) {
    // Made absolute now, because a later change of working directory would send the report
    // elsewhere. A path too long for the buffer leaves crash reports uninstalled.
    const std::string path = std::filesystem::absolute(folder).string();
    if (path.size() >= kPathSize) return;
    std::memcpy(folderPath, path.c_str(), path.size() + 1);
    Put(versionText, version);
    // The first backtrace loads what it needs; a crash must not be the first.
    void* frames[1];
    backtrace(frames, 1);
    // Its own stack, so a stack overflow can still be reported.
    if (!altStack) {
        altStack = std::malloc(SIGSTKSZ * 4);
        stack_t stack{};
        stack.ss_sp = altStack;
        stack.ss_size = SIGSTKSZ * 4;
        // The alternate stack holds for the calling thread alone, and SA_ONSTACK below is what
        // makes the handler use it.
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (const int signal : kSignals) sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
}

std::optional<std::filesystem::path> TakeUntoldReport(const std::filesystem::path& folder) {
    std::error_code error;
    std::string newest;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Names compare as text, and the stamp in them puts the later second higher. The
        // crash-told note has no .txt ending, so it is not taken for a report.
        if (name.starts_with(kPrefix) && name.ends_with(".txt") && name > newest) newest = name;
    }
    if (newest.empty()) return std::nullopt;
    std::string told;
    std::ifstream(folder / kTold) >> told;
    if (newest <= told) return std::nullopt;
    // Older untold reports count as told too, since their names sort below this one. If the note
    // cannot be written, the same report comes back next time.
    std::ofstream(folder / kTold) << newest << "\n";
    return folder / newest;
}

}  // namespace dv::crash
