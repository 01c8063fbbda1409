#pragma once

#include <cstddef>
#include <string>

namespace dv {

// A name (or rank) from the top list as this client shows it: held to the server's own
// rules, so a hostile server cannot turn the rows around or stretch them.
class LeaderName {
public:
    static constexpr std::size_t kMaxCharacters = 24;

    // Without control characters and direction embeddings, overrides and isolates, the
    // spaces around trimmed, cut to 24 user-perceived characters.
    static std::string Shown(const std::string& text);
    // Whether the server would take it as a name: something visible is left once shown, not
    // only spaces, joiners, direction marks or fillers.
    static bool IsName(const std::string& text);
};

}  // namespace dv
