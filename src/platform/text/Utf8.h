#pragma once

#include <string>
#include <string_view>

namespace dv {

// Malformed bytes decode to U+FFFD, so a bad text draws a box instead of failing.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace dv
