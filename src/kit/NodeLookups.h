#pragma once

#include <string>
#include <vector>

namespace dv {

// A controller that finds nodes of its screen by name says which, so one test can
// build every scene and check that each of those names is there.
class NodeLookups {
public:
    virtual ~NodeLookups() = default;
    virtual std::vector<std::string> LookedUpNames() const = 0;
};

}  // namespace dv
