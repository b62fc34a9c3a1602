/*
 * Checks the search for an airport and its runways, and the values worked out from them:
 * variation, magnetic heading and slope. Apart from the variation rule, which needs just a text,
 * the tests fill a lookup from strings in memory and then read its fields or run a calculation on
 * it. The identifier finds the airport line, and that line's key, such as "K1", finds the runway
 * lines. The not-found marks are 0 for found and -1 for not found; fields and runways are numbered
 * from 1.
 */
#include <gtest/gtest.h>

#include "airports/AirportLookup.h"
#include "tests/airports/AirportTestData.h"

namespace rv5 {
namespace {

using testing::AirportLine;
using testing::RunwayLine;
using testing::Stored;

// The last argument is the NOTAM service: "Y" reads back as "Yes" and "N" as "No", while the small
// "y" comes back unchanged.
const std::string kAirports = Stored({
    AirportLine("K1", "ASE", "Aspen-Pitkin", "7820", "9E", "Y"),
    AirportLine("K2", "NORWY", "No Runways", "100", "3W", "N"),
    AirportLine("K3", "LAST", "Last Line", "50", "0", "y"),
});
// The lines of K1 and K3 alternate, so a search that stopped at the first match, or at the first
// line of another key after it, would count one runway where two are expected. K2 has none, for
// the case of an airport found without runways.
const std::string kRunways = Stored({
    RunwayLine("K1", "8006", "15", "160", "7680", "33", "340", "7820"),
    RunwayLine("K3", "5000", "09", "90", "", "27", "270", ""),
    RunwayLine("K1", "3000", "01", "10", "", "19", "190", ""),
    RunwayLine("K3", "6000", "18", "180", "50", "36", "360", "60"),
});

struct SearchCase {
    const char* covers;
    std::string identifier;
    int airportNotFound;
    int runwaysNotFound;
    int runwayCount;
    std::string name;
    std::string notamService;
};

TEST(AirportLookupTest, SearchesByExactIdentifier) {
    const SearchCase cases[] = {
        {"airport with runways spread over the file", "ASE", 0, 0, 2, "Aspen-Pitkin", "Yes"},
        {"search is case-sensitive", "ase", -1, -1, 0, "", ""},
        {"airport without runway records", "NORWY", 0, -1, 0, "No Runways", "No"},
        {"airport on the last line, runway on the last line", "LAST", 0, 0, 2, "Last Line", "y"},
        {"empty identifier finds nothing", "", -1, -1, 0, "", ""},
        {"a prefix is not a match", "AS", -1, -1, 0, "", ""},
    };
    // A failed search must leave the fields empty as well as set both marks, so the name and the
    // NOTAM text are compared in those rows too.
    for (const SearchCase& c : cases) {
        AirportLookup lookup;
        SearchStoredFiles(lookup, kAirports, kRunways, c.identifier);
        EXPECT_EQ(lookup.AirportNotFound, c.airportNotFound) << c.covers;
        EXPECT_EQ(lookup.RunwaysNotFound, c.runwaysNotFound) << c.covers;
        EXPECT_EQ(lookup.RunwayCount, c.runwayCount) << c.covers;
        EXPECT_EQ(lookup.AirportField(8), c.name) << c.covers;
        EXPECT_EQ(lookup.AirportField(18), c.notamService) << c.covers;
    }
}

// The order matters because runway ends are later chosen by their position in the list. Here the
// file has 15 before 01, so sorting by name would show.
TEST(AirportLookupTest, KeepsRunwaysInFileOrder) {
    AirportLookup lookup;
    SearchStoredFiles(lookup, kAirports, kRunways, "ASE");
    ASSERT_EQ(lookup.RunwayCount, 2);
    EXPECT_EQ(lookup.RunwayField(1, 5), "15");
    EXPECT_EQ(lookup.RunwayField(2, 5), "01");
}

TEST(AirportLookupTest, KeepsEveryRunwayOfALargeAirport) {
    std::string runways;
    // The length carries the runway's number, so "14000" for the last one proves that it is the
    // fourteenth record. The K9 line added afterwards must not be counted.
    for (int r = 1; r <= 14; ++r)
        runways += Stored({RunwayLine("K1", std::to_string(1000 * r), "A", "", "", "B", "", "")});
    runways += Stored({RunwayLine("K9", "4000", "OTHER", "", "", "X", "", "")});
    AirportLookup lookup;
    SearchStoredFiles(lookup, kAirports, runways, "ASE");
    ASSERT_EQ(lookup.RunwayCount, 14);
    EXPECT_EQ(lookup.RunwayField(14, 2), "14000");
}

TEST(AirportLookupTest, OverLongFieldsNeitherOverflowNorShiftTheNextRecord) {
    const std::string longName(200000, 'N');
    const std::string longElevation(5000, '9');
    AirportLookup lookup;
    // The ordinary airport follows the over-long one, so anything spilling out of the first record
    // would turn up in the second.
    const std::string airports =
        Stored({AirportLine("K1", "BIG", longName, longElevation, "1E"), AirportLine("K2", "NEXT", "Next", "5", "2W")});
    SearchStoredFiles(lookup, airports, "", "BIG");
    EXPECT_EQ(lookup.AirportField(8).size(), longName.size());
    EXPECT_EQ(lookup.AirportField(13), longElevation);
    // Searches again with the same lookup: the new values must replace the long ones completely.
    SearchStoredFiles(lookup, airports, "", "NEXT");
    EXPECT_EQ(lookup.AirportField(2), "K2");
    EXPECT_EQ(lookup.AirportField(8), "Next");
    EXPECT_EQ(lookup.AirportField(14), "2W");
}

TEST(AirportLookupTest, AnEmptyKeyNeverMatchesAKeylessRunwayLine) {
    AirportLookup lookup;
    // "NONE" is not in the airport file, so no key is found. Comparing that empty key with the
    // runway line's empty key would wrongly count a runway.
    SearchStoredFiles(lookup, kAirports, Stored({RunwayLine("", "4000", "09", "", "", "27", "", "")}), "NONE");
    EXPECT_EQ(lookup.RunwayCount, 0);
    EXPECT_EQ(lookup.RunwaysNotFound, -1);
}

struct VariationCase {
    const char* covers;
    std::string field;
    std::optional<int> variation;
};

// The digits are joined into one number and the last letter gives the sign, so "12.5E" becomes 125
// and then -125. The limit of 32767 applies to the digits before the sign: 32768 east is refused
// although -32768 would fit in 16 bits.
TEST(AirportLookupTest, ReadsTheVariationRule) {
    const VariationCase cases[] = {
        {"east is negative", "12E", -12},
        {"west is positive", "7W", 7},
        {"the point is ignored", "12.5E", -125},
        {"no letter is positive", "4", 4},
        {"last letter wins", "3EW", 3},
        {"no digits", "E", 0},
        {"empty", "", 0},
        {"leading zeros", "0009W", 9},
        {"largest that fits", "32767W", 32767},
        {"does not fit 16 bits", "32768E", std::nullopt},
        {"over-long digit run", "123456789012345678901234567890W", std::nullopt},
    };
    for (const VariationCase& c : cases) EXPECT_EQ(ReadMagVariation(c.field), c.variation) << c.covers;
}

struct HeadingCase {
    const char* covers;
    std::string trueHeading;
    std::string variation;
    int trueResult;
    int magHeading;
};

// The magnetic heading is the rounded true heading plus the variation, brought back into 1 to 360:
// 355 + 10 = 365 gives 5, and 5 - 10 = -5 gives 355. One turn is the most that is corrected: 90 +
// 900 = 990 is still 630 after it, so there is no heading.
TEST(AirportLookupTest, FindsTheMagneticHeading) {
    const HeadingCase cases[] = {
        {"west added across north", "355", "10W", 355, 5},
        {"east subtracted across north", "5", "10E", 5, 355},
        {"360 stays 360", "360", "0", 360, 360},
        {"a half goes to the even neighbour (down)", "134.5", "0", 134, 134},
        {"a half goes to the even neighbour (up)", "135.5", "0", 136, 136},
        {"variation 12.5E is 125 east", "200", "12.5E", 200, 75},
        {"empty heading has none", "", "5E", 0, kNoMagHeading},
        {"variation that does not fit gives none", "90", "99999E", 0, kNoMagHeading},
        {"variation too large for one turn gives none", "90", "900W", 90, kNoMagHeading},
        {"over-long heading number gives none", "1e300", "0", 0, kNoMagHeading},
    };
    for (const HeadingCase& c : cases) {
        AirportLookup lookup;
        SearchStoredFiles(lookup, Stored({AirportLine("K1", "T", "Test", "0", c.variation)}),
                          Stored({RunwayLine("K1", "8000", "A", c.trueHeading, "", "B", "", "")}), "T");
        ASSERT_EQ(lookup.RunwayCount, 1) << c.covers;
        // The two ones together pick the first runway's base end, the end that carries the heading
        // of the case.
        FindMagHeading(lookup, 1, 1);
        // In rows without a magnetic heading, `trueResult` is a filler and is not compared.
        if (c.magHeading != kNoMagHeading) {
            EXPECT_EQ(lookup.TrueHeading, c.trueResult) << c.covers;
        }
        EXPECT_EQ(lookup.MagHeading, c.magHeading) << c.covers;
    }
}

struct SlopeCase {
    const char* covers;
    std::string lengthFt;
    std::string baseElevation;
    std::string recipElevation;
    double baseSlope;
    double recipSlope;
};

// The slope is the rise to the other end in percent of the length: (7700 - 7820) / 8000 gives
// -1.5. A rise of 1 ft in 8000 is 0.0125, below 0.02, and becomes level. A rise of 10 ft is 0.125,
// which rounds upward to 0.13 and, with the sign turned, to -0.12.
TEST(AirportLookupTest, WorksOutTheSlopeOfEachEnd) {
    const SlopeCase cases[] = {
        {"downhill from the high end", "8000", "7820", "7700", -1.5, 1.5},
        {"below 0.02 becomes level", "8000", "7701", "7700", 0, 0},
        {"an exact half rounds upward at both ends", "8000", "7700", "7710", 0.13, -0.12},
        {"0.02 itself stays", "10000", "100", "102", 0.02, -0.02},
        {"zero length is level", "0", "100", "200", 0, 0},
        {"missing elevation is level", "8000", "", "200", 0, 0},
        {"over-long numbers give no infinity", "1e-320", "0", "1e300", 0, 0},
    };
    for (const SlopeCase& c : cases) {
        AirportLookup lookup;
        SearchStoredFiles(lookup, Stored({AirportLine("K1", "T", "Test", "0", "0")}),
                          Stored({RunwayLine("K1", c.lengthFt, "A", "", c.baseElevation, "B", "", c.recipElevation)}),
                          "T");
        // Both ends are asked for separately because rounding can make them differ by more than
        // the sign, as 0.13 and -0.12 do.
        EXPECT_DOUBLE_EQ(EndSlopeOf(lookup, 1, true), c.baseSlope) << c.covers;
        EXPECT_DOUBLE_EQ(EndSlopeOf(lookup, 1, false), c.recipSlope) << c.covers;
    }
}

}  // namespace
}  // namespace rv5
