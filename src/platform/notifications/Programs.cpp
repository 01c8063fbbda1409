/*
 * Runs other programs from an argument list, either waiting for the exit status or returning once
 * they have started.
 */
#include "platform/notifications/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dv {

namespace {

// The pointers borrow from argv, which must outlive them; the closing null is where posix_spawnp
// stops reading.
std::vector<char*> Arguments(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return args;
}

pid_t Spawn(const std::vector<std::string>& argv, bool quiet) {
    if (argv.empty()) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // Reading yields end of file at once, so the program cannot take the caller's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args = Arguments(argv);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv, bool quiet) {
    const pid_t pid = Spawn(argv, quiet);
    if (pid < 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A program that exits gives 0 to 255; one ended by a signal gives -1, like a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool StartProgram(const std::vector<std::string>& argv) { return Spawn(argv, false) >= 0; }

}  // namespace dv
