#pragma once

#include <string>
#include <vector>

namespace dv::test {

// The game binary run as a player would run it, with pipes on stdin, stdout and stderr.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Write(const std::string& text);
    void CloseInput();
    // Reads stdout until it holds a line equal to `line`; false at its end or after 20 s.
    bool WaitForLine(const std::string& line);
    void Signal(int signal);
    // Reads both outputs to their end and waits; the exit status, or 128 + the signal.
    int Finish();

    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }

private:
    bool ReadSome(int timeoutMs);

    int pid_ = -1;
    int in_ = -1, outFd_ = -1, errFd_ = -1;
    std::string out_, err_;
    int status_ = -1;
};

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the game to its end with `input` on stdin.
RunResult RunGame(const std::vector<std::string>& args, const std::string& input = {});

}  // namespace dv::test
