// Date-time text: a text that reads is exactly what the game would write for that time,
// and any time at all (the input's first eight bytes, in microseconds) is written as a
// text that reads back.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "FuzzCheck.h"
#include "core/DateTimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::Require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto time = dv::ParseDateTimeText(text)) Require(dv::ToDateTimeText(*time) == text, "a time reads back");
    std::int64_t micros = 0;
    std::memcpy(&micros, data, std::min(size, sizeof micros));
    const dv::DateTime any{std::chrono::microseconds{micros}};
    Require(dv::ParseDateTimeText(dv::ToDateTimeText(any)).has_value(), "every time is written so it reads");
    return 0;
}
