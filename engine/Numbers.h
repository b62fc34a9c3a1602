#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rv5 {

// Reads a typed number the way the panels always have: blanks, tabs and line feeds
// anywhere in the text are ignored; then an optional sign, digits with at most one "."
// and an optional exponent are read up to the first other character. A text that does
// not begin with a number reads as 0 ("1,000" reads as 1, "Depth" as 0). The point is
// the decimal separator whatever the machine's regional settings.
double ReadLeadingNumber(std::string_view text);

// The same reading, but only for a text that is wholly a number (blanks, tabs and line
// feeds aside) and finite; anything else gives no value. "29,92" gives none, where the
// leading reading would quietly take 29.
std::optional<double> ReadWholeNumber(std::string_view text);

// The general decimal form in which numbers are written into output texts: the value
// rounded to 15 significant digits, trailing zeros and a bare point removed, no
// thousands separator, a leading minus for negative values ("3930", "6389.9665", "-2.5").
// Magnitudes of 1E15 and above, or below 1E-15, take an exponent ("1E+15").
std::string FormatGeneral(double value);

}  // namespace rv5
