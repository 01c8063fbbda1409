# Compiler settings every target of ours shares.

# Warnings: linked by every library, program, test and benchmark, so none is built with fewer.
# -Wconversion catches a value silently cut to a narrower type; clang's also counts every
# sign change, which GCC's leaves to -Wsign-conversion, so the fuzz build (clang) and
# clang-tidy are held to what GCC holds the rest to.
add_library(dv_warnings INTERFACE)
target_compile_options(dv_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion> $<$<BOOL:${DV_WERROR}>:-Werror>)
# GCC 12 at -O3 warns falsely of overlapping copies inside libstdc++ wherever a literal is
# put before a std::string ("x" + text: GCC bug 105651). Only that compiler, only Release.
target_compile_options(dv_warnings INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>:-Wno-restrict>)

# Sanitizers apply to every file and link alike, or their checks miss what crosses a boundary.
# Their instrumentation makes GCC warn falsely of uninitialised values (inside <regex>); the
# plain build still warns of those.
if(DV_SANITIZE)
  add_compile_options(-fsanitize=${DV_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all
    -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${DV_SANITIZE})
endif()

# libFuzzer's coverage and the checks the fuzzers rely on, for every file they link.
if(DV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
