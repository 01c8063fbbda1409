#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace dv {

// Every stored time: local wall-clock time as "MM/dd/yyyy HH:mm:ss", whatever the
// device's language. Fractions of a second are dropped; a time before year 0 or after
// year 9999 is written as the first or last second the form holds.
std::string ToDateTimeText(DateTime time);

// Exactly that form and a real calendar date; anything else is empty.
std::optional<DateTime> ParseDateTimeText(std::string_view text);

}  // namespace dv
