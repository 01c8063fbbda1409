#pragma once

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace toplist::test {

// A folder of its own, removed with everything in it.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        // mkdtemp creates the folder and replaces the X's in place, so it needs a writable string
        // rather than a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "toplist-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

// A loopback port nobody listens on right now.
inline int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool found = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(fd);
    // 0, which nothing listens on, when the system gave none.
    return found ? ntohs(address.sin_port) : 0;
}

// True if something listens on this loopback port. The connection is closed at once, so it serves
// purely as a probe.
inline bool CanConnect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// The shell's own lookup decides, with exit status 0 for found. `program` goes into the command
// line as it stands, so it must be a plain name.
inline bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A socket that listens and never accepts: the kernel takes the connection, nobody answers.
class SilentSocket {
public:
    SilentSocket() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Port 0 when any step fails, so that a test using it fails to connect at once.
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 16) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentSocket() { close(fd_); }
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// A child process the test started, stopped (SIGTERM, then SIGKILL) when it goes.
class LocalProcess {
public:
    // `errors` empty: stderr stays the test's own.
    explicit LocalProcess(const std::vector<std::string>& argv, const std::string& output = "/dev/null",
                          const std::string& errors = "")
        : pid_(fork()) {
        if (pid_ != 0) return;
        if (FILE* out = std::freopen(output.c_str(), "w", stdout)) (void)out;
        if (!errors.empty())
            if (FILE* err = std::freopen(errors.c_str(), "w", stderr)) (void)err;
        std::vector<char*> args;
        args.reserve(argv.size() + 1);
        for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    LocalProcess(const LocalProcess&) = delete;
    LocalProcess& operator=(const LocalProcess&) = delete;
    ~LocalProcess() { Stop(); }

    // The exit status, or -1 for a signal.
    int Stop() {
        // The process has been collected already, so a repeated Stop, or the destructor after it,
        // returns the stored status.
        if (pid_ <= 0) return status_;
        kill(pid_, SIGTERM);
        // Up to 100 polls 20 ms apart leave the process about two seconds to end by itself.
        for (int i = 0; i < 100 && !Reaped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!Reaped()) {
            kill(pid_, SIGKILL);
            Wait();
        }
        return status_;
    }
    // Waits for the process to end by itself.
    int Wait() {
        if (pid_ <= 0) return status_;
        int status = 0;
        waitpid(pid_, &status, 0);
        // Once collected, the id may be given to another process, so it is cleared and not
        // signalled again.
        pid_ = 0;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }
    pid_t Pid() const { return pid_; }

private:
    // Collects the exit status if the process has ended, without blocking; false means it is still
    // running.
    bool Reaped() {
        if (pid_ <= 0) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        pid_ = 0;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
    }

    pid_t pid_ = 0;
    int status_ = -1;
};

// A throwaway redis-server on a free loopback port, nothing saved to disk.
class RedisProcess {
public:
    static bool Available() { return OnPath("redis-server"); }

    // Returns as soon as the port accepts a connection, or after about five seconds (250 × 20 ms)
    // without one. A test can pass an earlier port to bring the server back at the same address.
    explicit RedisProcess(int port = FreePort()) : port_(port), process_(Argv(port_)) {
        for (int i = 0; i < 250 && !CanConnect(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int Port() const { return port_; }
    std::string Url() const { return "redis://127.0.0.1:" + std::to_string(port_); }
    void Stop() { process_.Stop(); }

private:
    static std::vector<std::string> Argv(int port) {
        return {"redis-server", "--port", std::to_string(port), "--bind", "127.0.0.1", "--save", "",
                "--appendonly", "no",     "--protected-mode",   "yes",    "--dir",     "/tmp",   "--loglevel",
                "warning"};
    }
    int port_;
    LocalProcess process_;
};

}  // namespace toplist::test
