#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dv {

// A single double saved as text: 15 significant digits, plain notation below a decimal
// exponent of 15 and exponent form from there on ("12.5", "1.5E+20").
// The decimal point is always '.', never the locale's: a save must read back the same
// wherever it is opened, and writer and reader share this one choice.
std::string ToNumberText(double value);

// Empty when the text is not a whole finite number in that form (blanks around it are allowed).
std::optional<double> ParseNumberText(std::string_view text);

}  // namespace dv
