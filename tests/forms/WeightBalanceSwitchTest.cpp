/*
 * Checks how the weight-and-balance form works with the rest of the program: the weight it hands
 * to the takeoff and landing forms, the switching among the three, the files kept at exit, and the
 * sheet passed to printing and saving. The fixture writes a small station file first and then
 * starts the program on that folder, so the form opens with known loads. The hand-over cases form
 * a table of actions done on the form, each with the weight expected in row 15 of the active
 * panel.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <string>

#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "files/SettingsFile.h"
#include "forms/Form1L.h"
#include "forms/Form1T.h"
#include "forms/Form1WB.h"
#include "forms/WindowUnits.h"
#include "reports/ui/FormFileSave.h"
#include "reports/ui/FormPrint.h"
#include "reports/ui/ReportWindows.h"
#include "tests/app/WindowTestSupport.h"
#include "wb/StationFileText.h"
#include "wb/StationFiles.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

// The loads behind the expected weights below: 8000 + 170 + 170 + 100 + 3000 fuel is 11440 on the
// ramp, less 100 for taxi is 11340 at takeoff, less 1500 burned is 9840 at landing. Station arrays
// are filled from index 1.
StationFileValues TwoSeatsOneBaggageArea() {
    StationFileValues file;
    file.basicOperatingWeightText = "8000";
    file.basicOperatingArmText = "281";
    file.seatArmTexts[1] = "142";
    file.seatArmTexts[2] = "142";
    file.baggageArmTexts[1] = "360";
    file.seatWeightTexts[1] = "170";
    file.seatWeightTexts[2] = "170";
    file.baggageWeightTexts[1] = "100";
    file.rampFuelText = "3000";
    file.taxiFuelText = "100";
    file.fuelBurnedText = "1500";
    file.seatStations = 2;
    file.baggageStations = 1;
    return file;
}

class WeightBalanceSwitchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::EnsureApplication();
        // Must come before StartProgram(), so that the file is already in the folder when the
        // program starts there.
        folder_.Write(kStationFileName, WriteStationFileText(TwoSeatsOneBaggageArea(), StationArmForm::Bare));
        StartProgram();
    }

    void StartProgram() {
        shell_.Main(folder_.path());
        // The licence is clicked only if it is showing, so the start also works when the program
        // goes straight past it.
        if (shell_.licence().isVisible()) QTest::mouseClick(shell_.licence().CommandOK, Qt::LeftButton);
        shell_.splash().Timer1Timer();
        shell_.splash().Timer1Timer();
        shell_.messageSink = [this](const QString& text) { messages_.push_back(text.toStdString()); };
    }

    TemporaryProgramFolder folder_;
    ProgramShell shell_;
    std::vector<std::string> messages_;
};

// What the pilot does on the weight-and-balance form before leaving it.
using Visit = std::function<void(Form1WB&)>;

// One case of the hand-over test: which form is entered on leaving, what is done before, and the
// text row 15 must then show.
struct HandOverRow {
    const char* covers;
    bool toTakeoff;
    Visit visit;
    const char* row15;  // what row 15 of panel 2 shows afterwards
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandOverRow. Failures then print the description instead of the raw bytes of the struct.
void PrintTo(const HandOverRow& row, std::ostream* out) { *out << row.covers; }

// Joins the started program with the table parameter, so every row runs against a fresh program
// and folder.
class WeightBalanceHandOverTest : public WeightBalanceSwitchTest, public ::testing::WithParamInterface<HandOverRow> {};

TEST_P(WeightBalanceHandOverTest, LeavingHandsTheLastComputedWeightToRow15) {
    const HandOverRow& row = GetParam();
    PerformanceForm& target =
        row.toTakeoff ? static_cast<PerformanceForm&>(shell_.form1T()) : static_cast<PerformanceForm&>(shell_.form1L());
    // Moves off panel 1 so that the test can tell the active panel from the first one. The panel
    // number is shared, so it holds for the landing form too.
    QTest::mouseClick(shell_.form1T().Panel(1).CommandNext, Qt::LeftButton);  // panel 2
    // A marker weight no case computes: if 7777 is still there afterwards, nothing was handed
    // over.
    target.Panel(2).Text[15]->setText(QStringLiteral("7777"));
    shell_.form1T().mnuWB->trigger();
    Form1WB& wb = shell_.form1WB();
    ASSERT_TRUE(wb.isVisible());
    row.visit(wb);
    (row.toTakeoff ? wb.mnuTakeoff : wb.mnuLanding)->trigger();
    EXPECT_TRUE(target.isVisible()) << row.covers;
    EXPECT_FALSE(wb.isVisible()) << row.covers;
    EXPECT_EQ(target.Panel(2).Text[15]->text(), QString::fromLatin1(row.row15)) << row.covers;
    // The weight goes to the active panel alone; row 15 of panel 1 must remain blank.
    EXPECT_EQ(target.Panel(1).Text[15]->text(), QString()) << row.covers;
}

void Go(Form1WB& wb) { QTest::mouseClick(wb.CommandGo1, Qt::LeftButton); }

// The first two rows give 11340 and 9840 from the station file's loads. The last three expect the
// marker, because a weight is handed over only while the latest computation stands.
INSTANTIATE_TEST_SUITE_P(Visits, WeightBalanceHandOverTest,
                         ::testing::Values(HandOverRow{"takeoff receives the takeoff weight", true, Go, "11340"},
                                           HandOverRow{"landing receives the landing weight", false, Go, "9840"},
                                           HandOverRow{"a weight with a half pound is rounded up", false,
                                                       [](Form1WB& wb) {
                                                           // Burning 1499.5 instead of 1500 leaves 9840.5. As
                                                           // 9840 is even, rounding halves to the even number
                                                           // would give 9840, so 9841 shows that a half goes
                                                           // up.
                                                           wb.TextFuel3->setText(QStringLiteral("1499.5"));
                                                           Go(wb);
                                                       },
                                                       "9841"},
                                           HandOverRow{"no Go hands nothing over", true, [](Form1WB&) {}, "7777"},
                                           HandOverRow{"a Clear after a Go hands nothing over", true,
                                                       [](Form1WB& wb) {
                                                           Go(wb);
                                                           QTest::mouseClick(wb.CommandClear1, Qt::LeftButton);
                                                       },
                                                       "7777"},
                                           HandOverRow{"a stopped Go after a computed one hands nothing over", false,
                                                       [](Form1WB& wb) {
                                                           Go(wb);
                                                           // With this fuel box at 0 the second Go stops
                                                           // without a result, and the weight from the first
                                                           // one must not be handed over in its place.
                                                           wb.TextFuel1->setText(QStringLiteral("0"));
                                                           Go(wb);
                                                       },
                                                       "7777"}));

TEST_F(WeightBalanceSwitchTest, SwitchingBetweenTheThreeFormsCarriesThePosition) {
    Form1T& takeoff = shell_.form1T();
    Form1L& landing = shell_.form1L();
    Form1WB& wb = shell_.form1WB();
    takeoff.move(140, 90);
    const QPoint position = takeoff.pos();

    struct Step {
        const char* covers;
        QAction* action;
        QWidget* shown;
        const char* mode;
    };
    // A round trip in which each step begins on the form that the one before it opened, so the
    // order cannot be changed freely.
    const Step steps[] = {
        {"takeoff to weight and balance", takeoff.mnuWB, &wb, "WB"},
        {"weight and balance to landing", wb.mnuLanding, &landing, "Landing"},
        {"landing to weight and balance", landing.mnuWB, &wb, "WB"},
        {"weight and balance to takeoff", wb.mnuTakeoff, &takeoff, "Takeoff"},
    };
    for (const Step& step : steps) {
        step.action->trigger();
        // Exactly the form of this step may be visible; the other two have to be hidden.
        for (QWidget* form : std::initializer_list<QWidget*>{&takeoff, &landing, &wb}) {
            EXPECT_EQ(form->isVisible(), form == step.shown) << step.covers;
        }
        // The position was set once, on the takeoff form, and has to survive all four switches,
        // including those between forms that were not moved themselves.
        EXPECT_EQ(step.shown->pos(), position) << step.covers;
        EXPECT_EQ(shell_.state().appState.MainMode, step.mode) << step.covers;
    }
}

TEST_F(WeightBalanceSwitchTest, TheWeightAndBalanceModeIsWhereTheNextStartBegins) {
    shell_.form1T().mnuWB->trigger();
    shell_.form1WB().mnuFileExit->trigger();
    EXPECT_EQ(ReadSettingsText(folder_.Read(kSettingsFileName), SettingsRecord{}).mainMode, "WB");

    // A second shell on the same folder stands for the next start: what it knows of the first
    // session comes from the files written at exit.
    ProgramShell next;
    next.Main(folder_.path());
    if (next.licence().isVisible()) QTest::mouseClick(next.licence().CommandOK, Qt::LeftButton);
    next.splash().Timer1Timer();
    next.splash().Timer1Timer();
    EXPECT_TRUE(next.form1WB().isVisible());
    EXPECT_FALSE(next.form1T().isVisible());
    // The second start reads the station file as well, so the first seat still has its 170.
    EXPECT_EQ(next.form1WB().TextSeat1[1]->text(), QStringLiteral("170"));
}

// Closing the window ends the program as File > Exit does: both files keep what it showed.
TEST_F(WeightBalanceSwitchTest, ClosingTheWindowKeepsTheStationAndSettingsFiles) {
    shell_.form1T().mnuWB->trigger();
    Form1WB& wb = shell_.form1WB();
    wb.TextSeat1[1]->setText(QStringLiteral("205"));
    wb.move(210, 105);
    // Read back from the window, since the placement granted may differ from the one requested;
    // the settings are compared with this value in twips.
    const QPoint position = wb.pos();
    wb.close();
    EXPECT_TRUE(shell_.exitRequested());
    // The file is read again with blank values to fall back on, so "205" must come from the file
    // itself.
    EXPECT_EQ(LoadStationFile(folder_.path(), StationFileValues{}).seatWeightTexts[1], "205");
    const SettingsRecord settings = ReadSettingsText(folder_.Read(kSettingsFileName), SettingsRecord{});
    EXPECT_EQ(settings.mainMode, "WB");
    EXPECT_EQ(settings.mainFormLeft, PixelsToTwips(position.x()));
    EXPECT_EQ(settings.mainFormTop, PixelsToTwips(position.y()));
}

// The sheet is the form's own: its stations in use, its fuel and its warning.
TEST_F(WeightBalanceSwitchTest, PrintAndSaveOutputTakeTheSheetFromTheForm) {
    ReportDialogs dialogs;
    // Report messages go into the same list instead of opening a dialog that would hold up the
    // test. The callbacks have to be in place before a report is triggered.
    dialogs.showMessage = [this](QWidget*, const QString&, const QString& text) {
        messages_.push_back(text.toStdString());
    };
    shell_.reports().dialogs = dialogs;
    shell_.form1T().mnuWB->trigger();
    Form1WB& wb = shell_.form1WB();
    // At arm 360 this pulls the balance aft: before fuel, the station file's loads balance at
    // about 276.3, and with 1000 in place of 100 at about 284.4.
    wb.TextBagg1[1]->setText(QStringLiteral("1000"));  // far aft: the warning shows
    QTest::mouseClick(wb.CommandGo1, Qt::LeftButton);
    ASSERT_TRUE(wb.LabelWarning->isVisible());

    const WeightBalanceSheetInput sheet = wb.SheetInput();
    ASSERT_EQ(sheet.seats.size(), 2U);
    // The sheet's lists count from 0 and hold just the stations in use, so seats[1] is the second
    // seat, while the form's own boxes count from 1.
    EXPECT_EQ(sheet.seats[1].weightText, "170");
    ASSERT_EQ(sheet.baggage.size(), 1U);
    EXPECT_EQ(sheet.baggage[0].weightText, "1000");
    EXPECT_EQ(sheet.fuel.weightText, "3000");
    EXPECT_TRUE(sheet.warningVisible);

    wb.MnuFileSaveOutput->trigger();
    ASSERT_NE(shell_.reports().editor(), nullptr);
    EXPECT_TRUE(shell_.reports().editor()->RichTextBox1->toPlainText().contains(
        QStringLiteral("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -")));
    EXPECT_TRUE(wb.isEnabled());  // the editor leaves the form as it is
    EXPECT_EQ(shell_.state().appState.MainMode, "WB");

    wb.MnuFilePrint->trigger();
    ASSERT_NE(shell_.reports().printWindow(), nullptr);
    // Unlike the editor, the print window locks the form while it is open, and cancelling has to
    // release it again.
    EXPECT_FALSE(wb.isEnabled());
    QTest::mouseClick(shell_.reports().printWindow()->CommandCancel, Qt::LeftButton);
    EXPECT_TRUE(wb.isEnabled());
}

}  // namespace
}  // namespace rv5
