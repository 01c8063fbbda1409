#pragma once

#include <cstdio>
#include <cstdlib>

namespace dv::fuzz {

// A property the input broke: told on stderr and ended the way libFuzzer counts as a
// crash, so the input is kept.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace dv::fuzz
