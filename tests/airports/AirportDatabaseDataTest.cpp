// The airport database we ship (data/airports, built by tools/airportdb from the
// OurAirports data): it must parse, and a handful of airports must carry what the source
// says about them.

#include <gtest/gtest.h>

#include "airports/AirportLookup.h"
#include "airports/AirportReport.h"
#include "airports/DatabaseUpdate.h"
#include "files/WholeFile.h"

namespace rv5 {
namespace {

// The folder comes from a macro that the build must define, so the tests read the data files in
// the source tree itself.
const std::filesystem::path kDataFolder = std::filesystem::path(RV5_SOURCE_DIR) / "data" / "airports";

TEST(AirportDatabaseDataTest, ShippedFilesAreADatabaseOfOurForm) {
    const auto airports = ReadFileWhole(kDataFolder / kAirportFileName);
    const auto runways = ReadFileWhole(kDataFolder / kRunwayFileName);
    // Stops the test here if a file could not be read, because both results are dereferenced
    // below.
    ASSERT_TRUE(airports && runways);
    EXPECT_TRUE(IsDatabaseFile(*airports, DataFileKind::Airport));
    EXPECT_TRUE(IsDatabaseFile(*runways, DataFileKind::Runway));
    // The limit is for the two files together: 15 * 1024 * 1024 = 15,728,640 bytes.
    EXPECT_LT(airports->size() + runways->size(), 15u * 1024 * 1024);
    const auto edition = ReadInstalledEdition(kDataFolder);
    ASSERT_TRUE(edition.has_value());
    EXPECT_TRUE(EditionNumberText(*edition).has_value()) << *edition;
}

// Numbers are held as text because the lookup's fields are compared character by character:
// "180.5" would not match "180.50". `runway` is the position in the airport's runway list, counted
// from 1.
struct ShippedAirportCase {
    const char* covers;
    const char* id;
    const char* elevationFt;
    int runwayCount;
    int runway;
    const char* lengthFt;
    const char* baseEnd;
    const char* baseTrueHeading;
    const char* reciprocalEnd;
    const char* reciprocalTrueHeading;
};

TEST(AirportDatabaseDataTest, AirportsCarryTheSourceValues) {
    const ShippedAirportCase cases[] = {
        {"high-altitude airport, one runway", "KASE", "7820", 1, 1, "8006", "15", "160", "33", "340"},
        {"six runways, a heading across north", "KDEN", "5431", 6, 3, "16000", "16R", "180.5", "34L", "0.5"},
        {"airport outside the United States", "EGLL", "83", 2, 2, "12799", "09L", "89.6", "27R", "269.6"},
        {"three runways in Europe", "LSZH", "1417", 3, 2, "10827", "14", "137.2", "32", "317.2"},
    };
    for (const ShippedAirportCase& c : cases) {
        AirportLookup lookup;
        FirstSearch(lookup, kDataFolder, c.id);
        ASSERT_EQ(lookup.AirportNotFound, 0) << c.covers;
        EXPECT_EQ(lookup.AirportField(13), c.elevationFt) << c.covers;
        // Checked before the runway's fields are read, since the row's position relies on the list
        // being complete, such as the third of six at KDEN. New source data that adds a runway or
        // changes the order therefore needs the row changed too.
        ASSERT_EQ(lookup.RunwayCount, c.runwayCount) << c.covers;
        EXPECT_EQ(lookup.RunwayField(c.runway, 2), c.lengthFt) << c.covers;
        EXPECT_EQ(lookup.RunwayField(c.runway, 5), c.baseEnd) << c.covers;
        EXPECT_EQ(lookup.RunwayField(c.runway, 6), c.baseTrueHeading) << c.covers;
        EXPECT_EQ(lookup.RunwayField(c.runway, 12), c.reciprocalEnd) << c.covers;
        EXPECT_EQ(lookup.RunwayField(c.runway, 13), c.reciprocalTrueHeading) << c.covers;
        // Asks only for a variation that can be read; the value itself drifts over the years, so
        // it is not fixed in the table.
        EXPECT_TRUE(ReadMagVariation(lookup.AirportField(14)).has_value()) << c.covers;
    }
}

TEST(AirportDatabaseDataTest, AspenVariationIsEastAndGivesTheMagneticHeading) {
    // The World Magnetic Model puts Aspen's variation near 8 degrees east in 2026.
    AirportLookup lookup;
    FirstSearch(lookup, kDataFolder, "KASE");
    EXPECT_EQ(lookup.AirportField(14), "8E");
    BuildAirportReport(lookup);
    const auto pick = DoThisRunway(lookup, 1);
    ASSERT_TRUE(pick.has_value());
    // East variation is taken off the true heading: 160 - 8 = 152. End 1 is the base end, 15, and
    // its positive slope means that the runway climbs towards 33. New variation data changes this
    // number along with the "8E" above.
    EXPECT_EQ(pick->row2, "152");
    EXPECT_EQ(pick->row6, "1.75");
}

}  // namespace
}  // namespace rv5
