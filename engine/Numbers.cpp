#include "engine/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace rv5 {
namespace {

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct LeadingNumber {
    double value = 0;
    bool wholeText = false;  // the number used every character that is not a blank
};

// Whether a number text that does not fit in a double is too large (rather than too small):
// its first significant digit lies at or above the units place. The text holds an optional
// '-', digits with at most one '.', and an optional exponent "e", sign and digits.
bool BeyondLargestDouble(std::string_view number) {
    long long place = 0;  // power of ten of the first significant digit, plus one
    bool significant = false;
    bool point = false;
    std::size_t i = number.empty() || number[0] != '-' ? 0 : 1;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        if (number[i] == '.') {
            point = true;
        } else if (significant) {
            if (!point) ++place;
        } else if (number[i] != '0') {
            significant = true;
            if (!point) ++place;
        } else if (point) {
            --place;
        }
    }
    long long exponent = 0;
    if (i < number.size()) {
        ++i;
        const bool negative = number[i] == '-';
        if (number[i] == '-' || number[i] == '+') ++i;
        // Once it outweighs every digit place the exponent alone decides; reading stops there,
        // so that a long exponent cannot overflow.
        const long long decisive = static_cast<long long>(number.size()) + 400;
        for (; i < number.size() && exponent <= decisive; ++i) exponent = exponent * 10 + (number[i] - '0');
        if (negative) exponent = -exponent;
    }
    return place + exponent > 0;
}

double ReadNumberText(std::string_view number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Out of range leaves value untouched; overflow reads as infinity and underflow as 0,
        // as the panels have always read them.
        value = BeyondLargestDouble(number) ? std::numeric_limits<double>::infinity() : 0;
        if (number[0] == '-') value = -value;
    }
    return value;
}

LeadingNumber ParseLeading(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsIgnoredBlank(c)) compact.push_back(c);
    }

    std::size_t start = 0;  // from_chars takes a '-' but no '+'
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '+') start = 1;
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < compact.size(); ++i) {
        const char c = compact[i];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    LeadingNumber result;
    if (!digits) return result;

    // An exponent counts only when at least one digit follows its letter and sign.
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) ++j;
        const std::size_t firstDigit = j;
        while (j < compact.size() && IsDigit(compact[j])) ++j;
        if (j > firstDigit) {
            compact[i] = 'e';  // from_chars knows no 'D'
            i = j;
        }
    }
    result.value = ReadNumberText(std::string_view(compact).substr(start, i - start));
    if (result.value == 0) result.value = 0;  // no negative zero
    result.wholeText = (i == compact.size());
    return result;
}

// Drops trailing zeros after a point, and the point when nothing follows it.
void TrimFraction(std::string& text) {
    if (text.find('.') == std::string::npos) return;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
}

// Whether 15 digits "d.dddddddddddddd" lie so close to 1 or to 10 that the decimal logarithm
// of their value, rounded to a double, may fall on the other side of the integer. Elsewhere
// its floor is the exponent shown: the logarithm is within a few units in its last place
// (under 1E-13 for any double), and these digits keep it more than 4E-12 from the integer.
bool NearPowerOfTen(const char* digits) {
    if (digits[0] != '1' && digits[0] != '9') return false;
    const char repeated = digits[0] == '1' ? '0' : '9';
    for (int k = 2; k <= 11; ++k) {
        if (digits[k] != repeated) return false;
    }
    return true;
}

}  // namespace

double ReadLeadingNumber(std::string_view text) { return ParseLeading(text).value; }

std::optional<double> ReadWholeNumber(std::string_view text) {
    const LeadingNumber n = ParseLeading(text);
    if (!n.wholeText || !std::isfinite(n.value)) return std::nullopt;
    return n.value;
}

std::string FormatGeneral(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";

    // "-d.dddddddddddddde+dd": 15 significant digits, rounded to nearest (ties to even).
    char scientific[32];
    const char* const scientificEnd =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, 14).ptr;
    const bool negative = value < 0;
    const char* const digits = scientific + (negative ? 1 : 0);  // digits[0], then '.' and digits[2..15]
    const char* const exponentText = digits + 17;                // after "d.dddddddddddddde"
    int exponentShown = 0;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), scientificEnd, exponentShown);

    // The form is chosen by the floor of the decimal logarithm of the rounded value. For
    // values a hair below a power of ten that is the power, one more than the exponent shown,
    // and such values must keep being written the way they always have been.
    double rounded = 0;
    int exponent = exponentShown;
    if (NearPowerOfTen(digits)) {
        std::from_chars(scientific, scientificEnd, rounded);
        exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    }

    std::string text;
    if (exponent >= 15 || exponent < -15) {
        // Mantissa with trailing zeros removed, then "E+nn" / "E-nn".
        text.assign(scientific, exponentText - 1 - scientific);
        TrimFraction(text);
        text += exponentShown < 0 ? "E-" : "E+";
        char exponentDigits[8];
        const int magnitude = exponentShown < 0 ? -exponentShown : exponentShown;
        const char* const exponentEnd =
            std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, magnitude).ptr;
        text.append(exponentDigits, exponentEnd - exponentDigits);
    } else if (exponent == exponentShown) {
        // The 15 digits shown are those of the rounded value written with 14 - exponent
        // decimals, so they are placed around the point directly.
        if (negative) text.push_back('-');
        if (exponent >= 0) {
            text.push_back(digits[0]);
            text.append(digits + 2, exponent);
            text.push_back('.');
            text.append(digits + 2 + exponent, 14 - exponent);
        } else {
            text += "0.";
            text.append(-exponent - 1, '0');
            text.push_back(digits[0]);
            text.append(digits + 2, 14);
        }
        TrimFraction(text);
    } else {
        // A hair below a power of ten (rounded was read above): one decimal fewer than the
        // digits shown, so the value is rounded again, as it always has been.
        char fixed[64];
        const int decimals = exponent >= 14 ? 0 : 14 - exponent;
        const char* const fixedEnd =
            std::to_chars(fixed, fixed + sizeof fixed, rounded, std::chars_format::fixed, decimals).ptr;
        text.assign(fixed, fixedEnd - fixed);
        TrimFraction(text);
        if (text == "-0") text = "0";
    }
    return text;
}

}  // namespace rv5
