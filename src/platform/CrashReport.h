#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace dv::crash {

// The last lines these leave go into a crash report: a fixed ring, no allocation, cheap
// enough for the mining draw. Lines longer than a slot are cut.
void Breadcrumb(std::string_view text);
void Breadcrumb(std::string_view text, long long number);
void Breadcrumb(std::string_view text, double number);

// From now on a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) or an uncaught
// exception writes "crash-<UTC time>.txt" into `folder`: the time, `version`, the signal,
// the breadcrumbs and a backtrace; then the process dies of the signal as it would have.
// Call once, early, from the main thread.
void InstallCrashReports(const std::filesystem::path& folder, std::string_view version);

// The newest report in `folder` that no start has told of yet; it counts as told from now on.
std::optional<std::filesystem::path> TakeUntoldReport(const std::filesystem::path& folder);

}  // namespace dv::crash
