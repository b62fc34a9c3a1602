/*
 * Checks the line printer that lays items out in zones, and the weight and balance sheet built in
 * that layout. The sheet has two forms: the one for the file carries the date, crew lines and
 * fuel, the one for the printer leaves them out. Both take their figures from the results in the
 * program state and the seat, baggage and fuel entries from the sheet input. The last test writes
 * the file form to disk and compares it byte for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "reports/PrintLine.h"
#include "reports/PrintedReport.h"
#include "reports/WeightBalanceSheet.h"

namespace rv5 {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct PrintLineRow {
    const char* covers;
    std::vector<PrintItem> items;
    std::string expected;
};

// Items start at columns 0, 14, 28 and so on. After an item the next one moves to the following
// zone start, so "a" is followed by 13 spaces, but an item of exactly 14 characters has used up
// its zone and sends the next to 28.
TEST(PrintLine, ZonesAndNumbers) {
    const PrintLineRow rows[] = {
        {"one string", {std::string("Ramp")}, "Ramp\r\n"},
        {"a short item moves to column 14", {std::string("a"), std::string("b")}, "a" + std::string(13, ' ') + "b\r\n"},
        {"an item of exactly 14 moves on to 28",
         {std::string("(Fwd. CG Lim.)"), std::string("x")},
         "(Fwd. CG Lim.)" + std::string(14, ' ') + "x\r\n"},
        {"an empty item skips a zone",
         {std::string("a"), std::string(), std::string("b")},
         "a" + std::string(27, ' ') + "b\r\n"},
        {"positive number: leading and trailing space", {12346.0}, " 12346 \r\n"},
        {"negative number: minus, trailing space", {-1.5}, "-1.5 \r\n"},
        {"zero", {0.0}, " 0 \r\n"},
        {"columns restart after a line break inside an item",
         {std::string("long line\r\nab"), std::string("c")},
         "long line\r\nab" + std::string(12, ' ') + "c\r\n"},
        {"characters, not bytes, count",
         {std::string("\u00BA"), std::string("c")},
         "\u00BA" + std::string(13, ' ') + "c\r\n"},
    };
    for (const PrintLineRow& row : rows) EXPECT_EQ(PrintLine(row.items), row.expected) << row.covers;
}

ProgramState LoadedState() {
    ProgramState state;
    WeightBalanceResults& r = state.wbResults;
    // The values lie just on either side of a rounding step: 12345.5 shows as 12346 and 12345.49
    // as 12345, 297.25 as 297.3 and 297.24 as 297.2. The limits 290.04 and 302.95 lose their
    // decimals and show as 290 and 303.
    r.RampWeight = 12345.5;
    r.TakeoffWeight = 12345.49;
    r.LandingWeight = 11000.2;
    r.ZeroFuelWeight = 9000;
    r.RampCg = 297.25;
    r.TakeoffCg = 297.24;
    r.LandingCg = 296;
    r.ZeroFuelCg = 295.5;
    r.RampForwardLimit = r.TakeoffForwardLimit = r.LandingForwardLimit = r.ZeroFuelForwardLimit = 290.04;
    r.RampAftLimit = r.TakeoffAftLimit = r.LandingAftLimit = r.ZeroFuelAftLimit = 302.95;
    r.SummaryText = "Total load 1200 lb";
    return state;
}

WeightBalanceSheetInput FiveSeats() {
    WeightBalanceSheetInput sheet;
    // The third and fourth captions are 13 and 14 characters long, one below and one at the zone
    // width. Both must still have their weight at column 28.
    const char* captions[] = {"Pilot", "Copilot", "Seat 3 (13 ch", "Seat 4 14 char", "Seat 5"};
    for (const char* caption : captions) sheet.seats.push_back({caption, "170"});
    sheet.baggage = {{"Nose", "20"}, {"Aft", "50"}, {"Tail", "10"}, {"Ski", "5"}};
    sheet.fuel = {"Ramp Fuel", "2000"};
    sheet.taxiFuel = {"Taxi Fuel", "100"};
    sheet.dateText = "12/17/26";
    return sheet;
}

TEST(WeightBalanceSheet, TableRoundsForDisplayOnly) {
    ProgramState state = LoadedState();
    // A copy taken before either form is built, so that rounding written back into the state would
    // show up below.
    const WeightBalanceResults before = state.wbResults;
    const std::string file = WeightBalanceSheetForFile(state, FiveSeats());
    const std::string printed = *PrintedReportText(state, "WB", FiveSeats());
    for (const std::string& text : {file, printed}) {
        // Weight at column 14, centre of gravity at 28, forward limit at 42, aft limit at 70.
        EXPECT_TRUE(Contains(text, "Ramp           12346         297.3         290                         303 \r\n"))
            << text;
        EXPECT_TRUE(Contains(text, "Takeoff        12345         297.2 ")) << text;
        EXPECT_TRUE(Contains(text, "Zero-Fuel      9000          295.5 ")) << text;
    }
    EXPECT_EQ(state.wbResults.RampWeight, before.RampWeight) << "printing never changes the results";
    EXPECT_EQ(state.wbResults.TakeoffWeight, before.TakeoffWeight);
    EXPECT_EQ(state.wbResults.RampCg, 297.25);
}

TEST(WeightBalanceSheet, FileFormLines) {
    ProgramState state = LoadedState();
    WeightBalanceSheetInput sheet = FiveSeats();
    sheet.warningVisible = true;
    const std::string text = WeightBalanceSheetForFile(state, sheet);
    const std::string start =
        "Weight and Balance, For  N105RV   RV-5 N105RV, Version 1.0.4\r\n"
        "Date: 12/17/26\r\n\r\nRoute: \r\n\r\nLeg #: \r\n\r\nPIC: \r\n\r\nSIC: \r\n\r\n"
        "Signature: \r\n          ______________________________\r\n \r\n\r\n"
        "- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -\r\n\r\n"
        " " +
        std::string(13, ' ') + "(Weight)      (C.G.)     (Fwd. CG Lim.)            (Aft CG Lim.)\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    const std::string hyphens(35, '-');
    EXPECT_TRUE(Contains(text, " \r\n" + hyphens + "\r\nTotal load 1200 lb\r\n \r\n" + hyphens +
                                   "\r\nSeat Stations and Baggage Stations (lbs):\r\n    \r\n"));
    // Each weight starts at column 28, as with "Pilot" and its 23 spaces. The line of 12 spaces
    // after the second seat separates the rows of seats.
    const std::string seats = "Pilot" + std::string(23, ' ') + "170\r\nCopilot" + std::string(21, ' ') + "170\r\n" +
                              std::string(12, ' ') + "\r\nSeat 3 (13 ch" + std::string(15, ' ') + "170\r\n" +
                              "Seat 4 14 char" + std::string(14, ' ') + "170\r\nSeat 5" + std::string(22, ' ') +
                              "170\r\n" + hyphens + "\r\n";
    EXPECT_TRUE(Contains(text, seats)) << text;
    // Baggage weights stand at column 28 like the seats, but fuel stands one zone earlier: "Ramp
    // Fuel" is 9 characters, so 5 spaces bring its number to column 14.
    const std::string end = "Tail" + std::string(24, ' ') + "10\r\n" + std::string(12, ' ') + "\r\nSki" +
                            std::string(25, ' ') + "5\r\n    \r\nRamp Fuel     2000\r\nTaxi Fuel     100\r\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST(WeightBalanceSheet, PrinterFormLines) {
    ProgramState state = LoadedState();
    WeightBalanceSheetInput sheet = FiveSeats();
    sheet.seats.clear();
    const std::string text = *PrintedReportText(state, "WB", sheet);
    // The column headings are spaced differently from those of the file form, so the two cannot
    // share one expected text.
    const std::string start =
        "  \r\n  \r\n  \r\nWeight and Balance, For  N105RV   RV-5 N105RV, Version 1.0.4\r\n \r\n" + std::string(" ") +
        std::string(13, ' ') + "(Weight)      (C.G.)        (Fwd. CG Lim.)              (Aft CG Lim.)\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start) << "no warning line while the warning is hidden";
    const std::string hyphens(35, '-');
    EXPECT_TRUE(Contains(text, "Total load 1200 lb\r\n \r\n" + hyphens + "\r\n \r\n" + hyphens + "\r\n"));
    EXPECT_TRUE(Contains(text, "(lbs):\r\n    \r\n" + hyphens + "\r\nNose")) << "no seats: hyphens follow directly";
    EXPECT_FALSE(Contains(text, "Date:"));
    EXPECT_FALSE(Contains(text, "Ramp Fuel"));
}

TEST(WeightBalanceSheet, SeparatorsAfterSeats2_7_12_17) {
    ProgramState state = LoadedState();
    WeightBalanceSheetInput sheet;
    // Eighteen seats, so that the seventeenth is not the last and its separator stands between two
    // seats.
    for (int i = 1; i <= 18; ++i) sheet.seats.push_back({"S" + std::to_string(i), "1"});
    const std::string text = WeightBalanceSheetForFile(state, sheet);
    const std::string blank = std::string(12, ' ') + "\r\n";
    for (int after : {2, 7, 12, 17}) {
        // Captions from S10 on are one character longer, so they take 25 spaces instead of 26 to
        // reach column 28.
        EXPECT_TRUE(
            Contains(text, "S" + std::to_string(after) + std::string(after < 10 ? 26 : 25, ' ') + "1\r\n" + blank))
            << after;
    }
    EXPECT_FALSE(Contains(text, "S3" + std::string(26, ' ') + "1\r\n" + blank));
}

TEST(WeightBalanceSheet, WritesTempoTextOrSaysItCannot) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "rv5_sheet_test";
    // Clears what an interrupted earlier run may have left behind, so the file read below was
    // written by this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ProgramState state = LoadedState();
    state.appState.ProgramFolder = folder.string();
    ASSERT_TRUE(WriteWeightBalanceSheet(state, FiveSeats()));
    // Binary mode keeps the carriage returns on every platform; the comparison needs them.
    std::ifstream in(folder / "TempoText.txt", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), WeightBalanceSheetForFile(state, FiveSeats()));

    // The parent folder does not exist either, so the file cannot be opened and the function must
    // return false.
    state.appState.ProgramFolder = (folder / "missing" / "folder").string();
    EXPECT_FALSE(WriteWeightBalanceSheet(state, FiveSeats()));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace rv5
