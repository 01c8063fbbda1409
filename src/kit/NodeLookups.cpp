/*
 * Turns a failed node lookup into a std::logic_error that names both ends; a slash in the path
 * selects FindPath over Find.
 */
#include "kit/NodeLookups.h"

#include <stdexcept>
#include <string>

#include "platform/ui/Node.h"

namespace dv {

Node& Require(const Node& from, std::string_view path) {
    Node* found = path.find('/') == std::string_view::npos ? from.Find(path) : from.FindPath(path);
    if (!found) throw std::logic_error(from.Path() + " has no node " + std::string(path));
    return *found;
}

}  // namespace dv
