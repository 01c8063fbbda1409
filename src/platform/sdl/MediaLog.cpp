/*
 * Supplies the default log sink, which adds the newline itself.
 */
#include "platform/sdl/MediaLog.h"

#include <cstdio>

namespace dv {

LogSink StderrLog() {
    return [](const std::string& line) { std::fprintf(stderr, "digvault: %s\n", line.c_str()); };
}

}  // namespace dv
