// Number text: whatever the save holds reads as a finite number or as nothing, and what
// the game writes reads back to the same text.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "core/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::Require;
    const auto value = dv::ParseNumberText({reinterpret_cast<const char*>(data), size});
    if (!value) return 0;
    Require(std::isfinite(*value), "a number read from text is finite");
    const std::string written = dv::ToNumberText(*value);
    const auto again = dv::ParseNumberText(written);
    Require(again.has_value(), "what the game writes reads back");
    Require(dv::ToNumberText(*again) == written, "written again it is the same text");
    return 0;
}
