#pragma once

#include <string>

namespace dv {

// How amounts of a thousand and more are written; smaller ones read the same in all.
// The numbers are stored as the player's choice, so they never change meaning.
enum class Notation {
    Short = 0,        // 12K, 7.3M, 2.5B, 1.2e+12
    Scientific = 1,   // 1.20e4, 7.30e6
    Engineering = 2,  // 12.0e3, 150e18: exponents in steps of three
    Letters = 3,      // 12.0K, 7.30M, 1.00T, then aa, ab … for every further thousand
};

class Util {
public:
    static constexpr int kNotations = 4;

    // Every amount on screen, in the notation the player chose (the short form until then).
    // Rounds half away from zero on the decimal digits after the division, so a value just
    // under a threshold may show as 1000K in the short form. The decimal separator is
    // always '.': figures look the same in every language.
    static std::string FormatNumber(double number) { return FormatNumber(number, notation_); }
    static std::string FormatNumber(double number, Notation notation);

    // The notation of every later FormatNumber; set from the stored choice.
    static void SetNotation(Notation notation) { notation_ = notation; }
    static Notation GetNotation() { return notation_; }

private:
    // The game draws on one thread; the choice is the player's, one for the whole process.
    static inline Notation notation_ = Notation::Short;
};

}  // namespace dv
