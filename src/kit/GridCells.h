#pragma once

#include "platform/ui/Node.h"

namespace dv {

// A card in cell `slot` (row by row) of a grid that fills its parent; the cells share the
// gaps, so all are the same size whatever the parent's.
inline void PlaceInGrid(Node& card, int slot, int columns, int rows, float gap) {
    const auto column = static_cast<float>(slot % columns);
    const auto row = static_cast<float>(slot / columns);
    const auto across = static_cast<float>(columns);
    const auto down = static_cast<float>(rows);
    Placement& place = card.GetPlacement();
    place.anchorMin = {column / across, row / down};
    place.anchorMax = {(column + 1) / across, (row + 1) / down};
    place.offsetMin = {column * gap / across, row * gap / down};
    place.offsetMax = {(column - across + 1) * gap / across, (row - down + 1) * gap / down};
}

}  // namespace dv
