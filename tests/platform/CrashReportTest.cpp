/*
 * Forks a child that installs the crash handlers and dies of an uncaught exception in a second
 * thread, while the parent waits for it and then reads the report from the shared scratch
 * directory.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/CrashReport.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

// In a child of its own: the report handlers stay out of the test binary.
TEST(CrashReport, AnUncaughtExceptionIsReportedWithItsMessageAndTheLastSteps) {
    const fs::path dir = fs::temp_directory_path() / ("digvault-crashreport-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const pid_t child = fork();
    if (child == 0) {
        crash::InstallCrashReports(dir, "9.9.9");
        // More steps than the ring holds. Steps 45 to 299 are 255 lines, and the long line below
        // makes 256.
        for (int i = 0; i < 300; ++i) crash::Breadcrumb("step ", static_cast<long long>(i));
        crash::Breadcrumb(std::string(500, 'x'));
        // An exception that leaves a thread's function ends in std::terminate, so join does not
        // return.
        std::thread([] { throw std::runtime_error("the pump broke"); }).join();
        // Reached only if the crash did not happen. The normal exit status then fails the signal
        // check in the parent.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    const auto report = crash::TakeUntoldReport(dir);
    ASSERT_TRUE(report);
    std::ifstream in(*report);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& line : {std::string("version: 9.9.9\n"), std::string("signal: 6 SIGABRT\n"),
                                    std::string("uncaught exception: the pump broke\n"),
                                    // The ring keeps the newest lines; a long one is cut, not spilled.
                                    std::string("breadcrumbs, oldest first:\nstep 45\n"),
                                    std::string("step 299\n" + std::string(119, 'x') + "\nbacktrace:\n")}) {
        SCOPED_TRACE(line);
        EXPECT_NE(text.str().find(line), std::string::npos) << text.str();
    }
    // The first call used the report up, so a second one finds nothing.
    EXPECT_FALSE(crash::TakeUntoldReport(dir)) << "told once";
    fs::remove_all(dir);
}

}  // namespace

}  // namespace dv::test
