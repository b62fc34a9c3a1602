/*
 * Drives the whole program through its windows: a ProgramShell starts on a temporary folder, the
 * agreement and splash are passed, and menus, buttons and keys are triggered as a user would. The
 * splash timer's handler is called directly, so no test waits for it. Its first call sets how long
 * the splash stays and the second opens the takeoff or landing form. Much of the checking goes
 * through the settings file in the folder: one shell writes it, and either a second shell or
 * LoadSettingsFile reads it back, so a shell that ends must have saved before the next one starts.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "app/ProgramFiles.h"
#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "files/SettingsFile.h"
#include "forms/Form1L.h"
#include "forms/Form1T.h"
#include "forms/WindowUnits.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

class ProgramShellTest : public ::testing::Test {
  protected:
    // Qt needs the application object before a widget is made, so this comes before the first
    // ProgramShell.
    void SetUp() override { testing::EnsureApplication(); }

    // Starts the program and clicks through to its main form.
    void StartToMainForm(ProgramShell& shell) {
        shell.Main(folder_.path());
        // The agreement shows only on some starts, depending on the settings, and when it does,
        // clicking OK is what brings up the splash.
        if (shell.licence().isVisible()) QTest::mouseClick(shell.licence().CommandOK, Qt::LeftButton);
        shell.splash().Timer1Timer();
        shell.splash().Timer1Timer();
    }

    // Each test gets a fresh folder, and a shell made in a test body is destroyed before the
    // folder it works in.
    TemporaryProgramFolder folder_;
};

TEST_F(ProgramShellTest, FirstStartShowsTheAgreementThenTheSplashThenTakeoff) {
    ProgramShell shell;
    shell.Main(folder_.path());
    // A reference into the live state, so the later checks through it see what the start has
    // changed since.
    const AppState& app = shell.state().appState;
    EXPECT_EQ(app.VersionText, "1.0.4");
    EXPECT_EQ(app.TakeoffRowCount, 15);
    EXPECT_EQ(app.LandingRowCount, 15);
    EXPECT_EQ(shell.state().wbLoading.MaxSeatStations, 24);
    EXPECT_EQ(shell.state().wbLoading.MaxBaggageStations, 10);
    EXPECT_EQ(shell.state().weightLimits.MaxTakeoffWeight, 12375);
    EXPECT_EQ(shell.state().weightLimits.MinLandingWeight, 8000);
    EXPECT_EQ(app.ProgramFolder, folder_.path().string());

    // No settings file yet: the agreement comes first, the splash waits for its OK.
    EXPECT_TRUE(shell.licence().isVisible());
    EXPECT_FALSE(shell.splash().isVisible());
    EXPECT_TRUE(shell.licence().CheckShowAtStart->isChecked());
    QTest::mouseClick(shell.licence().CommandOK, Qt::LeftButton);
    EXPECT_FALSE(shell.licence().isVisible());
    EXPECT_TRUE(shell.splash().isVisible());
    EXPECT_EQ(shell.splash().Timer1->interval(), 200);
    EXPECT_TRUE(shell.splash().Timer1->isActive());

    // The agreement is still to be shown at start: the splash stays a second.
    shell.splash().Timer1Timer();
    EXPECT_EQ(shell.splash().Timer1->interval(), 1000);
    EXPECT_FALSE(shell.form1T().isVisible());
    shell.splash().Timer1Timer();
    EXPECT_TRUE(shell.form1T().isVisible());
    EXPECT_FALSE(shell.form1L().isVisible());
    EXPECT_FALSE(shell.splash().isVisible());
    EXPECT_FALSE(shell.splash().Timer1->isActive());
    EXPECT_EQ(app.MainMode, "Takeoff");

    // The program folder now holds the documents the windows read.
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / kSplashPictureName));
    for (int topic = 1; topic <= kHelpTopicCount; ++topic) {
        EXPECT_TRUE(std::filesystem::exists(folder_.path() / HelpTopicFileName(topic))) << topic;
    }
}

// A user's program folder gets its documents from the files installed with the program; what
// the folder already holds stays, and what neither has the program writes itself.
TEST_F(ProgramShellTest, TheProgramFolderIsSeededFromTheInstalledFiles) {
    // Both folders lie inside the temporary one. Topic 1 is only installed, topic 2 is in both,
    // and topic 3 and the splash picture are in neither, which gives each source of a document its
    // own case.
    const std::filesystem::path installed = folder_.path() / "installed";
    const std::filesystem::path user = folder_.path() / "user";
    std::filesystem::create_directories(installed);
    std::filesystem::create_directories(user);
    const auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    };
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    write(installed / HelpTopicFileName(1), "{\\rtf1 Installed quick start\\par}");
    write(installed / HelpTopicFileName(2), "{\\rtf1 Installed takeoff\\par}");
    write(installed / kLicenceFileName, "Installed licence");
    // A plain file copy can carry the read-only permission along, which would leave the user a
    // topic that can't be changed; the check after the table looks for the owner's write bit.
    std::filesystem::permissions(installed / HelpTopicFileName(1), std::filesystem::perms::owner_read);
    write(user / HelpTopicFileName(2), "{\\rtf1 The user's own takeoff notes\\par}");

    ProgramShell shell;
    shell.Main(user, installed);
    const struct {
        std::string name;
        const char* expectedStart;  // nullptr: written by the program
        const char* covers;
    } cases[] = {
        {HelpTopicFileName(1), "{\\rtf1 Installed quick start", "missing: copied from the installed files"},
        {HelpTopicFileName(2), "{\\rtf1 The user's own", "already there: kept"},
        {kLicenceFileName, "Installed licence", "the licence text is copied too"},
        {HelpTopicFileName(3), "{\\rtf1", "not installed: written by the program"},
        {kSplashPictureName, nullptr, "not installed: drawn by the program"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(std::filesystem::exists(user / c.name)) << c.covers;
        if (c.expectedStart != nullptr) {
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 for a file that begins with the text and npos otherwise.
            EXPECT_EQ(read(user / c.name).rfind(c.expectedStart, 0), 0u) << c.covers;
        }
    }
    // The copy of a read-only installed file is the user's to change.
    EXPECT_NE(std::filesystem::status(user / HelpTopicFileName(1)).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    EXPECT_EQ(shell.state().appState.ProgramFolder, user.string());
}

// The build writes the program's documents afresh: a stale copy is replaced, and a document
// that could not be written is reported, never passed over.
TEST_F(ProgramShellTest, TheBuildWritesTheDocumentsAfresh) {
    const std::filesystem::path out = folder_.path() / "build" / "program";
    std::filesystem::create_directories(out);
    std::ofstream(out / kLicenceFileName, std::ios::binary) << "stale";
    const std::vector<std::string> names{kLicenceFileName, HelpTopicFileName(1)};
    // The list names the files the callback has to produce. The licence must then begin with the
    // current text, not with the stale word left there before.
    EXPECT_TRUE(WriteFilesAfresh(out, names, [](const std::filesystem::path& folder) {
        InstallMissingLicenceText(folder);
        InstallMissingHelpTopics(folder);
    }));
    EXPECT_EQ(folder_.Read("build/program/" + std::string(kLicenceFileName)).rfind(LicenceText(), 0), 0u);
    // Topic 1 is still there from the call above, yet the result is false because this callback
    // writes only the licence: a leftover does not count as written.
    EXPECT_FALSE(WriteFilesAfresh(out, names, InstallMissingLicenceText)) << "the help topic was not written";
}

TEST_F(ProgramShellTest, AgreementClearedGoesStraightToTheSplashAndTheSavedForm) {
    SettingsRecord saved;
    // With the agreement switched off there is no OK to click, so Main shows the splash itself,
    // and the splash stays 333 ms instead of 1000.
    saved.showAgreementAtStart = false;
    saved.mainMode = "Landing";
    ASSERT_TRUE(SaveSettingsFile(folder_.path(), saved));

    ProgramShell shell;
    shell.Main(folder_.path());
    EXPECT_FALSE(shell.licence().isVisible());
    EXPECT_TRUE(shell.splash().isVisible());
    shell.splash().Timer1Timer();
    EXPECT_EQ(shell.splash().Timer1->interval(), 333);
    shell.splash().Timer1Timer();
    EXPECT_TRUE(shell.form1L().isVisible());
    EXPECT_FALSE(shell.form1T().isVisible());
}

TEST_F(ProgramShellTest, UntickingTheAgreementKeepsItFromTheNextStart) {
    {
        ProgramShell shell;
        shell.Main(folder_.path());
        shell.licence().CheckShowAtStart->setChecked(false);
        QTest::mouseClick(shell.licence().CommandOK, Qt::LeftButton);
        shell.splash().Timer1Timer();
        EXPECT_EQ(shell.splash().Timer1->interval(), 333);
        shell.splash().Timer1Timer();
        // The choice has to be in the settings file by the end of this scope, since the second
        // shell can learn of it only from there.
        shell.ExitProgram();
        EXPECT_TRUE(shell.exitRequested());
    }
    ProgramShell shell;
    shell.Main(folder_.path());
    EXPECT_FALSE(shell.licence().isVisible());
    EXPECT_TRUE(shell.splash().isVisible());
}

// Sets every control and option the settings file keeps to something other than its
// start-up value.
void ChangeEverything(ProgramShell& shell) {
    // Values differ by panel and by form, so one restored into the wrong place shows up: row 15 of
    // takeoff panel 2 gets 1000 * 2 + 15 = 2015, and the same row on the landing form 5000 * 2 +
    // 15 = 10015.
    ProgramState& state = shell.state();
    state.displayScheme.NightView = -1;
    state.displayScheme.FontScheme = 2;
    state.displayScheme.Orientation = 0;
    shell.form1T().DoSchemeFont();  // the scheme's minimum form size, as the program holds it
    for (int p = 1; p <= kPanelCount; ++p) {
        state.displayScheme.PanelBackColor[p] = 0x00405060L + p;
        state.displayScheme.PanelForeColor[p] = 0x00FFFFFFL - p;
    }
    // Counts from 0 while ActivePanel counts from 1, so index 2 is expected back as panel 3.
    state.appState.ActivePanelIndex = 2;
    state.appState.MainFormTop = 2400;
    state.appState.MainFormLeft = 3000;
    state.appState.LastAirportId = "LDSP";
    state.performanceOptions.LandingConfigCode = "AM";
    state.performanceOptions.ApproachSpeedChoice = 2;
    state.wbLoading.MaxSeatStations = 8;
    state.wbLoading.MaxBaggageStations = 2;
    // Triggered through the menu, not set in the state, so the check mark and AccountUnusedRunway
    // have to follow from one action.
    shell.form1T().MnuUnusedRwy->trigger();
    for (int p = 1; p <= kPanelCount; ++p) {
        PerformancePanel& t = shell.form1T().Panel(p);
        for (int row = 1; row <= 15; ++row) t.Text[row]->setText(QStringLiteral("%1").arg(1000 * p + row));
        t.OptionFlaps1->setChecked(true);
        t.OptionEAI2->setChecked(true);
        t.CheckSID->setChecked(true);
        t.CheckObs->setChecked(true);
        t.CheckWeight->setChecked(false);
        // The takeoff list takes p + 1 and the landing list 7 - p, so panel 2 ends at 3 and 5,
        // which the round trip looks for in RunwayCondition[2][1] and [2][2].
        t.Combo->setCurrentIndex(p + 1);
        t.ComboASK->setCurrentIndex(1);
        t.ComboAttn->setCurrentIndex(1);
        t.TextDepth->setText(QStringLiteral("0.%1").arg(p));
        // Panel 3 gets option 1, the others option 2. It is set on the takeoff form only, but the
        // round-trip test expects it on the landing form as well, so both forms share the choice.
        t.SetContaminationOption(p == 3 ? 1 : 2);
        t.TextInfo->setText(QStringLiteral("LDSP Split %1").arg(p));
        PerformancePanel& l = shell.form1L().Panel(p);
        for (int row = 1; row <= 15; ++row) l.Text[row]->setText(QStringLiteral("%1").arg(5000 * p + row));
        l.OptionEAI2->setChecked(true);
        l.Combo->setCurrentIndex(7 - p);
        l.ComboASK->setCurrentIndex(1);
        l.TextDepth->setText(QStringLiteral("1.%1").arg(p));
        l.TextInfo->setText(QStringLiteral("LDDU Dubrovnik %1").arg(p));
    }
}

TEST_F(ProgramShellTest, SettingsRoundTripRestoresEveryStoredValue) {
    std::string firstFile;
    {
        ProgramShell shell;
        StartToMainForm(shell);
        ChangeEverything(shell);
        ASSERT_TRUE(shell.SaveSettings());
        EXPECT_EQ(shell.state().appState.ActivePanel, 3);
        firstFile = folder_.Read(kSettingsFileName);
    }
    ProgramShell shell;
    StartToMainForm(shell);
    // What the second run read, written again, is the same file line for line.
    ASSERT_TRUE(shell.SaveSettings());
    // A field that is saved but not read back would fall to its start-up value and make the two
    // files differ, because ChangeEverything moved it away from that value.
    EXPECT_EQ(folder_.Read(kSettingsFileName), firstFile);

    // And the controls and shared options hold the values, not only the file.
    const ProgramState& state = shell.state();
    EXPECT_EQ(state.displayScheme.NightView, -1);
    EXPECT_EQ(state.appState.ActivePanel, 3);
    EXPECT_EQ(state.performanceOptions.AccountUnusedRunway, 1);
    EXPECT_TRUE(shell.form1T().MnuUnusedRwy->isChecked());
    EXPECT_EQ(state.panelOptions.RunwayCondition[2][1], 3);
    EXPECT_EQ(state.panelOptions.RunwayCondition[2][2], 5);
    EXPECT_EQ(state.panelOptions.TakeoffDepth[3], 0.3);
    EXPECT_EQ(state.panelOptions.LandingDepth[1], 1.1);
    EXPECT_EQ(state.panelOptions.UseEnteredWeight[1], 0);
    const PerformancePanel& t2 = shell.form1T().Panel(2);
    EXPECT_EQ(t2.Text[15]->text(), QStringLiteral("2015"));
    EXPECT_TRUE(t2.OptionFlaps1->isChecked());
    EXPECT_TRUE(t2.CheckSID->isChecked());
    EXPECT_TRUE(t2.OptionCntam[2]->isChecked());
    EXPECT_TRUE(shell.form1L().Panel(3).OptionCntam[1]->isChecked());
    EXPECT_EQ(shell.form1L().Panel(3).TextInfo->text(), QStringLiteral("LDDU Dubrovnik 3"));
    EXPECT_TRUE(shell.form1T().isVisible());
    EXPECT_TRUE(shell.form1T().windowTitle().contains(QStringLiteral("Panel 3")));
}

TEST_F(ProgramShellTest, DamagedSettingsNeverStopTheStart) {
    const struct {
        std::string text;
        const char* covers;
    } cases[] = {
        {"", "an empty file"},
        {"\"Landing\"\r\n#FALSE#\r\n", "a file cut short after two lines"},
        {std::string(3000, '\xff'), "binary rubbish"},
        {"\"Takeoff\"\n#TRUE#\nnot a number\n", "a damaged position"},
    };
    // Depending on what is read from the damaged text, the agreement may or may not show and
    // either main form may open; StartToMainForm copes with the first and the check below with the
    // second.
    for (const auto& c : cases) {
        folder_.Write(kSettingsFileName, c.text);
        ProgramShell shell;
        StartToMainForm(shell);
        EXPECT_TRUE(shell.form1T().isVisible() || shell.form1L().isVisible()) << c.covers;
        // The next save writes a whole file again.
        ASSERT_TRUE(shell.SaveSettings()) << c.covers;
        const std::string written = folder_.Read(kSettingsFileName);
        // Counting line ends shows that the save wrote the full number of lines, however short or
        // damaged the file it replaced.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), kSettingsLineCount) << c.covers;
    }
}

TEST_F(ProgramShellTest, FileExitWritesTheSettings) {
    ProgramShell shell;
    StartToMainForm(shell);
    shell.form1T().Panel(1).Text[1]->setText(QStringLiteral("1234"));
    // Removing the file after the start leaves the exit as the only step that can write the value
    // looked for below.
    std::filesystem::remove(folder_.path() / kSettingsFileName);
    shell.form1T().mnuFileExit->trigger();
    EXPECT_TRUE(shell.exitRequested());
    EXPECT_FALSE(shell.form1T().isVisible());
    EXPECT_EQ(LoadSettingsFile(folder_.path(), SettingsRecord{}).takeoff[1].rows[1], "1234");
}

// The form's position is kept however the program ends, not only when switching forms.
TEST_F(ProgramShellTest, EveryExitKeepsTheFormPosition) {
    const struct {
        const char* mode;
        bool byMenu;
        const char* covers;
    } cases[] = {
        {"Takeoff", true, "File > Exit on the takeoff form"},
        {"Takeoff", false, "closing the takeoff form"},
        {"Landing", true, "File > Exit on the landing form"},
        {"Landing", false, "closing the landing form"},
    };
    for (const auto& c : cases) {
        // The saved mode picks which form opens, and with the agreement off each case starts the
        // same way.
        SettingsRecord saved;
        saved.showAgreementAtStart = false;
        saved.mainMode = c.mode;
        ASSERT_TRUE(SaveSettingsFile(folder_.path(), saved));
        ProgramShell shell;
        StartToMainForm(shell);
        // The casts give both branches one type; the two forms are different classes, so the
        // conditional would not compile without them.
        PerformanceForm& form = std::string(c.mode) == "Landing" ? static_cast<PerformanceForm&>(shell.form1L())
                                                                 : static_cast<PerformanceForm&>(shell.form1T());
        ASSERT_TRUE(form.isVisible()) << c.covers;
        // Unequal numbers, so that left and top swapped in the file would be noticed.
        form.move(150, 90);
        if (c.byMenu) {
            form.mnuFileExit->trigger();
        } else {
            form.close();
        }
        ASSERT_TRUE(shell.exitRequested()) << c.covers;
        const SettingsRecord written = LoadSettingsFile(folder_.path(), SettingsRecord{});
        EXPECT_EQ(written.mainFormLeft, PixelsToTwips(150)) << c.covers;
        EXPECT_EQ(written.mainFormTop, PixelsToTwips(90)) << c.covers;
    }
}

TEST_F(ProgramShellTest, EnterAcceptsTheAgreement) {
    const struct {
        bool onCheckBox;
        const char* covers;
    } cases[] = {
        {false, "Enter as the window opens, on OK"},
        {true, "Enter with the check box holding the focus"},
    };
    for (const auto& c : cases) {
        // Without a settings file Main shows the agreement, so each case starts with it on screen
        // whatever the one before left behind.
        std::filesystem::remove(folder_.path() / kSettingsFileName);
        ProgramShell shell;
        shell.Main(folder_.path());
        FormLicence2& licence = shell.licence();
        ASSERT_TRUE(licence.isVisible()) << c.covers;
        EXPECT_TRUE(licence.CommandOK->isDefault()) << c.covers;
        // The cast is needed because a check box pointer and a button pointer have no common type
        // for the conditional. Return goes to the chosen control itself, so the second case passes
        // only if the window hands the key on to its default button.
        QTest::keyClick(c.onCheckBox ? static_cast<QWidget*>(licence.CheckShowAtStart) : licence.CommandOK,
                        Qt::Key_Return);
        EXPECT_FALSE(licence.isVisible()) << c.covers;
        EXPECT_TRUE(shell.splash().isVisible()) << c.covers;
        EXPECT_TRUE(licence.CheckShowAtStart->isChecked()) << c.covers << ": Enter does not tick the box";
    }
}

TEST_F(ProgramShellTest, EscapeClosesTheHelpViewer) {
    ProgramShell shell;
    StartToMainForm(shell);
    shell.form1T().mnuHelpUsing->trigger();
    ASSERT_TRUE(shell.help().isVisible());
    // The key goes to the text browser, which must let it through to the window for the viewer to
    // close.
    QTest::keyClick(shell.help().RichTextBox1, Qt::Key_Escape);
    EXPECT_FALSE(shell.help().isVisible());
    EXPECT_TRUE(shell.form1T().isVisible());
    EXPECT_FALSE(shell.exitRequested());
}

TEST_F(ProgramShellTest, ClosingTheLandingFormKeepsTheSettingsToo) {
    SettingsRecord saved;
    saved.showAgreementAtStart = false;
    saved.mainMode = "Landing";
    ASSERT_TRUE(SaveSettingsFile(folder_.path(), saved));
    ProgramShell shell;
    StartToMainForm(shell);
    ASSERT_TRUE(shell.form1L().isVisible());
    shell.form1L().Panel(1).Text[8]->setText(QStringLiteral("-12"));
    shell.form1L().close();
    EXPECT_TRUE(shell.exitRequested());
    EXPECT_EQ(LoadSettingsFile(folder_.path(), SettingsRecord{}).landing[1].rows[8], "-12");
}

TEST_F(ProgramShellTest, ClosingWhileTheAboutWindowShowsDoesNotEndTheProgram) {
    ProgramShell shell;
    StartToMainForm(shell);
    shell.ShowAbout();
    shell.form1T().Panel(1).Text[2]->setText(QStringLiteral("270"));
    // The About window is still open, so this close must not count as the end. The 270 has to
    // survive in the hidden form, because the program ends only with the last window.
    shell.form1T().close();
    EXPECT_FALSE(shell.exitRequested());
    EXPECT_TRUE(shell.about().isVisible());
    // Closing the About window, the last one, ends the program and keeps the settings.
    QTest::mouseClick(shell.about().CommandOK, Qt::LeftButton);
    EXPECT_TRUE(shell.exitRequested());
    EXPECT_EQ(LoadSettingsFile(folder_.path(), SettingsRecord{}).takeoff[1].rows[2], "270");
}

TEST_F(ProgramShellTest, ClosingTheAboutWindowAloneKeepsTheProgram) {
    ProgramShell shell;
    StartToMainForm(shell);
    shell.form1T().mnuHelpAbout->trigger();
    ASSERT_TRUE(shell.about().isVisible());
    // The takeoff form is still open here, so closing About is not closing the last window.
    QTest::mouseClick(shell.about().CommandOK, Qt::LeftButton);
    EXPECT_FALSE(shell.about().isVisible());
    EXPECT_FALSE(shell.exitRequested());
    EXPECT_TRUE(shell.form1T().isVisible());
}

TEST_F(ProgramShellTest, HelpViewerShowsTheTopics) {
    ProgramShell shell;
    StartToMainForm(shell);
    shell.form1T().mnuHelpUsing->trigger();
    FormHelp1& help = shell.help();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.RichTextBox1->toPlainText().startsWith(QStringLiteral("Quick Start")));
    // Qt takes a single ampersand in a button text as a shortcut marker, so the text itself holds
    // two.
    EXPECT_EQ(help.CommandTopic[4]->text(), QStringLiteral("W && B"));  // shown as "W & B"
    QTest::mouseClick(help.CommandTopic[4], Qt::LeftButton);
    EXPECT_TRUE(help.RichTextBox1->toPlainText().startsWith(QStringLiteral("Weights")));
    // A topic file that has gone missing is said to be missing.
    std::filesystem::remove(folder_.path() / "dezu07.hlp");
    // Topic 7 has not been opened before, so the click has to go to the disk, and the message must
    // name the absent file.
    QTest::mouseClick(help.CommandTopic[7], Qt::LeftButton);
    EXPECT_TRUE(help.RichTextBox1->toPlainText().contains(QStringLiteral("dezu07.hlp")));
}

}  // namespace
}  // namespace rv5
