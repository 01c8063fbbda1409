#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dv {

class Node;

// A screen finds the nodes its controllers touch once, while it is built: a name that is
// not there stops the build with the path that was wanted, instead of a screen that
// silently stops redrawing. Refresh paths then only use the handles kept.
//
// "a/b" is a descendant b under a; a single name is any descendant of that name.
Node& Require(const Node& from, std::string_view path);

// A controller that shows one of the frame's message popups by name when pressed (the
// frame builds them after the screen's content) says which, so one test can build every
// scene and check that each of those names is there.
class NodeLookups {
public:
    virtual ~NodeLookups() = default;
    virtual std::vector<std::string> LookedUpNames() const = 0;
};

}  // namespace dv
