#pragma once

#include <string>
#include <vector>

namespace dv {

// Programs run with an argument vector, never through a shell; argv[0] is looked up on PATH.

// Waits for it; its exit status, or -1 when it could not run or was killed. Quiet: its
// output goes nowhere.
int RunProgram(const std::vector<std::string>& argv, bool quiet = true);
// Starts it and leaves it running; false when it could not start.
bool StartProgram(const std::vector<std::string>& argv);

}  // namespace dv
