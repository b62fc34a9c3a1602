/*
 * Damages one section of a good settings file at a time, starts and exits the program on it, and
 * compares the file left behind with the good one line by line. The good text comes from
 * PilotSettings through WriteSettingsText, and Lines splits it so that each case can spoil its own
 * copy. The shell has to be started, taken past the splash and then told to exit, in that order,
 * before the file is read back. Line numbers in the cases count from 1, vector indices from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "files/SettingsFile.h"
#include "forms/Form1L.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

// Only the pair CR LF ends a line. Empty lines inside the text are kept, a final CR LF adds no
// empty line after it, and a last line without one is still returned.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Settings the windows can hold in which every value differs from the start-up default.
SettingsRecord PilotSettings() {
    SettingsRecord s;
    s.mainMode = "Landing";
    s.showAgreementAtStart = false;
    s.mainFormTop = 1935;
    s.mainFormLeft = 240;
    s.nightView = true;
    s.fontScheme = 2;
    s.orientation = 0;
    for (int p = 1; p <= kPanelCount; ++p) {
        s.panelBackColor[p] = 0x00102030L + p;
        s.panelForeColor[p] = 0x00405060L + p;
    }
    s.activePanel = 2;
    for (int p = 1; p <= kPanelCount; ++p) {
        TakeoffPanelSettings& t = s.takeoff[p];
        // The number tells panel and row apart: takeoff panel 2, row 3 holds "2003".
        for (int row = 1; row <= kStoredRowCount; ++row) t.rows[row] = std::to_string(p * 1000 + row);
        t.flaps15 = true;
        t.antiIceOn = true;
        t.sidChecked = true;
        t.obstacleChecked = true;
        t.useWeight = false;
        t.runwayCondition = 2 + p;
        t.antiskidIndex = 1;
        t.attenuatorIndex = 1;
        t.depthText = "0." + std::to_string(p);
        t.contaminationOptions[p == 2 ? 1 : 2] = true;
        t.airportText = "KAAA Takeoff " + std::to_string(p);
        LandingPanelSettings& l = s.landing[p];
        for (int row = 1; row <= kStoredRowCount; ++row) l.rows[row] = std::to_string(p * 2000 + row);
        l.antiIceOn = true;
        l.runwayCondition = p;
        l.antiskidIndex = 1;
        l.depthText = "1." + std::to_string(p);
        l.airportText = "KBBB Landing " + std::to_string(p);
    }
    s.accountUnusedRunway = 1;
    s.landingConfigCode = "AM";
    s.approachSpeedChoice = 2;
    // The minimum size the landing form's medium scheme (2 above) gives it.
    s.minFormWidth = 9650;
    s.minFormHeight = 8300;
    s.seatStations = 7;
    s.baggageStations = 3;
    s.lastAirportId = "LDZA";
    return s;
}

// A settings file with one damaged section is read at start; on exit the program writes the
// file again, and every value it could read must still be there.
TEST(SettingsExitTest, ValuesReadAtStartSurviveTheExit) {
    testing::EnsureApplication();
    const std::vector<std::string> good = Lines(WriteSettingsText(PilotSettings()));
    // The cases address fixed line numbers, so the good text must have its full length before any
    // is used as an index.
    ASSERT_EQ(static_cast<int>(good.size()), kSettingsLineCount);
    const struct {
        int firstDamaged;  // lines of the damaged section, which may come back as anything
        int lastDamaged;
        std::vector<std::pair<int, std::string>> replaced;  // line, new text ("" with lost = removed)
        bool lost;
        const char* covers;
    } cases[] = {
        {30, 60, {{30, ""}}, true, "a takeoff row lost: the rows after it shift until the next marker"},
        {62, 64, {{62, "\x01garbage"}, {63, "7"}}, false, "antiskid indices of the wrong kind and range"},
        {149, 157, {{151, "\"unquoted"}, {152, "#MAYBE#"}}, false, "landing options of the wrong kind"},
        {160, 163, {{160, "1e300"}, {162, "-3"}}, false, "form sizes and stations out of range"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> damaged = good;
        // Going from the last entry to the first keeps the earlier line numbers valid when lines
        // are erased, provided the entries are listed in ascending order.
        for (auto it = c.replaced.rbegin(); it != c.replaced.rend(); ++it) {
            const auto index = static_cast<std::size_t>(it->first - 1);
            if (c.lost) {
                damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(index));
            } else {
                damaged[index] = it->second;
            }
        }
        // Declared before the shell, so the folder is deleted only after the shell is destroyed.
        // Each case gets the same path, emptied again by the constructor.
        TemporaryProgramFolder folder;
        std::string text;
        for (const std::string& line : damaged) text += line + "\r\n";
        folder.Write(kSettingsFileName, text);

        ProgramShell shell;
        shell.Main(folder.path());
        // The timer handler is called by hand, twice, so the test needs no event loop or waiting
        // to get from the splash to the main form.
        shell.splash().Timer1Timer();
        shell.splash().Timer1Timer();
        ASSERT_TRUE(shell.form1L().isVisible()) << c.covers;
        shell.ExitProgram();
        ASSERT_TRUE(shell.exitRequested()) << c.covers;

        const std::vector<std::string> written = Lines(folder.Read(kSettingsFileName));
        // The full line count is required even where a line was removed from the input, and it
        // keeps the indexing below within range.
        ASSERT_EQ(static_cast<int>(written.size()), kSettingsLineCount) << c.covers;
        for (int line = 1; line <= kSettingsLineCount; ++line) {
            if (line >= c.firstDamaged && line <= c.lastDamaged) {
                bool changed = false;
                for (const auto& [replacedLine, ignored] : c.replaced) changed = changed || replacedLine == line;
                // In a shifted section nothing after the lost line can be trusted.
                if (changed || c.lost) continue;
            }
            EXPECT_EQ(written[static_cast<std::size_t>(line - 1)], good[static_cast<std::size_t>(line - 1)])
                << c.covers << ", line " << line;
        }
    }
}

}  // namespace
}  // namespace rv5
