#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace dv {

// Every stored time: local wall-clock time as "MM/dd/yyyy HH:mm:ss", whatever the
// device's language. Fractions of a second are dropped.
std::string ToDateTimeText(DateTime time);

// Exactly that form and a real calendar date; anything else is empty.
std::optional<DateTime> ParseDateTimeText(std::string_view text);

}  // namespace dv
