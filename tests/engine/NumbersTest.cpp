/*
 * Checks how typed text becomes a double and how a double becomes text again. ReadLeadingNumber
 * takes as much of the front of the text as forms a number, while ReadWholeNumber gives a value
 * when the whole text, blanks aside, forms a finite one. Running both over one table keeps the two
 * readings in agreement. FormatGeneral is held to exact strings, so a change in its rounding or in
 * its switch to exponent form shows up here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/Numbers.h"

namespace rv5 {
namespace {

struct ReadCase {
    const char* what;
    const char* text;
    // Expected from ReadLeadingNumber, and from ReadWholeNumber too where whole is true. For
    // "29,92" it is 29 with whole false, because the reading stops at the comma.
    double leading;
    bool whole;  // ReadWholeNumber gives a value
};

TEST(Numbers, ReadsTypedNumbers) {
    const ReadCase cases[] = {
        {"plain whole number", "4000", 4000, true},
        {"decimal", "29.92", 29.92, true},
        {"negative", "-2.5", -2.5, true},
        {"explicit plus", "+15", 15, true},
        {"blanks anywhere are ignored", " 1 2 000 ", 12000, true},
        {"tabs and line feeds are ignored", "\t29.\n92", 29.92, true},
        {"comma stops the leading reading", "29,92", 29, false},
        {"thousands comma stops it too", "1,000", 1, false},
        {"a word reads as 0", "Depth", 0, false},
        {"empty reads as 0", "", 0, false},
        {"second point stops it", "1.5.3", 1.5, false},
        {"exponent", "1E3", 1000, true},
        {"lower-case exponent with sign", "25e-1", 2.5, true},
        {"incomplete exponent is left unread", "7E", 7, false},
        {"leading point", ".5", 0.5, true},
        {"sign alone", "-", 0, false},
        {"units after the number", "120kt", 120, false},
        {"minus zero reads as zero", "-0", 0, true},
        {"a second sign is no number", "+-1", 0, false},
        {"hex-looking text stops at the x", "0x1A", 0, false},
        {"a letter D is an exponent too", "15D-1", 1.5, true},
        {"too small for a double reads as 0", "1E-400", 0, true},
        {"overlong digits are rounded once", "0.30000000000000000000000000000000000000001", 0.3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.leading);
        const auto whole = ReadWholeNumber(c.text);
        EXPECT_EQ(whole.has_value(), c.whole);
        // EXPECT_EQ lets the test go on after a mismatch, so an empty optional must be kept from
        // being dereferenced here.
        if (whole) {
            EXPECT_DOUBLE_EQ(*whole, c.leading);
        }
    }
}

TEST(Numbers, HugeTextsAreNotWholeNumbers) {
    EXPECT_FALSE(ReadWholeNumber("1E400").has_value());
    EXPECT_TRUE(ReadWholeNumber("1E308").has_value());
    // The leading reading keeps what a too large number gives, with its sign.
    EXPECT_EQ(ReadLeadingNumber("1E400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadLeadingNumber("-1E400"), -std::numeric_limits<double>::infinity());
    // A 1 with 400 zeros is 1E400 written out, so the overflow has to show without an exponent in
    // the text.
    EXPECT_EQ(ReadLeadingNumber("1" + std::string(400, '0')), std::numeric_limits<double>::infinity());
}

TEST(Numbers, FormatsInGeneralDecimalForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {3930, "3930"},
        {6389.9665, "6389.9665"},
        {-2.5, "-2.5"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},  // 15 significant digits hide the binary tail
        {1.0 / 3, "0.333333333333333"},
        {12375.000000000002, "12375"},
        {123456789012345.6, "123456789012346"},
        {1e15, "1E+15"},
        {-2.4e-14, "-0.000000000000024"},
        {5e-20, "5E-20"},
        {100.5, "100.5"},
        {999999999999999, "9.99999999999999E+14"},    // its decimal logarithm rounds up to 15
        {999999999.999998, "1000000000"},             // logarithm rounds up to 9: one decimal fewer
        {9.99999999999998e-16, "0.000000000000001"},  // logarithm rounds up to -15: the decimal form
        {-1.5e300, "-1.5E+300"},
        {5e-324, "4.94065645841247E-324"},  // the smallest subnormal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing text rather than numbers is what tells "0" from "-0", since -0.0 and 0 are
        // equal as doubles.
        EXPECT_EQ(FormatGeneral(c.value), c.text);
    }
}

}  // namespace
}  // namespace rv5
