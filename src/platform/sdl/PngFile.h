#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/DrawList.h"

namespace dv {

// A picture read back from a PNG file, to check what a screenshot shows.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // row by row from the top left
    Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Nothing when the file is missing or not a picture.
std::optional<PngPixels> ReadPng(const std::string& path);

}  // namespace dv
