#pragma once

#include <functional>
#include <string>

namespace dv {

// Where the media layer writes its one-line notices (a missing picture, no audio device).
// Tests pass their own sink to see what was reported.
using LogSink = std::function<void(const std::string&)>;

// Writes each line to stderr, prefixed so it stands out from the game's own output.
LogSink StderrLog();

}  // namespace dv
