#pragma once

#include <nlohmann/json.hpp>

namespace dv {

class Localization;
class Node;

// {"name", "active", "text", "image", "button", "rect": [x, y, w, h], "children": [...]}
// for a subtree, as the last layout placed it; texts translated, null when absent.
nlohmann::json DumpTree(const Node& node, const Localization& localization);

}  // namespace dv
