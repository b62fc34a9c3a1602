/*
 * Checks that the settings text and the settings file carry a SettingsRecord out and back, and
 * that damage costs no more than the values it touches. The usual path is to fill a record with
 * EveryValueChanged, turn it into text with WriteSettingsText, alter the text or its line ends,
 * and read it over a record of defaults with ReadSettingsText or LoadSettingsFile. Whole records
 * are compared by writing them again, so one string comparison covers every stored line. The
 * fixture gives a test its own folder on disk, while the display-line test at the end works on
 * text alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/SettingsFile.h"

namespace rv5 {
namespace {

// Splits text at CR LF and drops the pairs. Every line must end in CR LF, the last one too,
// because each step jumps two characters past the pair it has just found. WriteSettingsText output
// fits this; text with other line ends does not.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A record in which every value differs from the start-up default.
SettingsRecord EveryValueChanged() {
    SettingsRecord s;
    s.mainMode = "Landing";
    s.showAgreementAtStart = false;
    s.mainFormTop = 1935;
    s.mainFormLeft = -120;
    s.nightView = true;
    s.fontScheme = 12;
    s.orientation = 0;
    // Panels and rows count from 1 here, so element 0 of these arrays is not filled.
    for (int p = 1; p <= kPanelCount; ++p) {
        s.panelBackColor[p] = 0x00102030L + p;
        // Gives 0x80000012 for panel 1 and 0x80000014 for panel 3. With the top bit set, the value
        // lies beyond the signed 32-bit range, so a reader that narrows it would show up in the
        // comparison.
        s.panelForeColor[p] = 0x80000000L + 17 + p;  // a system colour
    }
    s.activePanel = 3;
    for (int p = 1; p <= kPanelCount; ++p) {
        TakeoffPanelSettings& t = s.takeoff[p];
        // The number is unique to its panel and row: panel 1 row 1 is T101, panel 3 row 15 is
        // T315. The landing rows use the same scheme with an L, so a row read into the wrong
        // panel, place or form is told apart by its text.
        for (int row = 1; row <= kStoredRowCount; ++row) t.rows[row] = "T" + std::to_string(p * 100 + row);
        t.flaps15 = true;
        t.antiIceOn = true;
        t.sidChecked = true;
        t.obstacleChecked = true;
        t.useWeight = false;
        t.runwayCondition = 3 + p;
        t.antiskidIndex = 1;
        t.attenuatorIndex = 1;
        t.depthText = "0." + std::to_string(p);
        // Panel 2 sets option 1 and the other panels set option 2, so options read into the wrong
        // panel do not go unnoticed.
        t.contaminationOptions[p == 2 ? 1 : 2] = true;
        // The quotation marks inside the text are deliberate. The file puts one more pair around
        // it without doubling the inner ones, so the reader must strip the outer pair alone.
        t.airportText = "KAAA Takeoff \"" + std::to_string(p) + "\"";
        LandingPanelSettings& l = s.landing[p];
        for (int row = 1; row <= kStoredRowCount; ++row) l.rows[row] = "L" + std::to_string(p * 100 + row);
        l.antiIceOn = true;
        l.runwayCondition = p;
        l.antiskidIndex = 1;
        l.depthText = "1." + std::to_string(p);
        l.airportText = "KBBB Landing " + std::to_string(p);
    }
    s.accountUnusedRunway = 1;
    s.landingConfigCode = "AM";
    s.approachSpeedChoice = 2;
    s.minFormWidth = 9000;
    s.minFormHeight = 8100;
    s.seatStations = 7;
    s.baggageStations = 3;
    s.lastAirportId = "LDZA";
    return s;
}

// Gives a test an empty folder of its own and removes it afterwards. WriteFile and ReadFile go to
// the settings file directly, past the code under test, so a test can plant damaged bytes and see
// exactly what was saved.
class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test name together keep test programs that run at the same
        // time out of each other's folders.
        folder_ =
            std::filesystem::temp_directory_path() / ("rv5-settings-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run skips TearDown, and process numbers come round again, so a leftover folder
        // of the same name is cleared first.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void WriteFile(const std::string& text) {
        // Binary mode keeps the stream from translating line ends, which the tests below choose
        // byte by byte.
        std::ofstream out(folder_ / kSettingsFileName, std::ios::binary);
        out << text;
    }
    std::string ReadFile() {
        std::ifstream in(folder_ / kSettingsFileName, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

TEST_F(SettingsFileTest, RoundTripRestoresEveryValue) {
    const SettingsRecord written = EveryValueChanged();
    ASSERT_TRUE(SaveSettingsFile(folder_, written));
    // Reading starts from plain defaults, and the written record differs from them in every value.
    // A line that failed to read would therefore keep a default and break the comparison that
    // follows.
    const SettingsRecord read = LoadSettingsFile(folder_, SettingsRecord{});
    // Writing what was read gives the same file, so every line came back.
    EXPECT_EQ(WriteSettingsText(read), ReadFile());
    EXPECT_EQ(read.takeoff[2].airportText, "KAAA Takeoff \"2\"");
    EXPECT_EQ(read.panelForeColor[1], 0x80000000L + 18);
    EXPECT_EQ(read.mainFormLeft, -120);
    EXPECT_TRUE(read.takeoff[2].contaminationOptions[1]);
    // The fixture record sets option 1 alone for panel 2, so option 2 has to come back false.
    EXPECT_FALSE(read.takeoff[2].contaminationOptions[2]);
    // Nothing but the settings file is left in the folder (no temporary file).
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename(), kSettingsFileName);
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(SettingsFileTest, LinesStandAtTheirFixedNumbers) {
    const std::vector<std::string> lines = Lines(WriteSettingsText(EveryValueChanged()));
    ASSERT_EQ(static_cast<int>(lines.size()), kSettingsLineCount);
    const struct {
        int line;
        std::string text;
        const char* covers;
    } expected[] = {
        {5, "#TRUE#", "night view as a Boolean"},
        {6, "12", "font scheme"},
        {7, "0", "orientation"},
        {8, std::to_string(0x00102031L), "panel 1 back colour before its fore colour"},
        {9, std::to_string(0x80000012L), "panel 1 fore colour"},
        {13, std::to_string(0x80000014L), "panel 3 fore colour last"},
        {15, "\"-Pista-\"", "first marker"},
        {16, "\"T101\"", "takeoff panel 1 row 1"},
        {60, "\"T315\"", "takeoff panel 3 row 15"},
        {61, "\"-ASKT-\"", "antiskid marker"},
        {65, "\"-ATTNT-\"", "attenuator marker"},
        {69, "1", "account for unused runway"},
        {70, "\"-ABCDEFG-\"", "takeoff options marker"},
        {98, "\"-Land Pista-\"", "landing rows marker"},
        {99, "\"L101\"", "landing panel 1 row 1"},
        {144, "\"-Land ASKL-\"", "landing antiskid marker"},
        {148, "\"-LD Tabla-\"", "landing options marker"},
        {162, "7", "seat stations"},
        {163, "3", "baggage stations"},
        {164, "\"KAAA Takeoff \"1\"\"", "first airport box"},
        {169, "\"KBBB Landing 3\"", "last airport box"},
        {170, "\"LDZA\"", "last airport identifier last"},
    };
    for (const auto& row : expected) {
        EXPECT_EQ(lines[static_cast<std::size_t>(row.line - 1)], row.text) << row.covers;
    }
}

TEST_F(SettingsFileTest, DamagedFilesReadWhatTheyCan) {
    const SettingsRecord defaults;
    const std::vector<std::string> good = Lines(WriteSettingsText(EveryValueChanged()));
    // Puts the first `count` lines together with LF ends, or all of them if there are fewer. The
    // damaged files of this test thus differ from the writer's output in their line ends as well.
    auto joined = [](const std::vector<std::string>& lines, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\n";
        return text;
    };

    // No file at all: every default.
    EXPECT_EQ(WriteSettingsText(LoadSettingsFile(folder_, defaults)), WriteSettingsText(defaults));

    // Cut short after line 20 (LF line ends): the first lines are read, the rest are defaults.
    WriteFile(joined(good, 20));
    SettingsRecord read = LoadSettingsFile(folder_, defaults);
    EXPECT_EQ(read.mainMode, "Landing");
    EXPECT_EQ(read.takeoff[1].rows[5], "T105");
    EXPECT_EQ(read.takeoff[1].rows[6], "");
    EXPECT_EQ(read.lastAirportId, "");
    EXPECT_EQ(read.seatStations, 24);

    // Values of the wrong kind or out of range keep their defaults, the rest are read.
    std::vector<std::string> damaged = good;
    // Each index is written as the line number less one, so the numbers match the table of fixed
    // lines above.
    damaged[1 - 1] = "Landing";  // a text without its quotes
    damaged[2 - 1] = "TRUE";     // a Boolean without its number signs
    damaged[3 - 1] = "1e300";    // a position far off any screen
    damaged[6 - 1] = "2.5";      // a scheme that is not whole
    damaged[14 - 1] = "4";       // no panel 4
    damaged[62 - 1] = "-1";      // no such list item
    damaged[76 - 1] = "9";       // runway condition beyond the list
    damaged[162 - 1] = "500";    // more seats than the form holds
    // The second hex escape ends before the g, which is no hex digit, so the line starts with two
    // control bytes followed by plain letters.
    damaged[8 - 1] = "\x01\x02garbage";
    WriteFile(joined(damaged, damaged.size()));
    read = LoadSettingsFile(folder_, defaults);
    EXPECT_EQ(read.mainMode, "Takeoff");
    EXPECT_TRUE(read.showAgreementAtStart);
    EXPECT_EQ(read.mainFormTop, defaults.mainFormTop);
    EXPECT_EQ(read.fontScheme, 0);
    EXPECT_EQ(read.activePanel, 1);
    EXPECT_EQ(read.takeoff[1].antiskidIndex, 0);
    EXPECT_EQ(read.takeoff[1].runwayCondition, 0);
    EXPECT_EQ(read.seatStations, 24);
    EXPECT_EQ(read.panelBackColor[1], defaults.panelBackColor[1]);
    EXPECT_EQ(read.panelForeColor[1], 0x80000012L);
    EXPECT_EQ(read.lastAirportId, "LDZA");
    EXPECT_EQ(read.mainFormLeft, -120);

    // A line lost in one section costs that section only: the markers put reading back on track.
    std::vector<std::string> shifted = good;
    shifted.erase(shifted.begin() + (30 - 1));                         // a takeoff row of panel 1 lost
    shifted.insert(shifted.begin() + (100 - 1), "\"an extra line\"");  // one added among the landing rows
    WriteFile(joined(shifted, shifted.size()));
    read = LoadSettingsFile(folder_, defaults);
    EXPECT_EQ(read.takeoff[1].antiskidIndex, 1);
    EXPECT_EQ(read.accountUnusedRunway, 1);
    EXPECT_EQ(read.takeoff[3].depthText, "0.3");
    EXPECT_EQ(read.landing[1].rows[1], "L101");
    EXPECT_EQ(read.landing[2].antiskidIndex, 1);
    EXPECT_EQ(read.landing[3].depthText, "1.3");
    EXPECT_EQ(read.lastAirportId, "LDZA");

    // Binary rubbish: nothing crashes and every value is a default.
    WriteFile(std::string("\0\xff\xfe\r\r\n\"\n#", 10));
    EXPECT_EQ(WriteSettingsText(LoadSettingsFile(folder_, defaults)), WriteSettingsText(defaults));
}

// The failing save goes to a subfolder that does not exist. It has to report false rather than
// throw, create nothing there that it needs, and leave the file saved earlier in the parent folder
// the same byte for byte.
TEST_F(SettingsFileTest, FailedSaveKeepsTheOldFile) {
    ASSERT_TRUE(SaveSettingsFile(folder_, EveryValueChanged()));
    const std::string before = ReadFile();
    // A folder where the temporary file cannot be created.
    EXPECT_FALSE(SaveSettingsFile(folder_ / "missing-folder", SettingsRecord{}));
    EXPECT_EQ(ReadFile(), before);
}

// The text with every CR LF replaced by `lineEnd`.
std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string out;
    for (const std::string& line : Lines(text)) out += line + lineEnd;
    return out;
}

// Bytes that look like nothing in particular, line ends among them; the same every run.
std::string Junk(std::size_t size) {
    std::string junk;
    junk.reserve(size);
    // A fixed seed makes a failure repeatable.
    std::uint32_t seed = 12345;
    while (junk.size() < size) {
        // The unsigned product wraps at 32 bits, which is well defined. The top byte is taken
        // because the low bits of such a generator repeat after short cycles: its lowest byte has
        // a period of at most 256.
        seed = seed * 1664525u + 1013904223u;
        junk += static_cast<char>(seed >> 24);
    }
    return junk;
}

TEST_F(SettingsFileTest, EveryLineEndAndAByteOrderMarkReadTheSame) {
    const std::string written = WriteSettingsText(EveryValueChanged());
    const struct {
        std::string text;
        const char* covers;
    } cases[] = {
        {written, "CR LF, as the writer ends lines"},
        {WithLineEnds(written, "\n"), "LF"},
        {WithLineEnds(written, "\r"), "CR"},
        {"\xEF\xBB\xBF" + written, "a byte-order mark before CR LF lines"},
        {"\xEF\xBB\xBF" + WithLineEnds(written, "\n"), "a byte-order mark before LF lines"},
        {"\xEF\xBB\xBF" + WithLineEnds(written, "\r"), "a byte-order mark before CR lines"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteSettingsText(ReadSettingsText(c.text, SettingsRecord{})), written) << c.covers;
        WriteFile(c.text);
        EXPECT_EQ(WriteSettingsText(LoadSettingsFile(folder_, SettingsRecord{})), written) << c.covers << " (file)";
    }
}

TEST_F(SettingsFileTest, JunkAfterAnIntactFileChangesNothing) {
    const std::string written = WriteSettingsText(EveryValueChanged());
    // The intact text ends with a line end, so whatever is added starts on a line of its own after
    // the last known one. The sizes run to megabytes so that a long tail, with or without line
    // ends, is shown not to disturb the settings before it.
    const struct {
        std::string text;
        const char* covers;
    } cases[] = {
        {written + Junk(1536 * 1024), "1.5 MiB of random bytes after the file"},
        {written + std::string(4 * 1024 * 1024, 'x'), "4 MiB without a line end after the file"},
        {WithLineEnds(written, "\n") + Junk(1536 * 1024), "random bytes after an LF file"},
        {written + std::string(2 * 1024 * 1024, '\n'), "2 MiB of empty lines after the file"},
    };
    for (const auto& c : cases) {
        WriteFile(c.text);
        EXPECT_EQ(WriteSettingsText(LoadSettingsFile(folder_, SettingsRecord{})), written) << c.covers;
    }
}

TEST_F(SettingsFileTest, AStrayCrShiftsNoLine) {
    const std::string written = WriteSettingsText(EveryValueChanged());
    const std::vector<std::string> good = Lines(written);
    const struct {
        int line;
        std::size_t at;  // where in the line the CR goes
        std::string lineEnd;
        const char* covers;
    } cases[] = {
        {1, 3, "\r\n", "inside the first line, before the line ends are known"},
        {3, 2, "\r\n", "inside a number"},
        {3, 4, "\r\n", "after a number, before its CR LF"},
        {20, 3, "\r\n", "inside a takeoff row text"},
        {100, 0, "\r\n", "before a landing row text"},
        {170, 6, "\r\n", "inside the last line"},
        {20, 3, "\n", "inside a row text of an LF file"},
        {62, 1, "\n", "after a list index of an LF file"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> damaged = good;
        damaged[static_cast<std::size_t>(c.line - 1)].insert(c.at, "\r");
        std::string text;
        for (const std::string& line : damaged) text += line + c.lineEnd;
        const std::vector<std::string> read = Lines(WriteSettingsText(ReadSettingsText(text, SettingsRecord{})));
        // The loop below indexes both lists together, so a difference in length has to stop the
        // test first.
        ASSERT_EQ(read.size(), good.size()) << c.covers;
        for (std::size_t i = 0; i < good.size(); ++i) {
            // The damaged line itself is left out: its value may be lost, but its neighbours must
            // neither change nor move.
            if (static_cast<int>(i + 1) != c.line) {
                EXPECT_EQ(read[i], good[i]) << c.covers << ", line " << i + 1;
            }
        }
    }
}

TEST_F(SettingsFileTest, ALineCutShortKeepsItsDefault) {
    SettingsRecord written = EveryValueChanged();
    written.mainFormTop = 1200;
    SettingsRecord defaults;
    // 777 is neither 1200 nor a beginning of it, so the result shows plainly whether the default,
    // the whole number or a part of it was taken.
    defaults.mainFormTop = 777;
    for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
        const std::string text = WithLineEnds(WriteSettingsText(written), lineEnd);
        // Line 3 holds the form's top position, "1200".
        std::size_t lineStart = 0;
        for (int line = 1; line < 3; ++line) lineStart = text.find(lineEnd, lineStart) + lineEnd.size();
        const std::size_t lineEndAt = text.find(lineEnd, lineStart);
        ASSERT_EQ(text.substr(lineStart, lineEndAt - lineStart), "1200");
        for (std::size_t cut = lineStart; cut <= lineEndAt + lineEnd.size(); ++cut) {
            const SettingsRecord read = ReadSettingsText(text.substr(0, cut), defaults);
            // The value counts only once the whole line end is there. With CR LF, a cut after 1200
            // and the CR still gives 777; one character later gives 1200.
            const double expected = cut == lineEndAt + lineEnd.size() ? 1200 : 777;
            EXPECT_EQ(read.mainFormTop, expected) << "cut after " << cut - lineStart << " characters of the line";
            EXPECT_FALSE(read.showAgreementAtStart) << "the line before is whole";
            EXPECT_EQ(read.mainFormLeft, defaults.mainFormLeft) << "the line after is not there";
        }
    }
}

}  // namespace
}  // namespace rv5

namespace rv5 {
namespace {

// The display lines (font scheme, orientation, panel colours) take only values the forms
// know; anything else on a damaged line is the default, and every known value comes back.
TEST(SettingsDisplayLinesTest, OnlyKnownSchemesOrientationsAndColoursAreRead) {
    // The expected texts come from this record: a refused value must show the line that these
    // defaults write.
    const SettingsRecord defaults;
    // The system colour flag is the top bit, so button face, index 15, is -2147483633 as a signed
    // number and 2147483663 as an unsigned one. Both must come back in the form they were written.
    // The refused -2147483000 has the same flag but index 648, and 305419896 is 0x12345678, whose
    // high byte is 0x12.
    const struct {
        int line;
        std::string text;
        bool kept;  // read as written (true) or the default (false)
        const char* covers;
    } cases[] = {
        {6, "13", true, "large bold, the highest scheme"},
        {6, "10", true, "original bold"},
        {6, "5", false, "a whole number between the regular and the bold schemes"},
        {6, "9", false, "just below the bold schemes"},
        {6, "14", false, "just above the bold schemes"},
        {6, "-1", false, "a negative scheme"},
        {7, "1", true, "landscape"},
        {7, "0", true, "portrait, the code the options window stores"},
        {7, "11", false, "an orientation code nothing stores"},
        {7, "2", false, "another unknown orientation"},
        {8, "16777215", true, "white, the highest plain colour"},
        {8, "0", true, "black"},
        {8, "16777216", false, "a colour beyond &HFFFFFF"},
        {8, "-1", false, "a negative value that is no system colour"},
        {9, "-2147483633", true, "the button-face system colour as a signed long"},
        {9, "2147483663", true, "the button-face system colour as an unsigned long"},
        {9, "-2147483000", false, "a system colour index beyond the system's colours"},
        {10, "305419896", false, "a value with a high byte that is no system flag"},
    };
    std::vector<std::string> good;
    {
        const std::string text = WriteSettingsText(defaults);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            good.push_back(text.substr(start, end - start));
            start = end + 2;
        }
    }
    for (const auto& c : cases) {
        // Each case starts from the undamaged lines and changes one, so a refusal cannot come from
        // an earlier case.
        std::vector<std::string> lines = good;
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        const SettingsRecord read = ReadSettingsText(text, defaults);
        // Writing the record again and splitting it turns the check into a comparison of one line
        // of text, whichever field that line belongs to.
        const std::vector<std::string> written = [&] {
            std::vector<std::string> out;
            const std::string again = WriteSettingsText(read);
            std::size_t start = 0;
            while (start < again.size()) {
                const std::size_t end = again.find("\r\n", start);
                out.push_back(again.substr(start, end - start));
                start = end + 2;
            }
            return out;
        }();
        const std::string& expected = c.kept ? c.text : good[static_cast<std::size_t>(c.line - 1)];
        EXPECT_EQ(written[static_cast<std::size_t>(c.line - 1)], expected) << c.covers;
    }
}

}  // namespace
}  // namespace rv5
