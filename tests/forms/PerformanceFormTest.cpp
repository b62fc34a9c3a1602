/*
 * Drives the takeoff and landing windows with simulated clicks, keys and menu triggers, then
 * checks their controls and the program state behind them. The fixture starts a whole program in a
 * temporary folder and brings it to the takeoff form. Results of "Go" are compared with a direct
 * call of the run on a copied state, so these tests check the wiring of the form and not the
 * performance figures. Both forms share one ProgramState and one settings file, which is how the
 * active panel, rows, options and window position pass between them. Panels and rows count from 1.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "engine/TakeoffRun.h"
#include "engine/landing/LandingRun.h"
#include "files/RunwayFile.h"
#include "forms/Form1L.h"
#include "forms/Form1T.h"
#include "forms/PerformanceForm.h"
#include "forms/WindowUnits.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

// Gives a run's text the line ends a text box returns: toPlainText() separates lines with "\n"
// while the run writes "\r\n", so "A\r\nB" must become "A\nB" before the two can be compared.
QString BoxText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Each test gets its own folder and its own shell, so options, settings files and messages from
// one test do not reach the next.
class PerformanceFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::EnsureApplication();
        shell_.Main(folder_.path());
        // The start has a fixed order: the licence is accepted first, then the splash timer is
        // fired by hand twice in place of waiting for it, after which the takeoff form has to be
        // up.
        QTest::mouseClick(shell_.licence().CommandOK, Qt::LeftButton);
        shell_.splash().Timer1Timer();
        shell_.splash().Timer1Timer();
        // Messages land in messages_ instead of a box that would wait for a click. The sink is set
        // after the start, so the list holds what the test itself caused.
        shell_.messageSink = [this](const QString& text) { messages_.push_back(text); };
        ASSERT_TRUE(shell_.form1T().isVisible());
    }

    // Enters text through key events, as a user would, after emptying the box. An empty string
    // sends no keys and leaves the box blank, which is how the tables below skip a row. Boxes of
    // hidden rows take the text too.
    void Type(QLineEdit* box, const char* text) {
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // Declared before the shell so that it is built first and destroyed after it: the shell works
    // on this folder's path for its whole life.
    TemporaryProgramFolder folder_;
    ProgramShell shell_;
    std::vector<QString> messages_;
};

TEST_F(PerformanceFormTest, TakeoffGoShowsWhatTheRunReturns) {
    Form1T& form = shell_.form1T();
    PerformancePanel& panel = form.Panel(1);
    // Values for rows 1 to 15 in panel order, hence rows[row - 1]: elevation 1000, heading 090,
    // length 6000, no stopway or clearway, slope 0.5, altimeter 29.92, 15 degrees, wind 120 at 10,
    // four blank SID and obstacle rows, weight 12000.
    const char* rows[] = {"1000", "090", "6000", "", "", "0.5", "29.92", "15", "120", "10", "", "", "", "", "12000"};
    for (int row = 1; row <= 15; ++row) Type(panel.Text[row], rows[row - 1]);
    panel.OptionFlaps1->setChecked(true);
    panel.Combo->setCurrentIndex(1);

    // The same input through the run itself, on a copy of the state the form works on.
    ProgramState expectedState = shell_.state();
    // This input has to mirror the controls set above: OptionFlaps1 is the 15-degree button and
    // Combo index 1 is "Wet Runway". The weight tick and the depth box were not touched, so they
    // are given as a fresh panel has them, ticked and "Depth".
    TakeoffPanelState input;
    for (int row = 1; row <= 15; ++row) input.rows[row] = rows[row - 1];
    input.flaps15 = true;
    input.useWeight = true;
    input.runwayCondition = 1;
    input.depthText = "Depth";
    const TakeoffPanelResult expected = RunTakeoff(expectedState, 1, input);

    // Go works on the shell's own state, while the expected result came from the copy, so whatever
    // the first run did to its state cannot influence this one.
    QTest::mouseClick(panel.CommandGo, Qt::LeftButton);
    EXPECT_EQ(panel.TextOutputA->toPlainText(), BoxText(expected.textA));
    EXPECT_EQ(panel.TextOutputB->toPlainText(), BoxText(expected.textB));
    EXPECT_EQ(panel.LabelWarning->text(), QString::fromStdString(expected.verdict));
    // The run gives colours as BGR numbers, so they are converted before comparing. A label draws
    // its text with the WindowText role and a text box with the Text role, which is why the two
    // checks ask for different roles.
    EXPECT_EQ(panel.LabelWarning->palette().color(QPalette::WindowText), ColorFromBgr(expected.verdictColor));
    EXPECT_EQ(panel.TextOutputA->palette().color(QPalette::Text), ColorFromBgr(expected.textAColor));
    // The boxes are compared with input as it stands after the run, so Go must leave the panel
    // showing the same fifteen rows.
    for (int row = 1; row <= 15; ++row) {
        EXPECT_EQ(panel.Text[row]->text(), QString::fromStdString(input.rows[row])) << "row " << row;
    }
    EXPECT_TRUE(panel.TextOutputA->isReadOnly());
}

TEST_F(PerformanceFormTest, LandingGoShowsWhatTheRunReturns) {
    // The switch comes before the typing because it copies rows from the takeoff form to the
    // landing form and would overwrite entries made earlier.
    shell_.form1T().mnuSwitch->trigger();
    Form1L& form = shell_.form1L();
    ASSERT_TRUE(form.isVisible());
    PerformancePanel& panel = form.Panel(1);
    const char* rows[] = {"500", "270", "5000", "", "", "0", "1013", "20", "250", "15", "", "", "", "", "10500"};
    for (int row = 1; row <= 15; ++row) Type(panel.Text[row], rows[row - 1]);
    panel.OptionEAI2->setChecked(true);

    // Copied after the typing and clicking, since the controls write some options into the state
    // as they change and the expected run needs those same options.
    ProgramState expectedState = shell_.state();
    LandingPanelState input;
    for (int row = 1; row <= 15; ++row) input.rows[row] = rows[row - 1];
    // Matches the click on OptionEAI2, the "Anti-Ice On" button. The flaps are left as the panel
    // starts, so the input keeps its default for them.
    input.antiIceOn = true;
    input.depthText = "Depth";
    const LandingPanelResult expected = RunLanding(expectedState, 1, input);

    QTest::mouseClick(panel.CommandGo, Qt::LeftButton);
    EXPECT_EQ(panel.TextOutputA->toPlainText(), BoxText(expected.textA));
    EXPECT_EQ(panel.TextOutputB->toPlainText(), BoxText(expected.textB));
    EXPECT_EQ(panel.LabelWarning->text(), QString::fromStdString(expected.verdict));
    for (int row = 1; row <= 15; ++row) EXPECT_EQ(panel.Text[row]->text(), QString::fromStdString(input.rows[row]));
}

TEST_F(PerformanceFormTest, LandingCautionsAreShownInAMessageBox) {
    shell_.form1T().mnuSwitch->trigger();
    PerformancePanel& panel = shell_.form1L().Panel(1);
    // Wind from 090 on a runway heading of 270 is 180 degrees off, so the whole 5 knots is
    // tailwind. Together with the snow chosen below this meets both halves of the caution.
    const char* rows[] = {"500", "270", "5000", "", "", "0", "29.92", "-5", "090", "5", "", "", "", "", "10500"};
    for (int row = 1; row <= 15; ++row) Type(panel.Text[row], rows[row - 1]);
    panel.Combo->setCurrentIndex(4);  // snow
    Type(panel.TextDepth, "0.5");

    QTest::mouseClick(panel.CommandGo, Qt::LeftButton);
    // An assertion, not an expectation, because messages_[0] is read next and must exist. Exactly
    // one entry also means that the caution is not repeated.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(
        messages_[0],
        QStringLiteral("Landings on precipitation covered runways with any tailwind component are not recommended!"));
}

TEST_F(PerformanceFormTest, PanelButtonsStepThroughThePanels) {
    Form1T& form = shell_.form1T();
    // A reference into the live state, so each step below sees the panel number that the last
    // click left there.
    const AppState& app = shell_.state().appState;
    // Returns the number of the visible panel, 0 when none is visible and -1 when several are.
    // Panels 1 and 2 both showing give shown = 1 and then -1, which no step expects, so an old
    // panel left visible fails the test.
    auto visiblePanel = [&form] {
        int shown = 0;
        for (int p = 1; p <= kPanelCount; ++p) {
            if (form.Panel(p).isVisible()) shown = shown == 0 ? p : -1;
        }
        return shown;
    };
    // The steps form one walk and depend on their order: 1, 1, 2, 3, 3, 2. It tries both ends,
    // where a further click must neither wrap round nor leave the range.
    const struct {
        int click;  // -1 "<<", +1 ">>"
        int panelAfter;
        const char* covers;
    } steps[] = {
        {-1, 1, "\"<<\" on the first panel stays"}, {+1, 2, "\">>\" to panel 2"},      {+1, 3, "\">>\" to panel 3"},
        {+1, 3, "\">>\" on the last panel stays"},  {-1, 2, "\"<<\" back to panel 2"},
    };
    for (const auto& step : steps) {
        // Every panel has its own pair of buttons, so the click has to go to the panel that is
        // active now. The reference is taken again for each step.
        PerformancePanel& shown = form.Panel(app.ActivePanel);
        QTest::mouseClick(step.click < 0 ? shown.CommandPrevious : shown.CommandNext, Qt::LeftButton);
        EXPECT_EQ(app.ActivePanel, step.panelAfter) << step.covers;
        // The state holds the panel twice, counted from 1 and from 0, and both must move together:
        // panel 3 goes with index 2.
        EXPECT_EQ(app.ActivePanelIndex, step.panelAfter - 1) << step.covers;
        EXPECT_EQ(visiblePanel(), step.panelAfter) << step.covers;
        EXPECT_TRUE(form.windowTitle().contains(QStringLiteral("Panel %1").arg(step.panelAfter))) << step.covers;
    }
}

// The texts a pilot reads on a panel, found by the names the panels' controls go by.
TEST_F(PerformanceFormTest, PanelControlsCarryTheirNamesAndTexts) {
    // Compared character for character, spacing included, so a change to a caption on the form has
    // to be made here as well. Both forms are held to the same fifteen texts.
    const char* rowCaptions[] = {"Field Elevation (ft)",
                                 "Runway Heading (deg)",
                                 "Runway Length (ft)",
                                 "Stopway (ft)",
                                 "Clearway(ft)",
                                 "Runway Slope (%)",
                                 "Altimeter Setting",
                                 "Temperature (deg C)",
                                 "Wind Direction (deg)",
                                 "Wind Speed (Kts)",
                                 "Reqired SID Gradient (ft/Nm)",
                                 "To Altitude (msl)",
                                 "Obstacle True Height (ft)",
                                 "Obstacle Distance (ft)",
                                 "Weight (lb)"};
    const QStringList conditions{"Dry Runway", "Wet Runway",   "Water Covered", "Slush Covered",
                                 "Snow",       "Compact Snow", "Wet Ice"};
    // The forms differ in the second flaps button, 0 degrees for takeoff and 10 for landing; the
    // other texts checked in the loop are common to both.
    const struct {
        PerformanceForm* form;
        const char* secondFlaps;
    } forms[] = {{&shell_.form1T(), "Flaps  0 deg."}, {&shell_.form1L(), "Flaps 10 deg."}};
    for (const auto& f : forms) {
        PerformanceForm& form = *f.form;
        const QString on = form.objectName();
        // Looks a control up by object name, trying buttons first (push, radio and check boxes
        // share QAbstractButton), then labels, then line edits. A name that is not found yields a
        // text containing that name, so the failed comparison tells which control is absent.
        auto text = [&form](const char* name) {
            if (auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name))) return button->text();
            if (auto* label = form.findChild<QLabel*>(QString::fromLatin1(name))) return label->text();
            if (auto* box = form.findChild<QLineEdit*>(QString::fromLatin1(name))) return box->text();
            return QStringLiteral("<no control %1>").arg(QString::fromLatin1(name));
        };
        for (int row = 1; row <= 15; ++row) {
            // The names are built as panel number, then row in brackets: row 3 of panel 2 is
            // "Label2(3)".
            EXPECT_EQ(text(QStringLiteral("Label2(%1)").arg(row).toLatin1().constData()),
                      QString::fromLatin1(rowCaptions[row - 1]))
                << on.toStdString() << " row " << row;
        }
        EXPECT_EQ(text("Option2Flaps1"), QStringLiteral("Flaps 15 deg.")) << on.toStdString();
        EXPECT_EQ(text("Option2Flaps2"), QString::fromLatin1(f.secondFlaps)) << on.toStdString();
        EXPECT_EQ(text("Option2EAI1"), QStringLiteral("Anti-Ice Off")) << on.toStdString();
        EXPECT_EQ(text("Option2EAI2"), QStringLiteral("Anti-Ice On")) << on.toStdString();
        EXPECT_EQ(text("LabelASK2"), QStringLiteral("Antiskid")) << on.toStdString();
        EXPECT_EQ(text("LabelInches2"), QStringLiteral("In.")) << on.toStdString();
        EXPECT_EQ(text("TextDepth2"), QStringLiteral("Depth")) << on.toStdString();
        EXPECT_EQ(text("CheckWeight(2)"), QStringLiteral("Use")) << on.toStdString();
        EXPECT_EQ(text("CommandGo2"), QStringLiteral("Go")) << on.toStdString();

        // Collects a combo box's entries in order. If no combo has that name the list stays empty
        // and the comparison fails.
        auto items = [&form](const char* name) {
            QStringList list;
            if (auto* combo = form.findChild<QComboBox*>(QString::fromLatin1(name))) {
                for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
            }
            return list;
        };
        // The order counts as much as the wording, because the selected index is itself the stored
        // runway condition: "Wet Runway" must stay 1 and "Snow" must stay 4.
        EXPECT_EQ(items("Combo2"), conditions) << on.toStdString();
        EXPECT_EQ(items("ComboASK2"), (QStringList{"Operative", "Inoperative"})) << on.toStdString();
    }
    EXPECT_EQ(shell_.form1T().findChild<QComboBox*>(QStringLiteral("ComboAttn2"))->itemText(1),
              QStringLiteral("Stowed"));
    EXPECT_EQ(shell_.form1T().findChild<QComboBox*>(QStringLiteral("ComboAttn2"))->itemText(0), QStringLiteral("Auto"));
    EXPECT_EQ(shell_.form1T().MnuUnusedRwy->text(), QStringLiteral("Account for Unused Runway"));
    EXPECT_EQ(shell_.form1T().MnuUnusedRwy->objectName(), QStringLiteral("MnuUnusedRwy"));
}

TEST_F(PerformanceFormTest, UnusedRunwayItemSwitchesTheOptionAndItsCheckMark) {
    QAction* item = shell_.form1T().MnuUnusedRwy;
    // Bound by reference so that the same name shows the option's new value after each trigger.
    const int& option = shell_.state().performanceOptions.AccountUnusedRunway;
    ASSERT_EQ(option, 0);
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_EQ(option, 1);
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_EQ(option, 0);
    EXPECT_FALSE(item->isChecked());
    // Shown again, the form takes the check mark from the option.
    shell_.state().performanceOptions.AccountUnusedRunway = 1;
    // The option was changed directly, past the menu item, so the check mark is still clear here
    // and SameAsFormLoad() has to set it.
    shell_.form1T().SameAsFormLoad();
    EXPECT_TRUE(item->isChecked());
}

TEST_F(PerformanceFormTest, LandingConfigurationCodeItemsChooseTheCodeAndTickIt) {
    Form1L& form = shell_.form1L();
    // A writable reference to the stored code: the loop reads through it what the items chose, and
    // the end of the test writes through it as if the settings had been loaded.
    std::string& code = shell_.state().performanceOptions.LandingConfigCode;
    ASSERT_NE(form.MnuConfigAL, nullptr);
    EXPECT_EQ(form.MnuConfigAM->text(), QStringLiteral("Landing Configuration Code - AM"));
    EXPECT_EQ(shell_.form1T().MnuConfigAL, nullptr) << "the takeoff form has no such items";
    // Choosing AM twice matters because triggering a checkable action flips its mark: without
    // being set again after the choice, the second trigger would leave AM unticked while the code
    // still says "AM".
    const struct {
        QAction* item;
        const char* code;
        const char* covers;
    } rows[] = {
        {form.MnuConfigAM, "AM", "AM chosen"},
        {form.MnuConfigAM, "AM", "AM chosen twice stays ticked"},
        {form.MnuConfigAL, "AL", "back to AL"},
    };
    for (const auto& row : rows) {
        row.item->trigger();
        EXPECT_EQ(code, row.code) << row.covers;
        // Both marks are derived from the code, so exactly the item that matches it is ticked and
        // the other is clear.
        EXPECT_EQ(form.MnuConfigAM->isChecked(), code == "AM") << row.covers;
        EXPECT_EQ(form.MnuConfigAL->isChecked(), code == "AL") << row.covers;
    }
    // Shown again, the form takes the tick from the option (as read from the settings).
    code = "AM";
    form.SameAsFormLoad();
    EXPECT_TRUE(form.MnuConfigAM->isChecked());
    EXPECT_FALSE(form.MnuConfigAL->isChecked());
}

TEST_F(PerformanceFormTest, SidObstacleAndDepthBoxesShowTheirRows) {
    PerformancePanel& panel = shell_.form1T().Panel(1);
    // Typed while the rows are hidden, so that the later check on "400" shows that neither showing
    // nor hiding a row touches its text.
    Type(panel.Text[11], "400");
    Type(panel.Text[13], "150");
    EXPECT_FALSE(panel.Text[11]->isVisible());
    EXPECT_FALSE(panel.Text[13]->isVisible());
    // CheckSID governs rows 11 and 12, CheckObs rows 13 and 14. Row 13 is checked in between to
    // show that the first box leaves the second pair hidden.
    QTest::mouseClick(panel.CheckSID, Qt::LeftButton);
    EXPECT_TRUE(panel.Text[11]->isVisible());
    EXPECT_TRUE(panel.Text[12]->isVisible());
    EXPECT_FALSE(panel.Text[13]->isVisible());
    QTest::mouseClick(panel.CheckObs, Qt::LeftButton);
    EXPECT_TRUE(panel.Text[14]->isVisible());
    QTest::mouseClick(panel.CheckSID, Qt::LeftButton);
    EXPECT_FALSE(panel.Text[11]->isVisible());
    EXPECT_EQ(panel.Text[11]->text(), QStringLiteral("400"));  // hiding keeps the text

    const PanelOptions& options = shell_.state().panelOptions;
    // Covers all seven conditions. Depth and its unit label belong to indexes 2 to 4 (water,
    // slush, snow); for 0, 1, 5 and 6 both must be hidden, while the index is stored in every
    // case.
    for (int condition = 0; condition <= 6; ++condition) {
        panel.Combo->setCurrentIndex(condition);
        EXPECT_EQ(panel.TextDepth->isVisible(), condition >= 2 && condition <= 4) << condition;
        EXPECT_EQ(panel.LabelInches->isVisible(), condition >= 2 && condition <= 4) << condition;
        EXPECT_EQ(options.RunwayCondition[1][1], condition);
    }
    EXPECT_EQ(options.TakeoffDepth[1], 0);  // "Depth" reads as 0
    // The number at the front is read and the rest ignored, so "0.25 in" gives 0.25, a value
    // binary floating point holds exactly and EXPECT_EQ can compare. The loop ended on "Wet Ice",
    // so the depth is stored even while its box is hidden.
    Type(panel.TextDepth, "0.25 in");
    EXPECT_EQ(options.TakeoffDepth[1], 0.25);
    panel.ComboASK->setCurrentIndex(1);
    panel.ComboAttn->setCurrentIndex(1);
    EXPECT_EQ(options.TakeoffAntiskidIndex[1], 1);
    EXPECT_EQ(options.AttenuatorsIndex[1], 1);
    EXPECT_EQ(panel.Combo->itemText(3), QStringLiteral("Slush Covered"));
}

TEST_F(PerformanceFormTest, SwitchingFormsCarriesThePanel) {
    Form1T& takeoff = shell_.form1T();
    Form1L& landing = shell_.form1L();
    QTest::mouseClick(takeoff.Panel(1).CommandNext, Qt::LeftButton);  // panel 2
    PerformancePanel& t2 = takeoff.Panel(2);
    // Each row gets a value of its own, 201 to 215, so a row copied into the wrong place would
    // show.
    for (int row = 1; row <= 15; ++row) Type(t2.Text[row], QString::number(200 + row).toLatin1().constData());
    t2.OptionEAI2->setChecked(true);
    t2.SetContaminationOption(2);
    takeoff.move(123, 77);
    // Read back after the move instead of reusing 123 and 77, because the window system may place
    // a window differently from what was asked.
    const QPoint takeoffPosition = takeoff.pos();

    takeoff.mnuSwitch->trigger();
    EXPECT_TRUE(landing.isVisible());
    EXPECT_FALSE(takeoff.isVisible());
    EXPECT_EQ(shell_.state().appState.MainMode, "Landing");
    EXPECT_EQ(shell_.state().appState.ActivePanel, 2);
    EXPECT_TRUE(landing.Panel(2).isVisible());
    EXPECT_TRUE(landing.windowTitle().contains(QStringLiteral("Panel 2")));
    EXPECT_EQ(landing.pos(), takeoffPosition);
    PerformancePanel& l2 = landing.Panel(2);
    // Rows 1 to 10, airport and weather, are carried over. The weight in row 15 is carried under
    // conditions of its own, tried at the end of this test.
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(l2.Text[row]->text(), QString::number(200 + row)) << row;
    EXPECT_EQ(l2.Text[15]->text(), QStringLiteral("215"));  // "Use" ticked
    EXPECT_TRUE(l2.OptionEAI2->isChecked());
    EXPECT_TRUE(l2.OptionCntam[2]->isChecked());
    // Switching also writes the settings file; nothing earlier in this test saved it.
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "Rid82i.ini"));

    // Back to takeoff with changed weather; the weight goes only one way.
    Type(l2.Text[8], "-5");
    Type(l2.Text[15], "9999");
    l2.OptionEAI1->setChecked(true);
    landing.mnuSwitch->trigger();
    EXPECT_TRUE(takeoff.isVisible());
    EXPECT_FALSE(landing.isVisible());
    EXPECT_EQ(shell_.state().appState.MainMode, "Takeoff");
    // Weather and anti-ice come back from the landing form, but its 9999 must not replace the
    // takeoff weight of 215.
    EXPECT_EQ(t2.Text[8]->text(), QStringLiteral("-5"));
    EXPECT_EQ(t2.Text[15]->text(), QStringLiteral("215"));
    EXPECT_TRUE(t2.OptionEAI1->isChecked());
    EXPECT_TRUE(t2.isVisible());

    // With "Use" clear, or a weight of "0", the landing weight stays.
    const struct {
        bool use;
        const char* weight;
        const char* landingWeightAfter;
        const char* covers;
    } cases[] = {
        {false, "11000", "9999", "\"Use\" clear"},
        {true, "0", "9999", "weight row \"0\""},
        {true, "11000", "11000", "\"Use\" ticked"},
    };
    // Every case first puts 9999 back into the landing weight, so a result of 9999 means nothing
    // was handed over. The second switch returns to the takeoff form, where the next case has to
    // start.
    for (const auto& c : cases) {
        Type(l2.Text[15], "9999");
        t2.CheckWeight->setChecked(c.use);
        Type(t2.Text[15], c.weight);
        takeoff.mnuSwitch->trigger();
        EXPECT_EQ(l2.Text[15]->text(), QString::fromLatin1(c.landingWeightAfter)) << c.covers;
        landing.mnuSwitch->trigger();
    }
}

// A form left is unloaded: coming back, it shows the rows the settings hold and no result
// that was computed for other inputs.
TEST_F(PerformanceFormTest, AFormLeftComesBackWithoutItsResults) {
    Form1T& takeoff = shell_.form1T();
    Form1L& landing = shell_.form1L();
    PerformancePanel& t1 = takeoff.Panel(1);
    PerformancePanel& l1 = landing.Panel(1);
    const char* rows[] = {"1000", "090", "4000", "", "", "0", "29.92", "15", "090", "0", "", "", "", "", "11000"};
    for (int row = 1; row <= 15; ++row) Type(t1.Text[row], rows[row - 1]);
    QTest::mouseClick(t1.CommandGo, Qt::LeftButton);
    // Output and verdict must be there first, otherwise finding them empty after the return would
    // prove nothing.
    ASSERT_FALSE(t1.TextOutputA->toPlainText().isEmpty());
    ASSERT_FALSE(t1.LabelWarning->text().isEmpty());

    // The runway changes on the landing form; back on takeoff the 4000-ft answer is gone.
    takeoff.mnuSwitch->trigger();
    // Only the runway length is typed; the other entries came across with the switch. 11000 lb on
    // 3000 ft is expected to give a red verdict.
    Type(l1.Text[3], "3000");
    QTest::mouseClick(l1.CommandGo, Qt::LeftButton);
    ASSERT_FALSE(l1.LabelWarning->text().isEmpty());
    ASSERT_EQ(l1.LabelWarning->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    landing.mnuSwitch->trigger();
    // The row shows the shortened runway, so the answer worked out for 4000 ft would no longer
    // belong to it. Row 8 was not edited and still shows 15.
    EXPECT_EQ(t1.Text[3]->text(), QStringLiteral("3000"));
    EXPECT_EQ(t1.Text[8]->text(), QStringLiteral("15"));
    EXPECT_TRUE(t1.TextOutputA->toPlainText().isEmpty());
    EXPECT_TRUE(t1.TextOutputB->toPlainText().isEmpty());
    EXPECT_TRUE(t1.LabelWarning->text().isEmpty());

    // The landing verdict does not come back in the panel's text colour: it does not come back.
    takeoff.mnuSwitch->trigger();
    EXPECT_EQ(l1.Text[3]->text(), QStringLiteral("3000"));
    EXPECT_TRUE(l1.LabelWarning->text().isEmpty());
    EXPECT_TRUE(l1.TextOutputA->toPlainText().isEmpty());
    EXPECT_TRUE(l1.TextOutputB->toPlainText().isEmpty());
    // Emptying the verdict must not reset the label's font, so the next verdict is drawn bold
    // again.
    EXPECT_TRUE(l1.LabelWarning->font().bold());
}

TEST_F(PerformanceFormTest, SwitchingWhenTheSettingsCannotBeWrittenKeepsTheEntries) {
    Form1T& takeoff = shell_.form1T();
    takeoff.mnuSwitch->trigger();  // a settings file with the rows as they are now
    shell_.form1L().mnuSwitch->trigger();
    ASSERT_TRUE(messages_.empty());
    // A folder that is not empty stands where the settings file goes: the save fails and says so.
    std::filesystem::remove(folder_.path() / "Rid82i.ini");
    // Creates the folder under the settings file's own name with a second one inside it. The inner
    // folder matters: an empty directory could simply be removed or replaced, one with contents
    // cannot.
    std::filesystem::create_directories(folder_.path() / "Rid82i.ini" / "in-the-way");
    Type(takeoff.Panel(1).Text[1], "2500");
    Type(takeoff.Panel(1).Text[7], "30.12");
    takeoff.mnuSwitch->trigger();
    // One message for one failed save, and it names the file concerned.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("Rid82i.ini")));
    // The failed save does not stop the switch: the landing form opens with the new elevation of
    // 2500, taken from the running program and not from a file.
    EXPECT_TRUE(shell_.form1L().isVisible());
    EXPECT_EQ(shell_.form1L().Panel(1).Text[1]->text(), QStringLiteral("2500"));
    // A form that is left normally falls back to the rows in the settings. As these were not
    // written, that would bring back the older altimeter setting, so the typed 30.12 has to stay.
    EXPECT_EQ(takeoff.Panel(1).Text[7]->text(), QStringLiteral("30.12"));
}

TEST_F(PerformanceFormTest, RunwayFilesFillTheActivePanel) {
    Form1T& form = shell_.form1T();
    PerformancePanel& panel = form.Panel(1);
    // Rows 1 to 6 describe the runway. Rows 11 and 14 are added below because the file keeps SID
    // and obstacle data as well, and row 8 because it does not keep weather.
    const char* values[] = {"353", "050", "10663", "0", "200", "-0.1"};
    for (int row = 1; row <= 6; ++row) Type(panel.Text[row], values[row - 1]);
    Type(panel.Text[11], "400");
    Type(panel.Text[14], "12000");
    Type(panel.Text[8], "25");
    panel.TextInfo->setText(QStringLiteral("LDZA Zagreb"));
    const QString path = QString::fromStdString((folder_.path() / "LDZA05.a3c").string());
    ASSERT_TRUE(form.SaveRunwayFileAs(path));
    // The first line is the info text in quotes: 11 characters, two quotes and the line end make
    // the 15 compared here.
    EXPECT_EQ(folder_.Read("LDZA05.a3c").substr(0, 15), "\"LDZA Zagreb\"\r\n");

    QTest::mouseClick(panel.CommandClear, Qt::LeftButton);
    for (int row = 1; row <= 15; ++row) EXPECT_TRUE(panel.Text[row]->text().isEmpty()) << row;
    // Differs from the 25 present when the file was saved, so a temperature wrongly read from the
    // file could not pass as the typed one.
    Type(panel.Text[8], "30");
    ASSERT_TRUE(form.OpenRunwayFile(path));
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(panel.Text[row]->text(), QString::fromLatin1(values[row - 1]));
    EXPECT_EQ(panel.Text[11]->text(), QStringLiteral("400"));
    EXPECT_EQ(panel.Text[14]->text(), QStringLiteral("12000"));
    EXPECT_EQ(panel.Text[8]->text(), QStringLiteral("30"));  // weather is not in the file
    EXPECT_EQ(panel.TextInfo->text(), QStringLiteral("LDZA Zagreb"));
    EXPECT_TRUE(messages_.empty());

    // A file of another kind changes nothing and says so.
    folder_.Write("notes.a3c", "\"only\"\r\n\"three\"\r\n\"lines\"\r\n");
    EXPECT_FALSE(form.OpenRunwayFile(QString::fromStdString((folder_.path() / "notes.a3c").string())));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("notes.a3c")));
    EXPECT_EQ(panel.Text[3]->text(), QStringLiteral("10663"));
    EXPECT_EQ(panel.TextInfo->text(), QStringLiteral("LDZA Zagreb"));
}

TEST_F(PerformanceFormTest, ClearEmptiesRowsAndOutputs) {
    PerformancePanel& panel = shell_.form1T().Panel(1);
    Type(panel.Text[3], "6000");
    // Outputs and verdict are put in directly, so the test needs no valid input and no run. The
    // line break makes box A hold more than one line.
    panel.ShowOutputs("A\r\nB", kColorRed, "C");
    panel.ShowVerdict("Climb Limited!", kColorRed);
    panel.Combo->setCurrentIndex(2);
    QTest::mouseClick(panel.CommandClear, Qt::LeftButton);
    EXPECT_TRUE(panel.Text[3]->text().isEmpty());
    EXPECT_TRUE(panel.TextOutputA->toPlainText().isEmpty());
    EXPECT_TRUE(panel.TextOutputB->toPlainText().isEmpty());
    EXPECT_TRUE(panel.LabelWarning->text().isEmpty());
    EXPECT_EQ(panel.Combo->currentIndex(), 2);  // the options stay
}

TEST_F(PerformanceFormTest, VerdictColourFollowsTheCaptionOnPanelChange) {
    Form1T& form = shell_.form1T();
    // Both colours are deliberately the opposite of what the captions call for: "Not Limited" is
    // given red and "Limited" green. Moving to the panel must work the colour out from the caption
    // again, giving green and then red.
    form.Panel(2).ShowVerdict("Weight Not Limited!", kColorRed);
    form.Panel(3).ShowVerdict("Field Length Limited!", kColorGreen);
    QTest::mouseClick(form.Panel(1).CommandNext, Qt::LeftButton);
    EXPECT_EQ(form.Panel(2).LabelWarning->palette().color(QPalette::WindowText), ColorFromBgr(kColorGreen));
    QTest::mouseClick(form.Panel(2).CommandNext, Qt::LeftButton);
    EXPECT_EQ(form.Panel(3).LabelWarning->palette().color(QPalette::WindowText), ColorFromBgr(kColorRed));
}

TEST_F(PerformanceFormTest, AFormIsNeverPlacedOffTheScreens) {
    AppState& app = shell_.state().appState;
    // A twip is 1/1440 inch, so at 96 dots an inch 900000 twips are 60000 pixels, beyond any
    // ordinary desktop. screenAt() returns null for a point on no screen, hence the check below.
    app.MainFormLeft = 900000;  // twips: a screen that is no longer there
    app.MainFormTop = 600000;
    shell_.form1L().SameAsFormLoad();
    EXPECT_NE(QGuiApplication::screenAt(shell_.form1L().pos()), nullptr);
    // A position that lies on the screen must be kept as stored: the correction applies to places
    // off the screens.
    app.MainFormLeft = 1500;
    app.MainFormTop = 900;
    shell_.form1L().SameAsFormLoad();
    EXPECT_EQ(shell_.form1L().pos(), QPoint(TwipsToPixels(1500), TwipsToPixels(900)));
}

TEST_F(PerformanceFormTest, PanelColoursFollowTheDisplayScheme) {
    ProgramState& state = shell_.state();
    // Colour numbers hold blue in the high byte and red in the low one, the reverse of QColor's
    // argument order: 0xFF0000 is QColor(0, 0, 255), and 0x00FFFF is red plus green, QColor(255,
    // 255, 0).
    state.displayScheme.PanelBackColor[2] = 0x00FF0000L;  // blue
    state.displayScheme.PanelForeColor[2] = 0x0000FFFFL;  // yellow
    Form1L& landing = shell_.form1L();
    PerformancePanel& l2 = landing.Panel(2);
    l2.ShowVerdict("Runway Limited!", kColorRed);
    l2.ShowOutputs("Please check the following:", kColorRed, "");
    shell_.form1T().mnuSwitch->trigger();
    // Moving to panel 2 is what applies the scheme. Verdict and output were set in red beforehand
    // so that the checks can tell which of them gets recoloured.
    QTest::mouseClick(landing.Panel(1).CommandNext, Qt::LeftButton);
    EXPECT_EQ(l2.palette().color(QPalette::Window), QColor(0, 0, 255));
    // The landing verdict takes the panel's text colour; box A keeps its run's colour.
    EXPECT_EQ(l2.LabelWarning->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(l2.TextOutputA->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(l2.Label[1]->palette().color(QPalette::Window), QColor(255, 255, 255));

    // Night view: white on black, the boxes too, and box A's window-background text shows.
    state.displayScheme.NightView = -1;
    // The flag marks the number as an index into the system colours instead of a BGR value. Index
    // 5 is the window background, which on a black box must not end up as black text.
    l2.ShowOutputs("RV-5", kSystemColorFlag | 5, "");
    // Panel 2 is already showing, so the test leaves it and returns to have the colours applied
    // again under night view.
    QTest::mouseClick(l2.CommandPrevious, Qt::LeftButton);
    QTest::mouseClick(landing.Panel(1).CommandNext, Qt::LeftButton);
    EXPECT_EQ(l2.palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(l2.Text[1]->palette().color(QPalette::Base), QColor(0, 0, 0));
    EXPECT_EQ(l2.TextOutputA->palette().color(QPalette::Base), QColor(0, 0, 0));
    EXPECT_NE(l2.TextOutputA->palette().color(QPalette::Text), QColor(0, 0, 0));
}

}  // namespace
}  // namespace rv5

namespace rv5 {
namespace {

// Enter moves on through the rows shown and then to "Go"; Up and Down stay within a frame.
TEST_F(PerformanceFormTest, KeysMoveThroughThePanelRows) {
    // Row numbers start at 1, which leaves 0 free to stand for the button.
    constexpr int kGo = 0;
    const struct {
        bool landing;
        bool sidTicked;
        int fromRow;
        Qt::Key key;
        int focusAfter;  // a row, or kGo
        const char* covers;
    } cases[] = {
        {false, false, 1, Qt::Key_Return, 2, "Enter to the next row"},
        {false, false, 6, Qt::Key_Enter, 7, "keypad Enter, from the airport frame to the weather frame"},
        {false, false, 10, Qt::Key_Return, 15, "SID and obstacle rows hidden: on to the weight"},
        {false, true, 10, Qt::Key_Return, 11, "SID ticked: on to its rows"},
        {false, true, 12, Qt::Key_Return, 15, "obstacle rows hidden after the SID rows"},
        {false, false, 15, Qt::Key_Return, kGo, "the last row leads to Go"},
        {true, false, 10, Qt::Key_Return, 15, "landing: the weather leads to the weight"},
        {false, false, 3, Qt::Key_Down, 4, "Down to the next row of the frame"},
        {false, false, 6, Qt::Key_Down, 6, "Down on the last row of a frame stays"},
        {false, false, 8, Qt::Key_Up, 7, "Up to the row above"},
        {false, false, 7, Qt::Key_Up, 7, "Up on the first row of a frame stays"},
    };
    for (const auto& c : cases) {
        // Switches only when the other form is showing. The menu item used belongs to the form
        // being left, so a landing case goes through the takeoff form's item and the reverse.
        if (c.landing != shell_.form1L().isVisible()) {
            (c.landing ? static_cast<PerformanceForm&>(shell_.form1T()) : shell_.form1L()).mnuSwitch->trigger();
        }
        PerformanceForm& form = c.landing ? static_cast<PerformanceForm&>(shell_.form1L()) : shell_.form1T();
        form.activateWindow();
        // Keyboard focus exists only in an active window; without this wait focusWidget() could
        // still be null when it is compared.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << c.covers;
        PerformancePanel& panel = form.Panel(1);
        panel.CheckSID->setChecked(c.sidTicked);
        // Gives the row a text that the key must leave alone, since moving on may neither clear
        // nor change the entry.
        Type(panel.Text[c.fromRow], "12");
        panel.Text[c.fromRow]->setFocus();
        QTest::keyClick(panel.Text[c.fromRow], c.key);
        QWidget* expected = c.focusAfter == kGo ? static_cast<QWidget*>(panel.CommandGo) : panel.Text[c.focusAfter];
        EXPECT_EQ(QApplication::focusWidget(), expected) << c.covers;
        EXPECT_EQ(panel.Text[c.fromRow]->text(), QStringLiteral("12")) << c.covers;
        EXPECT_TRUE(panel.TextOutputA->toPlainText().isEmpty()) << c.covers << ": nothing runs before Go";
    }
}

TEST_F(PerformanceFormTest, EnterOnGoRunsIt) {
    for (PerformanceForm* form :
         {static_cast<PerformanceForm*>(&shell_.form1T()), static_cast<PerformanceForm*>(&shell_.form1L())}) {
        // The takeoff form is up from the start, so this triggers on the second round and brings
        // up the landing form.
        if (!form->isVisible()) shell_.form1T().mnuSwitch->trigger();
        PerformancePanel& panel = form->Panel(1);
        QTest::keyClick(panel.CommandGo, Qt::Key_Return);
        // Empty rows are refused, and the refusal is what Go shows.
        EXPECT_TRUE(panel.TextOutputA->toPlainText().startsWith(QStringLiteral("Please check the following:")))
            << form->objectName().toStdString();
    }
}

}  // namespace
}  // namespace rv5
