#pragma once

#include "platform/ui/DrawList.h"

namespace dv {

class Localization;
class Node;

// Appends what the active part of the tree shows, back to front, after a layout.
// Opacity multiplies down the tree; scale has been applied by the layout.
void EmitDrawList(const Node& root, const Localization& localization, DrawList& out);

}  // namespace dv
