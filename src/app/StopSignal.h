#pragma once

namespace dv {

// SIGTERM and SIGINT only raise a flag; the loop sees it, saves and ends normally.
void InstallStopSignals();
bool StopRequested();

}  // namespace dv
