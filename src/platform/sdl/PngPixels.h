#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/DrawList.h"

namespace dv {

// The pixels of a picture file, row by row: for checks that read back a screenshot.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Nothing when the file is missing or does not read as a picture.
std::optional<PngPixels> ReadPngPixels(const std::string& path);

}  // namespace dv
