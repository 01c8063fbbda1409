/*
 * Starts a program with pipes on its standard streams and collects what it prints. Writes go
 * straight to the child, while its output is read only inside WaitForLine and Finish, which both
 * loop on ReadSome to fill out_ and err_. A descriptor of -1 means that stream is closed, and
 * status_ stays negative until the child has been reaped, so Finish and the destructor know
 * whether a wait is still due.
 */
#include "ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace dv::test {

namespace {

void MakePipe(int fds[2]) {
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args) {
    int in[2], out[2], err[2];
    MakePipe(in);
    MakePipe(out);
    MakePipe(err);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // The child keeps only descriptors 0, 1 and 2. A copy of in[1] left open here would stop
        // its stdin from ever ending after CloseInput.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    outFd_ = out[0];
    errFd_ = err[0];
    // A game that died early must fail the test, not kill it with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    if (status_ < 0 && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {in_, outFd_, errFd_})
        if (fd >= 0) close(fd);
}

void ChildProcess::Write(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

void ChildProcess::CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

// False once both outputs have ended, or when nothing came within the timeout.
bool ChildProcess::ReadSome(int timeoutMs) {
    if (outFd_ < 0 && errFd_ < 0) return false;
    // poll skips an entry with a negative descriptor, so a stream that has ended needs no special
    // case.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (poll(fds, 2, timeoutMs) <= 0) return false;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
        const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            (i == 0 ? out_ : err_).append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        close(fds[i].fd);
        (i == 0 ? outFd_ : errFd_) = -1;
    }
    return true;
}

bool ChildProcess::WaitForLine(const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // The added newline lets the first line match, and the one after `line` rejects a partial
        // line: "mon" is not found in "money\n".
        if (("\n" + out_).find("\n" + line + "\n") != std::string::npos) return true;
        if (!ReadSome(100) && waitpid(pid_, &status_, WNOHANG) == pid_) return false;
    }
    return false;
}

void ChildProcess::Signal(int signal) { kill(pid_, signal); }

int ChildProcess::Finish() {
    CloseInput();
    while (ReadSome(20000)) {
    }
    // WaitForLine may already have reaped the child, and a second waitpid would fail.
    if (status_ < 0) waitpid(pid_, &status_, 0);
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

RunResult RunGame(const std::vector<std::string>& args, const std::string& input) {
    ChildProcess child(args);
    child.Write(input);
    const int status = child.Finish();
    return RunResult{status, child.Out(), child.Err()};
}

}  // namespace dv::test
