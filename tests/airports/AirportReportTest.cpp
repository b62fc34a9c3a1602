/*
 * Checks the report text of an airport and the values handed over when a runway end is chosen. The
 * fuel and surface codes are tried on their own; the other tests search files held in memory,
 * build the report from the lookup, and compare the whole text or look for parts of it. After
 * that, the list of runway ends gives the choices, and a position in it, counted from 1, is the
 * number that DoThisRunway takes.
 */
#include <gtest/gtest.h>

#include "airports/AirportReport.h"
#include "tests/airports/AirportTestData.h"

namespace rv5 {
namespace {

using testing::AirportLine;
using testing::RunwayLine;
using testing::Stored;

struct CodeCase {
    const char* covers;
    std::string field;
    std::string text;
};

// A code that has been found must not count again for a shorter one inside it: "100LL" does not
// add "100", and neither "A1+" nor "MOGAS" adds "Jet A". The texts come out in the order of the
// table, so "80 100" gives "100, 80".
TEST(AirportReportTest, TurnsFuelCodesIntoText) {
    const CodeCase cases[] = {
        {"100LL and A", "100LLA", "100LL, Jet A"},
        {"A1+ alone", "A1+", "Jet A1+"},
        {"the table's order, not the field's", "80 100", "100, 80"},
        {"characters of no code ignored", "--", ""},
        {"empty field", "", ""},
        {"MOGAS before the A it holds", "MOGAS", "MOGAS"},
    };
    for (const CodeCase& c : cases) EXPECT_EQ(ReadFuel(c.field), c.text) << c.covers;
}

// Surfaces are joined with a comma, and one condition follows in brackets with a space after it.
// That space is part of the result and is missing when there is no condition, as with "CONC".
TEST(AirportReportTest, TurnsSurfaceCodesIntoText) {
    const CodeCase cases[] = {
        {"surface then condition", "ASPH-G", "ASPHALT(Good) "},
        {"surface alone", "CONC", "CONCRETE"},
        {"two surfaces", "CONC-ASPH-F", "CONCRETE, ASPHALT(Fair) "},
        {"unknown surface shows only its condition", "GRVL-P", "(Poor) "},
        {"a later condition code replaces an earlier one", "TURF-E-L", "TURF(Failed) "},
        {"empty field", "", ""},
    };
    for (const CodeCase& c : cases) EXPECT_EQ(FindRWYsurface(c.field), c.text) << c.covers;
}

// Makes a file of one airport and its runways and searches it. It does not check that the airport
// was found; a failed search shows up in the caller's report.
AirportLookup Search(const std::string& airportLine, std::initializer_list<std::string> runwayLines,
                     const std::string& id) {
    AirportLookup lookup;
    SearchStoredFiles(lookup, Stored({airportLine}), Stored(runwayLines), id);
    return lookup;
}

TEST(AirportReportTest, ReportsAnAirportWithOneRunway) {
    AirportLookup lookup = Search(AirportLine("K1", "ASE", "Aspen-Pitkin", "7820", "9E", "Y"),
                                  {RunwayLine("K1", "8006", "15", "160", "7680", "33", "340", "7820")}, "ASE");
    const AirportReport report = BuildAirportReport(lookup);
    // The worked-out values are the headings and slopes. Variation 9E gives 160 - 9 = 151 and 340
    // - 9 = 331; the rise from 7680 to 7820 over 8006 ft is 1.7487 percent, shown as 1.75 up from
    // end 15 and down from end 33. The other values come from the stored lines, including the
    // pattern altitude of 8820.
    const std::string expected =
        " Airport Location:  (ASE)     Aspen-Pitkin\r\n"
        " Effective Date:    2026-01\r\n"
        " City, State:       Aspen, CO\r\n\r\n"
        " Airp. Elevation:   7820 ft\r\n"
        " Mag. Variation:    9E (2025)\r\n"
        " Airp. Latitude, (Lat. sec.):    39-13-23.5N,  (141203.5N)\r\n"
        " Airp. Longitude, (Long. sec.):  106-52-08.4W, (384728.4W)\r\n"
        " Traffic Pattern Altitude:       8820 ft\r\n"
        "\r\n --1 Runway-- \r\n"
        "\r\n"
        " Fuel Available:    100LL, Jet A\r\n"
        " Bottled Oxygen Type: \r\n"
        " Bulk Oxygen Type:    \r\n\r\n"
        " NOTAM Service:     Yes\r\n"
        " NOTAM Facility ID: DEN\r\n"
        " UNICOM Frequency:  122.95\r\n"
        " CTAF Frequency:    122.8\r\n" +
        std::string(70, '-') + "\r\n" + "Runway " + std::string(12, '\xBB') + " 15/33 " + std::string(12, '\xAB') +
        "\r\n"
        "       Length: 8006\r\n"
        "       Width:  100\r\n"
        "    Surface  Type(Condition): ASPHALT(Good) \r\n\r\n"
        "     Runway 15\r\n"
        "        Magn./True Heading:  151 / 160\r\n"
        "        Runway Slope: 1.75 % (Up)\r\n"
        "            TORA:  8006\r\n"
        "            TODA:  8006\r\n"
        "            ASDA:  8006\r\n\r\n"
        "     Runway 33\r\n"
        "        Magn./True Heading:  331 / 340\r\n"
        "        Runway Slope: -1.75 % (Down)\r\n";
    EXPECT_EQ(report.text, expected);
    // The mark covers the identifier inside the text. It starts right after the opening bracket,
    // at position 21 counted from 0.
    EXPECT_EQ(report.text.substr(report.markStart, report.markLength), "ASE");
    EXPECT_EQ(report.markStart, std::string(" Airport Location:  (").size());
}

// `contains` must appear in the report and `lacks` must not; an empty `lacks` means that there is
// nothing to rule out.
struct ReportLineCase {
    const char* covers;
    std::string airportLine;
    std::vector<std::string> runwayLines;
    std::string contains;
    std::string lacks;
};

TEST(AirportReportTest, ShowsLinesByTheirConditions) {
    std::string noPattern = AirportLine("K1", "T", "Test", "10", "0");
    // Both commas stay, so the field becomes empty but the later ones keep their numbers. If
    // AirportLine stopped writing this value, find would give npos and replace would throw, which
    // fails the test.
    noPattern.replace(noPattern.find(",8820,"), 6, ",,");
    std::string unicom3 = AirportLine("K1", "T", "Test", "10", "0");
    unicom3.replace(unicom3.find("122.95"), 6, "123");
    const std::string plain = AirportLine("K1", "T", "Test", "10", "0");
    const ReportLineCase cases[] = {
        {"two runways take the plural count line",
         plain,
         {RunwayLine("K1", "1", "A", "", "", "B", "", ""), RunwayLine("K1", "1", "C", "", "", "D", "", "")},
         "\r\n   --2 Runways-- \r\n",
         " No Runway"},
        {"no runways", plain, {}, " No Runway Information\r\n", "Runway \xBB"},
        {"a three-character UNICOM gets .00", unicom3, {}, " UNICOM Frequency:  123.00\r\n", ""},
        {"empty pattern altitude leaves its line out", noPattern, {}, " Airp. Longitude", "Traffic Pattern"},
        {"no NOTAM service leaves its line out", plain, {}, " Fuel Available", "NOTAM"},
        {"an end without true heading has no heading line",
         plain,
         {RunwayLine("K1", "8000", "09", "", "", "27", "270", "")},
         "     Runway 09\r\n        Runway Slope: \r\n",
         "Magn./True Heading:  -"},
        {"level runway shows the slope label alone",
         plain,
         {RunwayLine("K1", "8000", "09", "90", "100", "27", "270", "100")},
         "        Runway Slope: \r\n            TORA",
         "%"},
    };
    for (const ReportLineCase& c : cases) {
        AirportLookup lookup;
        std::string runways;
        // Lines are stored one by one and joined, since their number varies by case; a case
        // without lines searches an empty runway file.
        for (const std::string& line : c.runwayLines) runways += Stored({line});
        SearchStoredFiles(lookup, Stored({c.airportLine}), runways, "T");
        const std::string text = BuildAirportReport(lookup).text;
        EXPECT_NE(text.find(c.contains), std::string::npos) << c.covers << "\n" << text;
        // An empty text is found at position 0 of any string, so without this condition the check
        // would fail for rows that rule nothing out.
        if (!c.lacks.empty()) {
            EXPECT_EQ(text.find(c.lacks), std::string::npos) << c.covers << "\n" << text;
        }
    }
}

TEST(AirportReportTest, SaysWhenTheAirportIsNotThere) {
    AirportLookup lookup;
    SearchStoredFiles(lookup, Stored({AirportLine("K1", "ASE", "Aspen", "1", "0")}), "", "XYZ");
    const AirportReport report = BuildAirportReport(lookup);
    EXPECT_EQ(report.text, "Database does not contain this item!");
    // No identifier is shown, so there is nothing to mark, and the list of ends is empty as well.
    EXPECT_EQ(report.markLength, 0u);
    EXPECT_TRUE(RunwayEndItems(lookup).empty());
}

TEST(AirportReportTest, HandsTheChosenEndToThePanel) {
    AirportLookup lookup = Search(AirportLine("K1", "ASE", "Aspen", "7820", "10E"),
                                  {RunwayLine("K1", "8000", "13", "130", "7820", "31", "310", "7700"),
                                   RunwayLine("K1", "6000", "18", "", "100", "36", "5", "100")},
                                  "ASE");
    BuildAirportReport(lookup);
    // A runway gives two neighbouring entries, base end first, so ends 1 and 2 belong to the first
    // runway and 3 and 4 to the second.
    EXPECT_EQ(RunwayEndItems(lookup), (std::vector<std::string>{"13", "31", "18", "36"}));
    struct PickCase {
        const char* covers;
        int end;
        std::string row2, row3, row6;
    };
    // With variation 10E, end 1 gets 130 - 10 = 120 and end 4 gets 5 - 10 = -5, turned into 355.
    // End 3 has no true heading and hands over 10000 instead. The first runway falls 120 ft in
    // 8000, so its slopes are -1.5 and 1.5; the second is level, which gives "0".
    const PickCase cases[] = {
        {"base end of the first runway", 1, "120", "8000", "-1.5"},
        {"reciprocal end of the first runway", 2, "300", "8000", "1.5"},
        {"base end without true heading hands over 10000", 3, "10000", "6000", "0"},
        {"reciprocal end of the second runway, across north", 4, "355", "6000", "0"},
    };
    for (const PickCase& c : cases) {
        const auto pick = DoThisRunway(lookup, c.end);
        ASSERT_TRUE(pick.has_value()) << c.covers;
        // This is the airport's elevation, not that of the chosen end: the second runway's ends
        // lie at 100 ft and still hand over 7820.
        EXPECT_EQ(pick->row1, "7820") << c.covers;
        EXPECT_EQ(pick->row2, c.row2) << c.covers;
        EXPECT_EQ(pick->row3, c.row3) << c.covers;
        EXPECT_EQ(pick->row6, c.row6) << c.covers;
        EXPECT_EQ(pick->airportInfo, "ASE - Aspen") << c.covers;
    }
    // The numbers just outside 1 to 4 give no result.
    EXPECT_FALSE(DoThisRunway(lookup, 0).has_value());
    EXPECT_FALSE(DoThisRunway(lookup, 5).has_value());
}

}  // namespace
}  // namespace rv5
