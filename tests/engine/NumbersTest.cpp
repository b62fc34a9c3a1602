#include <gtest/gtest.h>

#include <limits>

#include "engine/Numbers.h"

namespace rv5 {
namespace {

struct ReadCase {
    const char* what;
    const char* text;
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.leading);
        const auto whole = ReadWholeNumber(c.text);
        EXPECT_EQ(whole.has_value(), c.whole);
        if (whole) {
            EXPECT_DOUBLE_EQ(*whole, c.leading);
        }
    }
}

TEST(Numbers, HugeTextsAreNotWholeNumbers) {
    EXPECT_FALSE(ReadWholeNumber("1E400").has_value());
    EXPECT_TRUE(ReadWholeNumber("1E308").has_value());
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatGeneral(c.value), c.text);
    }
}

}  // namespace
}  // namespace rv5
