// The number texts are written with std::to_chars and read with std::from_chars. They were
// first written with printf and read with strtod; that first form is kept here, unchanged,
// as the reference, and both are compared over a large fixed set of values and texts, so
// that no output text and no reading differs by a single byte or bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Numbers.h"

namespace rv5 {
namespace {

// ---- The reference: the printf and strtod form, as it was. ----

bool RefIsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool RefIsDigit(char c) { return c >= '0' && c <= '9'; }

// The defaults are the answer for a text without a number: value 0, and not a whole number.
struct RefLeadingNumber {
    double value = 0;
    bool wholeText = false;
};

// Blanks are removed before anything is read, so they may stand inside a number: " - 1 . 5 e - 3 "
// reads as -0.0015.
RefLeadingNumber RefParseLeading(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!RefIsIgnoredBlank(c)) compact.push_back(c);
    }

    std::string number;
    std::size_t i = 0;
    // One sign at most is taken, and a plus is dropped. In "+-1" the minus then meets the digit
    // loop, which stops with no digits, so the reading is 0.
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '-') number.push_back('-');
        ++i;
    }
    // Digits on either side of the point will do, so "5." and "-.5" are numbers while "." is not.
    // A second point ends the number: "1.2.3" reads as 1.2.
    bool digits = false;
    bool point = false;
    for (; i < compact.size(); ++i) {
        const char c = compact[i];
        if (RefIsDigit(c)) {
            digits = true;
            number.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    RefLeadingNumber result;
    if (!digits) return result;

    // D is accepted as an exponent letter as well as E. It is rewritten as "e" because strtod does
    // not know it: "1d5" reads as 100000.
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent.push_back(compact[j++]);
        const std::size_t firstDigit = j;
        while (j < compact.size() && RefIsDigit(compact[j])) exponent.push_back(compact[j++]);
        // The exponent counts only if it has a digit. Otherwise i stays on the letter, so "1e+"
        // reads as 1 but is not a whole number.
        if (j > firstDigit) {
            number += exponent;
            i = j;
        }
    }
    // strtod sees only the characters collected above, so its own hexadecimal, infinity and NaN
    // spellings cannot get through: "0x1A" reads as 0 and stops at the x. A text too large for a
    // double, such as "1e400", does give infinity.
    result.value = std::strtod(number.c_str(), nullptr);
    // Looks idle but turns negative zero into positive zero, since -0.0 == 0 holds. "-0" and the
    // underflowing "-1e-400" both pass here, and the readers are compared bit for bit.
    if (result.value == 0) result.value = 0;
    result.wholeText = (i == compact.size());
    return result;
}

double RefReadLeadingNumber(std::string_view text) { return RefParseLeading(text).value; }

// Stricter than the leading reading: stray characters after the number, no digits at all, or a
// value that overflowed give no number. "12 345,6" has the leading value 12345 but no whole one.
std::optional<double> RefReadWholeNumber(std::string_view text) {
    const RefLeadingNumber n = RefParseLeading(text);
    if (!n.wholeText || !std::isfinite(n.value)) return std::nullopt;
    return n.value;
}

std::string RefFormatGeneral(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero too, and keeps zero away from the logarithm below.
    if (value == 0) return "0";

    char buffer[64];
    // Fourteen decimals after the first digit make 15 significant digits, which hides binary
    // noise: 0.1 + 0.2 is written as 0.3.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    // The exponent must come from the rounded value, since rounding can carry into a new digit:
    // 9.999999999999999 becomes 10, whose exponent is 1 and not 0.
    const double rounded = std::strtod(buffer, nullptr);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));

    std::string text;
    // Magnitudes from 1E+15 up and those with an exponent below -15 take the E form. 1E+14 is
    // still written out as 100000000000000, while 1E-16 stays "1E-16".
    if (exponent >= 15 || exponent < -15) {
        std::string s = buffer;
        const auto e = s.find('e');
        std::string mantissa = s.substr(0, e);
        int exp = std::atoi(s.c_str() + e + 1);
        // Trailing zeros go, then a point left bare: 1.50000000000000 becomes 1.5 and
        // 2.00000000000000 becomes 2.
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0') mantissa.pop_back();
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        char expText[16];
        // The exponent is written anew with a capital E, an explicit sign and no padding zeros, so
        // 1.5e+20 ends as "1.5E+20".
        std::snprintf(expText, sizeof expText, "E%c%d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        text = mantissa + expText;
    } else {
        // Keeps 15 significant digits in fixed form: 123.45 has exponent 2, so it is printed with
        // 12 decimals and then loses its trailing zeros.
        const int decimals = exponent >= 14 ? 0 : 14 - exponent;
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
        text = buffer;
        // Zeros may be stripped only after a point. With no decimals, as in 100000000000000, they
        // are digits of the number.
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
        if (text == "-0") text = "0";
    }
    return text;
}

// ---- The values and texts compared. ----

// Every family is drawn from its own fixed seed, so a failure names a value that comes back
// on every run and every machine (the engine's sequence is fixed by the standard).
std::mt19937_64 Generator(std::uint64_t seed) { return std::mt19937_64(seed); }

// Uses strtod rather than the reader under test, so a fault in that reader cannot change the
// values compared.
double Parse(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The longest text asked for is "%.6f" of a value near the largest double, some 317 characters,
// which fits the buffer. A longer format would be cut off without notice.
std::string Printed(const char* format, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Both signs of each value, and its neighbours one step either side.
void AddWithNeighbours(std::vector<double>& values, double value) {
    // Adds six values per call. A value that underflowed to zero still contributes the smallest
    // subnormal through its neighbours.
    for (double v : {value, std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)}) {
        values.push_back(v);
        values.push_back(-v);
    }
}

std::vector<double> AnyBitPattern() {
    auto random = Generator(1);
    std::vector<double> values;
    // Uniform bits mean uniform binary exponents, so only about one value in twenty lies between
    // 1E-15 and 1E+15. The families below cover that range more densely.
    for (int n = 0; n < 30000; ++n) values.push_back(std::bit_cast<double>(random()));
    return values;
}

std::vector<double> FifteenDigitRange() {
    // 1E-17 to 1E+17: both forms, and the change between them at 1E-15 and 1E+15.
    auto random = Generator(2);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-17, 17);
    std::vector<double> values;
    for (int n = 0; n < 30000; ++n) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        values.push_back(n % 2 == 0 ? v : -v);
    }
    return values;
}

std::vector<double> ShortDecimals() {
    // What the charts and the pilot produce: a few digits on either side of the point.
    auto random = Generator(3);
    std::uniform_int_distribution<std::int64_t> digits(-99999999, 99999999);
    std::uniform_int_distribution<int> decimals(0, 8);
    std::vector<double> values;
    // For example 12345678 with 3 decimals gives 12345.678.
    for (int n = 0; n < 30000; ++n) values.push_back(double(digits(random)) / std::pow(10.0, decimals(random)));
    return values;
}

std::vector<double> Integers() {
    std::vector<double> values;
    for (int n = -5000; n <= 5000; ++n) values.push_back(n);
    auto random = Generator(4);
    // The growing shift spreads the magnitudes: a shift of 0 keeps all 64 bits, a shift of 63
    // leaves 0 or 1. Values beyond 2^53 are rounded on conversion to double.
    for (int n = 0; n < 10000; ++n) values.push_back(double(std::int64_t(random() >> (n % 64))) * (n % 2 ? 1 : -1));
    for (double p = 1; p < 1e19; p *= 10) AddWithNeighbours(values, p);  // 9999..., 10000..., 10000...1
    // At a power of two the spacing of doubles changes: the neighbour below is half as far away as
    // the one above.
    for (double p = 1; p < 1e19; p *= 2) AddWithNeighbours(values, p);
    return values;
}

std::vector<double> Halves() {
    // Binary fractions are exact, so a 5 in the 16th digit is an exact tie for the rounding.
    std::vector<double> values;
    auto random = Generator(5);
    for (int n = -3000; n <= 3000; ++n) values.push_back(n + 0.5);
    for (int n = 0; n < 10000; ++n) {
        // The shift varies the size of the whole part, so the 64ths fall at different digit
        // positions. 100000000000000.5 is the kind of value wanted: exactly halfway between two
        // 15-digit numbers.
        const std::int64_t whole = std::int64_t(random() % 100000000000000000ULL) >> (n % 40);
        const double fraction = double(random() % 64) / 64;
        values.push_back((double(whole) + fraction) * (n % 2 ? 1 : -1));
    }
    return values;
}

std::vector<double> RoundingBoundaries() {
    // Values nearest to the midpoint between two 15-digit decimals, and to 15-digit decimals
    // just below a power of ten, where the decimal logarithm rounds up to that power.
    auto random = Generator(6);
    std::vector<double> values;
    // The range runs past both ends of double, so the outermost texts underflow to zero or
    // overflow to infinity.
    for (int exponent = -330; exponent <= 310; ++exponent) {
        for (int n = 0; n < 4; ++n) {
            // Always 15 digits with a nonzero first one. The 5 appended below is the 16th:
            // 123456789012345 gives 1.234567890123455, midway between 1.23456789012345 and
            // 1.23456789012346.
            std::string digits = std::to_string(100000000000000ULL + random() % 900000000000000ULL);
            AddWithNeighbours(values,
                              Parse(digits.substr(0, 1) + "." + digits.substr(1) + "5e" + std::to_string(exponent)));
        }
        for (const char* mantissa : {"9.99999999999999", "9.99999999999998", "9.99999999999997", "9.999999999999995",
                                     "9.999999999999985", "1.00000000000001", "1.000000000000005", "1", "5"}) {
            // The nearest double to such a decimal falls slightly to one side of it; the
            // neighbours help to cover the other side, where the rounding goes the other way.
            AddWithNeighbours(values, Parse(std::string(mantissa) + "e" + std::to_string(exponent)));
        }
    }
    return values;
}

std::vector<double> Extremes() {
    using limits = std::numeric_limits<double>;
    std::vector<double> values = {0.0, -0.0, limits::infinity(), -limits::infinity(), limits::quiet_NaN()};
    for (double v : {limits::max(), limits::min(), limits::denorm_min(), limits::epsilon(), 1e308, 1e-308, 1e-320,
                     0.1 + 0.2, 1.0 / 3, 2.0 / 3}) {
        AddWithNeighbours(values, v);
    }
    return values;
}

// The hexadecimal form shows the exact bits, and 17 digits are enough to recover the same double.
std::string Describe(double value) { return Printed("%a", value) + " (" + Printed("%.17g", value) + ")"; }

TEST(NumbersAgainstStdio, FormatGeneralWritesTheSameText) {
    struct Family {
        const char* what;
        std::function<std::vector<double>()> values;
    };
    const Family families[] = {
        {"random bit patterns: every magnitude, subnormals, infinities and NaNs", AnyBitPattern},
        {"random values from 1E-17 to 1E+17, both forms and the change between them", FifteenDigitRange},
        {"short decimals, as charts and panels produce them", ShortDecimals},
        {"integers, powers of ten and of two and their neighbours", Integers},
        {"halves and other binary fractions: exact ties in the 16th digit", Halves},
        {"nearest values to 15-digit midpoints and to just below powers of ten", RoundingBoundaries},
        {"zero, negative zero, infinities, NaN, the largest and the smallest", Extremes},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.what);
        int differences = 0;
        for (double value : family.values()) {
            const std::string expected = RefFormatGeneral(value);
            const std::string actual = FormatGeneral(value);
            // The count rises only when the texts differ and goes on past ten, so the check after
            // the loop reports the full number while only the first ten are printed.
            if (actual != expected && ++differences <= 10) {
                ADD_FAILURE() << Describe(value) << ": \"" << actual << "\", was \"" << expected << "\"";
            }
        }
        EXPECT_EQ(differences, 0);
    }
}

// ---- Texts for the readers. ----

std::vector<std::string> RandomTexts() {
    // Short strings over the characters a reading reacts to, so that every order of signs,
    // points, exponent letters, blanks and stray characters turns up.
    auto random = Generator(7);
    // The digits 0 to 5 stand in twice, so more of the texts hold a readable number.
    const std::string_view alphabet = "0123456789012345.+-eEdD \t\nx,a";
    std::vector<std::string> texts;
    for (int n = 0; n < 40000; ++n) {
        // Lengths run from 0 to 11, so the empty text occurs too.
        std::string text(random() % 12, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> WrittenNumbers() {
    // Numbers as printf and our own form write them, read back.
    std::vector<std::string> texts;
    auto random = Generator(8);
    for (int n = 0; n < 5000; ++n) {
        const double value = std::bit_cast<double>(random());
        // "%.17g" identifies the double exactly and "%.3e" shortens it. "%.6f" gives hundreds of
        // digits for large values and zeros, some with a minus sign, for tiny ones. NaNs add texts
        // with no digits.
        for (const char* format : {"%.17g", "%.3e", "%.6f"}) texts.push_back(Printed(format, value));
        texts.push_back(RefFormatGeneral(value));
    }
    const std::vector<double> values = FifteenDigitRange();
    // Every fourth value has an even index, and that family makes those positive, so no minus
    // signs come from here.
    for (std::size_t n = 0; n < values.size(); n += 4) texts.push_back(Printed("%.17g", values[n]));
    return texts;
}

std::vector<std::string> EdgeTexts() {
    // Several entries straddle a rounding limit. The two starting 2.47 lie either side of half the
    // smallest subnormal, so one reads as zero and the other does not. 9007199254740993 is 2^53 +
    // 1, a tie that goes to the even ...992, while the tiny digit added in the next entry tips it
    // to ...994.
    std::vector<std::string> texts = {
        "",
        " ",
        ".",
        "-",
        "+",
        "-.",
        "+.",
        "1e",
        "1e+",
        "1e-",
        "1E",
        "1d5",
        "1D-5",
        ".e5",
        "-.5",
        "+.5e1",
        "5.",
        "5.e2",
        "0x1A",
        "0x1p3",
        "0X10",
        "1x2",
        "inf",
        "-inf",
        "infinity",
        "nan",
        "NaN",
        "-nan",
        "1e400",
        "-1e400",
        "1e-400",
        "-1e-400",
        "2e-324",
        "3e-324",
        "-2.4703282292062328e-324",
        "2.4703282292062327e-324",
        "4.9e-324",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "-1.797693134862316e308",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "-1e+99999999999999999999",
        "0e99999999999999999999",
        "00000000000000000000000000001",
        "+-1",
        "-+1",
        "--1",
        "1..2",
        "1.2.3",
        "1e5e5",
        "1e5.5",
        " - 1 . 5 e - 3 ",
        "\t+\n2\t5",
        "1,5",
        "12 345,6",
        "0.000000000000000000000000000000000000001e-290",
        "9007199254740993",
        "9007199254740993.0000000000000000001",
        "0.1000000000000000055511151231257827",
        "1E+15",
        "1E-16",
    };
    // Overlong digit strings: hundreds of digits before and after the point, halfway cases.
    const std::string nines(400, '9');
    const std::string zeros(400, '0');
    // Digits and exponent must be weighed together. A 1 with 400 zeros and e-400 is 1, and with
    // e-401 it is 0.1, though the digits alone would overflow. With 30000 zeros, e-30500 leaves
    // 1E-500, which reads as zero, and e-29500 leaves 1E+500, which reads as infinity.
    for (const std::string& text :
         {"1" + zeros, "-1" + zeros + "e-100", "1" + zeros + "e-700", "0." + zeros + "1", "0." + zeros + "1e400",
          "." + zeros + "5e-10", nines, nines + "." + nines, "0." + nines, "9007199254740993" + zeros,
          "9007199254740992" + std::string(300, '0') + "1", "1" + zeros + "e-400", "1" + zeros + "e-401",
          // Exponents longer than a few digits, against digits that outweigh the first ones.
          "1" + std::string(30000, '0') + "e-30500", "-1" + std::string(30000, '0') + "e-29500",
          "0." + std::string(30000, '0') + "1e30500", "0." + std::string(30000, '0') + "1e29500"}) {
        texts.push_back(text);
        // The stray x leaves the leading value as it was but must make the whole-number reading
        // fail.
        texts.push_back(text + "x");
    }
    return texts;
}

// Hexadecimal keeps the sign of a zero visible: -0x0p+0 against 0x0p+0.
std::string DescribeReading(double value) { return Printed("%a", value); }

TEST(NumbersAgainstStdio, ReadersReadTheSameValue) {
    struct Family {
        const char* what;
        std::function<std::vector<std::string>()> texts;
    };
    const Family families[] = {
        {"random short texts of digits, signs, points, exponent letters, blanks and stray characters", RandomTexts},
        {"numbers as printf and our own form write them", WrittenNumbers},
        {"edge cases: lone signs and points, bare exponents, hex-looking text, range limits, overlong digits",
         EdgeTexts},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.what);
        int differences = 0;
        for (const std::string& text : family.texts()) {
            const double expected = RefReadLeadingNumber(text);
            const double actual = ReadLeadingNumber(text);
            // Both readers run on every text, because they may agree on the value and still differ
            // on whether the whole text was a number.
            const std::optional<double> expectedWhole = RefReadWholeNumber(text);
            const std::optional<double> actualWhole = ReadWholeNumber(text);
            // Bit for bit, so that a negative zero or a different NaN would show.
            const bool same = std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected) &&
                              actualWhole.has_value() == expectedWhole.has_value() &&
                              (!actualWhole || std::bit_cast<std::uint64_t>(*actualWhole) ==
                                                   std::bit_cast<std::uint64_t>(*expectedWhole));
            if (!same && ++differences <= 10) {
                // Cut to 80 characters, as some edge texts are over 30000 long.
                ADD_FAILURE() << "\"" << text.substr(0, 80) << (text.size() > 80 ? "...\"" : "\"") << ": leading "
                              << DescribeReading(actual) << ", was " << DescribeReading(expected) << "; whole "
                              << (actualWhole ? DescribeReading(*actualWhole) : "none") << ", was "
                              << (expectedWhole ? DescribeReading(*expectedWhole) : "none");
            }
        }
        EXPECT_EQ(differences, 0);
    }
}

}  // namespace
}  // namespace rv5
