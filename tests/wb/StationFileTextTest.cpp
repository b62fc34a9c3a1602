/*
 * Checks two text formats that store seat and baggage stations, one value per line, and how their
 * values reach a loading. The station file has 109 lines and the backup 72; position alone tells
 * what a line means, so a gained or lost line would shift everything after it. Most tests write a
 * configured set, sometimes damage the text, and read it back over different fallback values, so
 * that a field the reader left alone can be told from one it read. The last tests cover the rule
 * for station counts and the check for texts that can be stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ProgramState.h"
#include "wb/StationFileText.h"

namespace rv5 {
namespace {

// Splits at CR LF pairs only, so a lone line feed stays inside its line. The line end after the
// last line adds no empty entry, and empty text gives no lines at all; the exact line counts in
// the tests rely on both.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Joins the first count lines and ends each with CR LF, the last one included. A count beyond the
// end takes all there are, so a small count makes a file that was cut short.
std::string JoinLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
    return text;
}

// A configured aircraft: 3 seats and 2 baggage areas in use, every row filled.
StationFileValues Configured() {
    StationFileValues v;
    v.basicOperatingWeightText = "8000";
    v.basicOperatingArmText = "281.5";
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        // Only seats 1 to 3 have a weight (151, 152, 153), yet names and arms are filled for all
        // 24. This shows that rows beyond the count in use are written and read as well.
        v.seatWeightTexts[i] = i <= 3 ? std::to_string(150 + i) : "";
        v.seatNames[i] = "Seat " + std::to_string(i);
        v.seatArmTexts[i] = std::to_string(130 + i) + ".5";
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        // The unused baggage rows hold a zero here, where the unused seats hold an empty text, so
        // both forms pass through the file.
        v.baggageWeightTexts[i] = i <= 2 ? std::to_string(10 * i) : "0";
        v.baggageNames[i] = "Area " + std::to_string(i);
        v.baggageArmTexts[i] = std::to_string(350 + i);
    }
    v.rampFuelText = "3000";
    v.taxiFuelText = "100";
    v.fuelBurnedText = "";
    v.seatStations = 3;
    v.baggageStations = 2;
    return v;
}

// Every value different from Configured(), to see which ones a reading leaves alone.
StationFileValues Defaults() {
    StationFileValues v;
    v.basicOperatingWeightText = "default bow";
    v.basicOperatingArmText = "default arm";
    for (std::string& s : v.seatWeightTexts) s = "dw";
    for (std::string& s : v.seatNames) s = "dn";
    for (std::string& s : v.seatArmTexts) s = "da";
    for (std::string& s : v.baggageWeightTexts) s = "dw";
    for (std::string& s : v.baggageNames) s = "dn";
    for (std::string& s : v.baggageArmTexts) s = "da";
    v.rampFuelText = v.taxiFuelText = v.fuelBurnedText = "df";
    // 7 and 5 lie within the allowed ranges and differ from the 3 and 2 of Configured(), so a
    // count that was kept cannot be taken for one that was read or limited.
    v.seatStations = 7;
    v.baggageStations = 5;
    return v;
}

// Compares field by field, so a failure names the field. A member added to StationFileValues needs
// a line here, or the round trips will not notice when it is lost.
void ExpectSame(const StationFileValues& a, const StationFileValues& b) {
    EXPECT_EQ(a.basicOperatingWeightText, b.basicOperatingWeightText);
    EXPECT_EQ(a.basicOperatingArmText, b.basicOperatingArmText);
    EXPECT_EQ(a.seatWeightTexts, b.seatWeightTexts);
    EXPECT_EQ(a.seatNames, b.seatNames);
    EXPECT_EQ(a.seatArmTexts, b.seatArmTexts);
    EXPECT_EQ(a.baggageWeightTexts, b.baggageWeightTexts);
    EXPECT_EQ(a.baggageNames, b.baggageNames);
    EXPECT_EQ(a.baggageArmTexts, b.baggageArmTexts);
    EXPECT_EQ(a.rampFuelText, b.rampFuelText);
    EXPECT_EQ(a.taxiFuelText, b.taxiFuelText);
    EXPECT_EQ(a.fuelBurnedText, b.fuelBurnedText);
    EXPECT_EQ(a.seatStations, b.seatStations);
    EXPECT_EQ(a.baggageStations, b.baggageStations);
}

TEST(StationFileText, LayoutOfTheFile) {
    const std::string text = WriteStationFileText(Configured(), StationArmForm::Bare);
    const std::vector<std::string> lines = LinesOf(text);
    // The sum is 2 lines for the empty aircraft, 24 * 3 for seats, 10 * 3 for baggage, 3 for fuel
    // and 2 for counts. The test stops here if it fails, because the cases below index into the
    // lines.
    ASSERT_EQ(lines.size(), 109u);
    // LinesOf gives the same lines with or without a final line end, so that end needs its own
    // check.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    struct Case {
        const char* what;
        // Counted from 1, as in the file. The blocks start at 3, 27 and 51 for seat weights, names
        // and arms, and at 75, 85 and 95 for baggage.
        int line;
        const char* text;
    };
    const Case cases[] = {
        {"B.O.W. quoted", 1, "\"8000\""},
        {"its arm quoted", 2, "\"281.5\""},
        {"first seat weight", 3, "\"151\""},
        {"an empty seat box: two quotes", 6, "\"\""},
        {"last seat weight row, beyond the count", 26, "\"\""},
        {"first seat name", 27, "\"Seat 1\""},
        {"last seat name", 50, "\"Seat 24\""},
        {"first seat arm, bare", 51, "131.5"},
        {"last seat arm", 74, "154.5"},
        {"first baggage weight", 75, "\"10\""},
        {"first baggage name", 85, "\"Area 1\""},
        {"first baggage arm, bare", 95, "351"},
        {"last baggage arm", 104, "360"},
        {"fuel", 105, "\"3000\""},
        {"taxi fuel", 106, "\"100\""},
        {"an empty fuel-burned box", 107, "\"\""},
        {"seats in use, bare", 108, "3"},
        {"baggage areas in use, bare", 109, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines[c.line - 1], c.text);
    }
}

TEST(StationFileText, ConfigurationWindowQuotesTheArms) {
    const std::vector<std::string> lines = LinesOf(WriteStationFileText(Configured(), StationArmForm::Quoted));
    ASSERT_EQ(lines.size(), 109u);
    // Indexes count from 0: 50 is the first seat arm, 94 the first baggage arm and 107 the seat
    // count. The count stays bare even when the arms are quoted.
    EXPECT_EQ(lines[50], "\"131.5\"");
    EXPECT_EQ(lines[94], "\"351\"");
    EXPECT_EQ(lines[107], "3");
}

TEST(StationFileText, RoundTrip) {
    struct Case {
        const char* what;
        // Changes a fresh Configured() before it is written, so no case inherits the edits of
        // another.
        std::function<void(StationFileValues&)> change;
        StationArmForm armForm;
    };
    using V = StationFileValues;
    const Case cases[] = {
        {"as configured, arms bare", [](V&) {}, StationArmForm::Bare},
        {"as configured, arms quoted", [](V&) {}, StationArmForm::Quoted},
        {"a name holding a comma", [](V& v) { v.seatNames[2] = "Aft, left"; }, StationArmForm::Bare},
        {"a name holding double quotes", [](V& v) { v.seatNames[1] = "The \"jump\" seat"; }, StationArmForm::Bare},
        {"a name that is one double quote", [](V& v) { v.baggageNames[10] = "\""; }, StationArmForm::Bare},
        {"a box text with a quote", [](V& v) { v.rampFuelText = "30\"00"; }, StationArmForm::Bare},
        {"an arm box text with a quote, written bare", [](V& v) { v.seatArmTexts[4] = "1\"2"; }, StationArmForm::Bare},
        {"an arm box text with blanks around it", [](V& v) { v.seatArmTexts[5] = " 12 "; }, StationArmForm::Bare},
        {"an empty arm written bare", [](V& v) { v.baggageArmTexts[3] = ""; }, StationArmForm::Bare},
        {"names with blanks kept", [](V& v) { v.seatNames[3] = "  Co-pilot  "; }, StationArmForm::Bare},
        {"all the seats and areas in use",
         [](V& v) {
             // 24 and 10 are the highest counts the reader accepts, so they must come back without
             // being lowered.
             v.seatStations = 24;
             v.baggageStations = 10;
         },
         StationArmForm::Bare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationFileValues written = Configured();
        c.change(written);
        const std::string text = WriteStationFileText(written, c.armForm);
        // A quote or comma inside a value must not add or remove a line, whichever way the arms
        // are written.
        EXPECT_EQ(LinesOf(text).size(), 109u);
        // Reading over Defaults() makes a skipped field visible: it would come back as a text such
        // as "dn" instead of the written one.
        ExpectSame(ReadStationFileText(text, Defaults()), written);
    }
}

TEST(StationFileText, LineBreakInANameCannotShiftTheFields) {
    StationFileValues written = Configured();
    written.seatNames[5] = "Left\r\nside";
    written.baggageNames[1] = "Nose\nlocker";
    const std::string text = WriteStationFileText(written, StationArmForm::Bare);
    // This count would miss a lone line feed left in a name, since LinesOf does not split there.
    // The reading below would show it, because the reader does end lines at a line feed.
    EXPECT_EQ(LinesOf(text).size(), 109u);
    const StationFileValues read = ReadStationFileText(text, Defaults());
    // Each line break character becomes one blank, so CR LF leaves two and a single line feed
    // leaves one.
    EXPECT_EQ(read.seatNames[5], "Left  side");
    EXPECT_EQ(read.baggageNames[1], "Nose locker");
    // The two altered names are taken over from the reading, so the comparison that follows proves
    // that all other fields came back unshifted.
    written.seatNames[5] = read.seatNames[5];
    written.baggageNames[1] = read.baggageNames[1];
    ExpectSame(read, written);
}

TEST(StationFileText, DamagedFilesKeepWhatTheyCannotGive) {
    const std::vector<std::string> lines = LinesOf(WriteStationFileText(Configured(), StationArmForm::Bare));
    struct Case {
        const char* what;
        std::string text;
        std::function<void(StationFileValues&)> expected;  // applied to Defaults()
    };
    using V = StationFileValues;
    // Replaces one line, counted from 1, in a copy of the good file. The other 108 lines stay
    // intact, so any further difference comes from how the reader handles that one.
    auto withLine = [&](int line, const std::string& value) {
        std::vector<std::string> changed = lines;
        changed[line - 1] = value;
        return JoinLines(changed, changed.size());
    };
    const Case cases[] = {
        {"missing or empty file: nothing changes", "", [](V&) {}},
        {"only the first two lines", JoinLines(lines, 2),
         [](V& v) {
             // The other 107 lines are absent, so everything else keeps its fallback, including
             // the counts 7 and 5.
             v.basicOperatingWeightText = "8000";
             v.basicOperatingArmText = "281.5";
         }},
        {"cut after the seat names: arms, baggage, fuel and counts stay", JoinLines(lines, 50),
         [](V& v) {
             const V c = Configured();
             v.basicOperatingWeightText = c.basicOperatingWeightText;
             v.basicOperatingArmText = c.basicOperatingArmText;
             v.seatWeightTexts = c.seatWeightTexts;
             v.seatNames = c.seatNames;
         }},
        {"last line missing: the baggage count stays", JoinLines(lines, 108),
         [](V& v) {
             v = Configured();
             v.baggageStations = 5;
         }},
        {"letters for the seat count: it stays, the baggage count is read", withLine(108, "three"),
         [](V& v) {
             v = Configured();
             // An unreadable count falls back to 7 and is not forced into the range 1 to 24,
             // unlike the numeric counts in the next cases.
             v.seatStations = 7;
         }},
        {"seat count above 24 is held to 24", withLine(108, "30"),
         [](V& v) {
             v = Configured();
             v.seatStations = 24;
         }},
        {"seat count 0 is held to 1", withLine(108, "0"),
         [](V& v) {
             v = Configured();
             v.seatStations = 1;
         }},
        {"negative seat count is held to 1", withLine(108, "-4"),
         [](V& v) {
             v = Configured();
             v.seatStations = 1;
         }},
        {"baggage count above 10 is held to 10", withLine(109, "11"),
         [](V& v) {
             v = Configured();
             v.baggageStations = 10;
         }},
        {"a count of 2.5 rounds to the even 2", withLine(108, "2.5"),
         [](V& v) {
             v = Configured();
             // A half goes to the even neighbor: 2.5 gives 2, where rounding half up would give 3.
             // The 1.5 in the next case also gives 2, which rules out plain cutting off.
             v.seatStations = 2;
         }},
        {"a quoted count of 1.5 rounds to 2", withLine(109, "\"1.5\""),
         [](V& v) {
             v = Configured();
             v.baggageStations = 2;
         }},
        {"a quote left open runs to the end of its line", withLine(27, "\"Pilot"),
         [](V& v) {
             v = Configured();
             // The open quote must not swallow the following lines: seat 2 and everything after it
             // still read as configured.
             v.seatNames[1] = "Pilot";
         }},
        {"a quoted arm reads as the bare one", withLine(51, "\"131.5\""), [](V& v) { v = Configured(); }},
        {"line feeds alone end the lines too",
         [&] {
             std::string text;
             for (const std::string& line : lines) text += line + "\n";
             return text;
         }(),
         [](V& v) { v = Configured(); }},
        {"no line end after the last line", JoinLines(lines, 109).substr(0, JoinLines(lines, 109).size() - 2),
         [](V& v) { v = Configured(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationFileValues expected = Defaults();
        // Cases that lose only a little replace all of Defaults() with Configured() and then put
        // back the few values that differ.
        c.expected(expected);
        ExpectSame(ReadStationFileText(c.text, Defaults()), expected);
    }
}

TEST(StationFileText, ArmsAndCountsIntoTheLoading) {
    struct Case {
        const char* what;
        const char* armText;
        double armIn;
    };
    const Case cases[] = {
        {"a bare arm", "135.2", 135.2},
        {"a quoted arm reads the same: the reader took the quotes off", "135.2", 135.2},
        {"a negative arm", "-12", -12},
        {"an arm that is not a number keeps the arm the loading had", "12.5.1", 99},
        {"an empty arm keeps it too", "", 99},
        {"a file path is no arm", "/opt/rv5/WBconfig.txt", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationFileValues values = Configured();
        values.seatArmTexts[2] = c.armText;
        values.baggageArmTexts[2] = c.armText;
        WeightBalanceLoading loading;
        // 99 appears in none of the arm texts, so it shows that an arm was kept, which a zero from
        // a new loading could not show clearly.
        loading.SeatStations[2].Arm = 99;
        loading.BaggageStations[2].Arm = 99;
        WeightBalanceLoadingExtra extra;
        ApplyStationFileToLoading(values, loading, extra);
        // The text must be a number as a whole: "12.5.1" leaves 99 and is not read as 12.5.
        EXPECT_EQ(loading.SeatStations[2].Arm, c.armIn);
        EXPECT_EQ(loading.BaggageStations[2].Arm, c.armIn);
        // The neighboring rows are checked to show that a bad arm in row 2 neither stops the
        // transfer nor shifts it.
        EXPECT_EQ(loading.SeatStations[1].Arm, 131.5);
        EXPECT_EQ(loading.SeatStations[3].Name, "Seat 3");
        EXPECT_EQ(extra.SeatStations, 3);
        EXPECT_EQ(extra.BaggageStations, 2);
    }
}

TEST(StationFileText, LoadingArmsWrittenBareReadBackAlike) {
    WeightBalanceLoading loading;
    loading.SeatStations[1].Arm = 135.2;
    loading.BaggageStations[10].Arm = 362.25;
    WeightBalanceLoadingExtra extra;
    // 4 and 3 differ from both Configured() (3 and 2) and Defaults() (7 and 5), so they can only
    // have come from the loading by way of the file.
    extra.SeatStations = 4;
    extra.BaggageStations = 3;
    const StationFileValues values = StationFileArmsFromLoading(Configured(), loading, extra);
    const std::string text = WriteStationFileText(values, StationArmForm::Bare);
    // The arm is written in its short decimal form, and the comparison after reading back is
    // exact, so no digits may be lost on the way.
    EXPECT_EQ(LinesOf(text)[50], "135.2");
    WeightBalanceLoading readBack;
    WeightBalanceLoadingExtra readExtra;
    ApplyStationFileToLoading(ReadStationFileText(text, Defaults()), readBack, readExtra);
    EXPECT_EQ(readBack.SeatStations[1].Arm, 135.2);
    EXPECT_EQ(readBack.BaggageStations[10].Arm, 362.25);
    EXPECT_EQ(readExtra.SeatStations, 4);
    EXPECT_EQ(readExtra.BaggageStations, 3);
}

// The backup holds counts as box texts and has no station weights or fuel. That makes 4 + 24 * 2 +
// 10 * 2 = 72 lines.
StationBackupValues ConfiguredBackup() {
    StationBackupValues v;
    v.basicOperatingWeightText = "8000";
    v.basicOperatingArmText = "281";
    v.seatCountText = "4";
    v.baggageCountText = "2";
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        v.seatNames[i] = "Seat " + std::to_string(i);
        v.seatArmTexts[i] = std::to_string(130 + i);
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        v.baggageNames[i] = "Area " + std::to_string(i);
        v.baggageArmTexts[i] = std::to_string(350 + i);
    }
    return v;
}

void ExpectSame(const StationBackupValues& a, const StationBackupValues& b) {
    EXPECT_EQ(a.basicOperatingWeightText, b.basicOperatingWeightText);
    EXPECT_EQ(a.basicOperatingArmText, b.basicOperatingArmText);
    EXPECT_EQ(a.seatCountText, b.seatCountText);
    EXPECT_EQ(a.baggageCountText, b.baggageCountText);
    EXPECT_EQ(a.seatNames, b.seatNames);
    EXPECT_EQ(a.seatArmTexts, b.seatArmTexts);
    EXPECT_EQ(a.baggageNames, b.baggageNames);
    EXPECT_EQ(a.baggageArmTexts, b.baggageArmTexts);
}

TEST(StationBackupText, LayoutAndRoundTrip) {
    StationBackupValues written = ConfiguredBackup();
    written.seatNames[24] = "Last \"one\", aft";
    const std::string text = WriteStationBackupText(written);
    const std::vector<std::string> lines = LinesOf(text);
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[0], "\"8000\"");
    EXPECT_EQ(lines[2], "\"4\"");
    EXPECT_EQ(lines[3], "\"2\"");
    EXPECT_EQ(lines[4], "\"Seat 1\"");
    EXPECT_EQ(lines[28], "\"131\"");
    EXPECT_EQ(lines[52], "\"Area 1\"");
    EXPECT_EQ(lines[71], "\"360\"");
    // Unlike the station file, the backup puts quotes around its counts and arms too.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.front(), '"');
        EXPECT_EQ(line.back(), '"');
    }
    const StationBackupReading read = ReadStationBackupText(text, StationBackupValues{});
    EXPECT_TRUE(read.whole);
    ExpectSame(read.values, written);
}

TEST(StationBackupText, DamagedBackups) {
    const std::string text = WriteStationBackupText(ConfiguredBackup());
    const std::vector<std::string> lines = LinesOf(text);
    // Only the counts and baggage arms get marked fallbacks, as these are the values the cases
    // below expect to be kept; the remaining texts stay as constructed.
    StationBackupValues defaults;
    defaults.seatCountText = "9";
    defaults.baggageCountText = "9";
    for (std::string& s : defaults.baggageArmTexts) s = "da";
    struct Case {
        const char* what;
        std::string text;
        // Tells whether all 72 lines were there, not whether their values were good: a count that
        // was limited or unreadable still leaves it true.
        bool whole;
        std::function<void(StationBackupValues&)> expected;  // applied to defaults
    };
    using V = StationBackupValues;
    auto withLine = [&](int line, const std::string& value) {
        std::vector<std::string> changed = lines;
        changed[line - 1] = value;
        return JoinLines(changed, changed.size());
    };
    const Case cases[] = {
        {"no backup file", "", false, [](V&) {}},
        {"last line missing: what was read is kept, the rest stays", JoinLines(lines, 71), false,
         [](V& v) {
             const std::string last = v.baggageArmTexts[10];
             v = ConfiguredBackup();
             v.baggageArmTexts[10] = last;
         }},
        {"seat count above 24 is held to 24", withLine(3, "\"30\""), true,
         [](V& v) {
             v = ConfiguredBackup();
             v.seatCountText = "24";
         }},
        {"baggage count 0 is held to 1", withLine(4, "\"0\""), true,
         [](V& v) {
             v = ConfiguredBackup();
             v.baggageCountText = "1";
         }},
        {"a count that is not a number keeps the box's text", withLine(3, "\"many\""), true,
         [](V& v) {
             v = ConfiguredBackup();
             v.seatCountText = "9";
         }},
        {"more lines than 72 are not read", text + "\"extra\"\r\n", true, [](V& v) { v = ConfiguredBackup(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StationBackupValues expected = defaults;
        c.expected(expected);
        const StationBackupReading read = ReadStationBackupText(c.text, defaults);
        EXPECT_EQ(read.whole, c.whole);
        ExpectSame(read.values, expected);
    }
}

TEST(StationCounts, CountRuleOfTheConfigurationWindow) {
    struct Case {
        const char* what;
        const char* text;
        int maxCount;
        // The box text and the count can differ. A fraction within range stays as typed while the
        // count is rounded, so 1.5 remains in the box and counts as 2.
        const char* boxAfter;
        int count;
    };
    const Case cases[] = {
        {"seat count 30 becomes 24", "30", 24, "24", 24},
        {"seat count 0 becomes 1", "0", 24, "1", 1},
        {"seat count 0.4 becomes 1", "0.4", 24, "1", 1},
        {"an empty box becomes 1", "", 24, "1", 1},
        {"24.4 is above 24", "24.4", 24, "24", 24},
        {"1.5 stays in the box and counts 2", "1.5", 24, "1.5", 2},
        {"2.5 counts the even 2", "2.5", 24, "2.5", 2},
        {"baggage count 11 becomes 10", "11", 10, "10", 10},
        {"a lone point is treated as empty", ".", 24, "1", 1},
        {"two points are treated as empty", "1.2.3", 24, "1", 1},
        {"a count in range stays", "4", 24, "4", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule may rewrite the box it is given, so each case works on its own string. The
        // limit is applied before rounding: 24.4 would round to 24 anyway, but the box is still
        // changed to 24.
        std::string box = c.text;
        EXPECT_EQ(ApplyStationCountRule(box, c.maxCount), c.count);
        EXPECT_EQ(box, c.boxAfter);
    }
}

// A double quote, line feed or carriage return makes a text unfit, while a comma or an empty text
// is accepted. This check is stricter than the file format, which brings a quote inside a name
// back unchanged.
TEST(StationCounts, StorableTexts) {
    struct Case {
        const char* what;
        std::string_view text;
        bool storable;
    };
    const Case cases[] = {
        {"a plain name", "Pilot", true},      {"a comma", "Aft, left", true}, {"an empty name", "", true},
        {"a double quote", "7\" aft", false}, {"a line feed", "a\nb", false}, {"a carriage return", "a\rb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsStorableStationText(c.text), c.storable);
    }
}

}  // namespace
}  // namespace rv5
