/*
 * Drives the weight and balance window through a complete program shell and checks what a user
 * would see: texts, colours, messages, focus and painted pixels. A shared fixture writes a small
 * station file to a temporary folder, starts the shell on it and opens the window from the main
 * form's menu. The tests then type loads, click buttons or trigger menu actions, and read results
 * back from the widgets, the envelope view's drawing data and the shell's state. Two parameterized
 * suites run tables of loadings and of window size presets. Message texts go into a list in the
 * fixture, so a test can compare them with what it expects.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "forms/CgEnvelopeView.h"
#include "forms/Form1T.h"
#include "forms/Form1WB.h"
#include "forms/FormWBconfig.h"
#include "forms/WindowUnits.h"
#include "tests/app/WindowTestSupport.h"
#include "wb/StationFileText.h"
#include "wb/StationFiles.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

// Two pilots at 142 in and a tail-cone baggage area at 360 in, with B.O.W. 8000 lb at 281 in.
StationFileValues TwoSeatsOneBaggageArea() {
    // Station arrays are used from index 1, matching the form's box arrays. Rows past the counts
    // set at the end still get an arm, though only two seats and one baggage area are in use.
    StationFileValues file;
    file.basicOperatingWeightText = "8000";
    file.basicOperatingArmText = "281";
    file.seatNames[1] = "Pilot";
    file.seatNames[2] = "Copilot";
    file.seatArmTexts[1] = "142";
    file.seatArmTexts[2] = "142";
    file.baggageNames[1] = "Tail cone";
    file.baggageArmTexts[1] = "360";
    for (int i = 3; i <= kMaxSeatStations; ++i) file.seatArmTexts[i] = "150";
    for (int i = 2; i <= kMaxBaggageStations; ++i) file.baggageArmTexts[i] = "300";
    file.rampFuelText = "0";
    file.taxiFuelText = "0";
    file.fuelBurnedText = "0";
    file.seatStations = 2;
    file.baggageStations = 1;
    return file;
}

bool ShowsRed(const QLineEdit* box) { return box->palette().color(QPalette::Text) == ColorFromBgr(kColorRed); }

// Each test gets its own folder, shell and message list, so font scheme, night view and typed
// loads do not carry over from one test to the next.
class Form1WBTest : public ::testing::Test {
  protected:
    // The order matters: the station file has to be in the folder before Main is given its path,
    // and the licence and splash steps must be done before the main form is up. The sink is set
    // after those steps, so messages_ holds nothing from startup. The ASSERT lines end the setup
    // early if a window did not open.
    void SetUp() override {
        testing::EnsureApplication();
        folder_.Write(kStationFileName, WriteStationFileText(TwoSeatsOneBaggageArea(), StationArmForm::Bare));
        shell_.Main(folder_.path());
        QTest::mouseClick(shell_.licence().CommandOK, Qt::LeftButton);
        shell_.splash().Timer1Timer();
        shell_.splash().Timer1Timer();
        shell_.messageSink = [this](const QString& text) { messages_.push_back(text.toStdString()); };
        ASSERT_TRUE(shell_.form1T().isVisible());
        shell_.form1T().mnuWB->trigger();
        ASSERT_TRUE(shell_.form1WB().isVisible());
    }

    Form1WB& form() { return shell_.form1WB(); }

    // Sends key events instead of calling setText, so the box's own key handling decides which
    // characters stay. Empty text sends no keys and leaves the box cleared, which is how a row
    // leaves a seat blank.
    void Type(QLineEdit* box, const std::string& text) {
        box->clear();
        QTest::keyClicks(box, QString::fromStdString(text));
    }

    // Fills the first seats.size() seat boxes, baggage 1 and the three fuel boxes. The vector
    // counts from 0 and the boxes from 1, hence the + 1. Nothing is computed until the test clicks
    // Go or triggers a menu.
    void Load(const std::vector<std::string>& seats, const std::string& baggage, const std::string& ramp,
              const std::string& taxi, const std::string& burned) {
        for (std::size_t i = 0; i < seats.size(); ++i) Type(form().TextSeat1[static_cast<int>(i) + 1], seats[i]);
        Type(form().TextBagg1[1], baggage);
        Type(form().TextFuel1, ramp);
        Type(form().TextFuel2, taxi);
        Type(form().TextFuel3, burned);
    }

    // Declared before the shell, and members are destroyed in reverse order, so the folder
    // outlives the shell that works on it.
    TemporaryProgramFolder folder_;
    ProgramShell shell_;
    std::vector<std::string> messages_;
};

TEST_F(Form1WBTest, LoadShowsTheStationFileRowsInUse) {
    Form1WB& wb = form();
    EXPECT_EQ(wb.TextBOW->text(), QStringLiteral("8000"));
    EXPECT_EQ(wb.TextBOWarm->text(), QStringLiteral("281"));
    EXPECT_EQ(wb.LabelSeat1[1]->text(), QStringLiteral("Pilot"));
    EXPECT_EQ(wb.LabelBagg1[1]->text(), QStringLiteral("Tail cone"));
    // isVisibleTo asks whether the box would show along with the form, so it tests the box's own
    // hidden state. Seat 2 and baggage 1 are the last rows in use; the next row of each kind must
    // be hidden.
    EXPECT_TRUE(wb.TextSeat1[2]->isVisibleTo(&wb));
    EXPECT_FALSE(wb.TextSeat1[3]->isVisibleTo(&wb));
    EXPECT_TRUE(wb.TextBagg1[1]->isVisibleTo(&wb));
    EXPECT_FALSE(wb.TextBagg1[2]->isVisibleTo(&wb));
    EXPECT_TRUE(wb.TextTOW->text().isEmpty());
    EXPECT_FALSE(wb.LabelWarning->isVisible());
    EXPECT_TRUE(wb.windowTitle().startsWith(QStringLiteral("Weight & Balance")));
    // Before a Go the legends have no values and the markers stand far left of the frame.
    EXPECT_EQ(wb.envelope()->drawing().takeoffLegend.text, "Takoff Weight         -  in.");
    EXPECT_LT(wb.envelope()->drawing().takeoffPoint.x, 0);
}

// Holds one loading and the results of its Go. Weight boxes and CG legends have separate red flags
// because they are judged separately: a weight can be within its limit while its CG lies outside
// the envelope, as in the third row of the table.
struct LoadingRow {
    const char* covers;
    // Typed over the 281 from the station file, so a row can move the whole CG without changing a
    // weight.
    std::string bowArm;
    std::vector<std::string> seats;
    std::string baggage, ramp, taxi, burned;
    std::string takeoff, landing, zeroFuel;  // weight boxes
    bool takeoffRed, landingRed, zeroFuelRed;
    std::string takeoffLegend, landingLegend, zeroFuelLegend;
    bool takeoffLegendRed, landingLegendRed, zeroFuelLegendRed;
    bool warning;
    std::vector<std::string> messages;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's description when a case
// fails, in place of a dump of the struct.
void PrintTo(const LoadingRow& row, std::ostream* out) { *out << row.covers; }

// Adds GetParam to the common fixture, so SetUp still opens the window before each row.
class Form1WBLoadingTest : public Form1WBTest, public ::testing::WithParamInterface<LoadingRow> {};

TEST_P(Form1WBLoadingTest, GoShowsEveryWeightAndCgWithItsLimits) {
    const LoadingRow& row = GetParam();
    Form1WB& wb = form();
    Type(wb.TextBOWarm, row.bowArm);
    Load(row.seats, row.baggage, row.ramp, row.taxi, row.burned);
    QTest::mouseClick(wb.CommandGo1, Qt::LeftButton);

    EXPECT_EQ(wb.TextTOW->text().toStdString(), row.takeoff);
    EXPECT_EQ(wb.TextLndW->text().toStdString(), row.landing);
    EXPECT_EQ(wb.TextZFW->text().toStdString(), row.zeroFuel);
    EXPECT_EQ(ShowsRed(wb.TextTOW), row.takeoffRed);
    EXPECT_EQ(ShowsRed(wb.TextLndW), row.landingRed);
    EXPECT_EQ(ShowsRed(wb.TextZFW), row.zeroFuelRed);
    const CgEnvelopeView& envelope = *wb.envelope();
    EXPECT_EQ(envelope.drawing().takeoffLegend.text, row.takeoffLegend);
    EXPECT_EQ(envelope.drawing().landingLegend.text, row.landingLegend);
    EXPECT_EQ(envelope.drawing().zeroFuelLegend.text, row.zeroFuelLegend);
    // Comparing the test for red with the flag checks both directions: a legend that is red
    // without cause fails just like one that should be red and is not.
    EXPECT_EQ(envelope.takeoffLegendColour() == kColorRed, row.takeoffLegendRed);
    EXPECT_EQ(envelope.landingLegendColour() == kColorRed, row.landingLegendRed);
    EXPECT_EQ(envelope.zeroFuelLegendColour() == kColorRed, row.zeroFuelLegendRed);
    EXPECT_EQ(wb.LabelWarning->isVisible(), row.warning);
    EXPECT_EQ(messages_, row.messages);
    // Go writes 0 into a seat box left blank. The line reads seats[1], so a row must list at least
    // two seats.
    EXPECT_EQ(wb.TextSeat1[2]->text().toStdString(), row.seats[1].empty() ? "0" : row.seats[1]);
}

// First row traced: 8000 + 340 + 100 gives zero fuel 8440 lb; adding 3000 ramp fuel less 100 taxi
// gives takeoff 11340, and less 1500 burned gives landing 9840. Zero fuel CG is (8000 x 281 + 340
// x 142 + 100 x 360) / 8440 = 276.3 in. The second row uses exactly 3960 lb of fuel, which is
// still accepted. In the third, landing at 273.2 misses its forward limit of 273.3 by a tenth,
// which turns on the warning but sends no message.
INSTANTIATE_TEST_SUITE_P(
    Loadings, Form1WBLoadingTest,
    ::testing::Values(
        LoadingRow{"every state inside the envelope",
                   "281",
                   {"170", "170"},
                   "100",
                   "3000",
                   "100",
                   "1500",
                   "11340",
                   "9840",
                   "8440",
                   false,
                   false,
                   false,
                   "Takoff Weight        279.4 in.        (275.7 , 283.7)",
                   "Landing Weight      278.2 in.        (274 , 283.7)",
                   "Zero Fuel Weight    276.3 in.        (273.6 , 283.7)",
                   false,
                   false,
                   false,
                   false,
                   {}},
        LoadingRow{"overweight and aft of the envelope in every state",
                   "281",
                   {"170", "170"},
                   "1000",
                   "3960",
                   "100",
                   "500",
                   "13200",
                   "12700",
                   "9340",
                   true,
                   true,
                   true,
                   "Takoff Weight        285.6 in.        (277.8 , 283.7)",
                   "Landing Weight      285.5 in.        (277.3 , 283.7)",
                   "Zero Fuel Weight    284.4 in.        (273.5 , 283.7)",
                   true,
                   true,
                   true,
                   true,
                   {"MAX RAMP WEIGHT EXCEEDED!", "RAMP-CG OUT OF LIMITS!"}},
        LoadingRow{"forward of the envelope without fuel and at landing, inside at takeoff, an empty seat counts 0",
                   "274",
                   {"170", ""},
                   "0",
                   "2000",
                   "100",
                   "1000",
                   "10070",
                   "9070",
                   "8170",
                   false,
                   false,
                   false,
                   "Takoff Weight        274.6 in.        (274.3 , 283.7)",
                   "Landing Weight      273.2 in.        (273.3 , 283.7)",
                   "Zero Fuel Weight    271.3 in.        (274.9 , 283.7)",
                   false,
                   true,
                   true,
                   true,
                   {}}));

TEST_F(Form1WBTest, EnvelopePointsStandWhereTheirWeightAndCgPutThem) {
    Form1WB& wb = form();
    Load({"170", "170"}, "100", "3000", "100", "1500");
    QTest::mouseClick(wb.CommandGo1, Qt::LeftButton);
    CgEnvelopeView& view = *wb.envelope();
    const EnvelopeDrawing& d = view.drawing();
    const double w = PixelsToTwips(view.width());
    const double h = PixelsToTwips(view.height());
    // Across: 273.33 in at 0.3 of the width, 283.72 in at 0.9; up: 12500 lb at 0.1 of the
    // height plus 300 lb, 7000 lb at 0.85 of it plus 300 lb.
    const double perLb = h * 0.75 / (12500 - 7000);
    auto x = [w](double cgIn) { return 0.3 * w + (cgIn - 273.33) / (283.72 - 273.33) * 0.6 * w; };
    // Heights grow downward, so a heavier state stands higher. Takeoff at 11340 lb lies 1460 lb
    // below the 12800 reference: 0.1 h + 1460 x 0.75 h / 5500, about 0.299 h.
    auto y = [h, perLb](double weightLb) { return 0.1 * h + (12500 + 300 - weightLb) * perLb; };
    struct PointRow {
        const char* covers;
        TwipsPoint point;
        double cgIn, weightLb;
    };
    const PointRow rows[] = {
        {"ramp", d.rampPoint, 279.5, 11440},
        {"takeoff", d.takeoffPoint, 279.4, 11340},
        {"landing", d.landingPoint, 278.2, 9840},
        {"zero fuel", d.zeroFuelPoint, 276.3, 8440},
    };
    for (const PointRow& row : rows) {
        // The tight tolerance requires points placed from the CG rounded to a tenth. The unrounded
        // zero fuel CG, 276.336 in, would stand about 0.002 of the view's width to the right of
        // 276.3, far more than 0.01 twips.
        EXPECT_NEAR(row.point.x, x(row.cgIn), 0.01) << row.covers;
        EXPECT_NEAR(row.point.y, y(row.weightLb), 1) << row.covers;
    }

    // The markers are painted on their points.
    const QImage image = view.grab().toImage();
    struct MarkerRow {
        const char* covers;
        TwipsPoint point;
        long colour;
    };
    const MarkerRow markers[] = {
        {"takeoff diamond", d.takeoffPoint, CgEnvelopeView::kTakeoffMarkerColour},
        {"landing disc", d.landingPoint, CgEnvelopeView::kLandingMarkerColour},
        {"zero-fuel disc", d.zeroFuelPoint, CgEnvelopeView::kZeroFuelMarkerColour},
    };
    for (const MarkerRow& row : markers) {
        const QPoint pixel = view.PixelsOf(row.point).toPoint();
        // The grabbed image is in device pixels while PixelsOf works in the widget's logical ones,
        // so the point is scaled by the ratio; without that, a high-density screen would sample
        // the wrong spot.
        EXPECT_EQ(image.pixelColor(pixel * image.devicePixelRatio()), ColorFromBgr(row.colour)) << row.covers;
    }
}

TEST_F(Form1WBTest, ClearTakesTheValuesOffTheLegendAndTheWeights) {
    Form1WB& wb = form();
    // The overweight loading is used because it turns the warning on; the ASSERT after Go makes
    // sure there is something for Clear to remove.
    Load({"170", "170"}, "1000", "3960", "100", "500");
    QTest::mouseClick(wb.CommandGo1, Qt::LeftButton);
    ASSERT_TRUE(wb.LabelWarning->isVisible());
    QTest::mouseClick(wb.CommandClear1, Qt::LeftButton);
    EXPECT_FALSE(wb.LabelWarning->isVisible());
    EXPECT_TRUE(wb.TextTOW->text().isEmpty());
    EXPECT_EQ(wb.TextSeat1[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(wb.TextFuel1->text(), QStringLiteral("0"));
    EXPECT_EQ(wb.envelope()->drawing().landingLegend.text, "Landing Weight       -  in.");
    EXPECT_LT(wb.envelope()->drawing().landingPoint.x, 0);
}

TEST_F(Form1WBTest, StoppedGoShowsItsMessageAndKeepsTheLastWeights) {
    Form1WB& wb = form();
    Load({"170", "170"}, "100", "3000", "100", "1500");
    QTest::mouseClick(wb.CommandGo1, Qt::LeftButton);
    // One pound over the 3960 maximum. Had this Go run to the end, takeoff would read 8440 + 3961
    // - 100 = 12301 instead of the 11340 left from the first one. The first Go adds no message, so
    // the list holds just this one.
    Type(wb.TextFuel1, "3961");
    QTest::mouseClick(wb.CommandGo1, Qt::LeftButton);
    EXPECT_EQ(messages_, std::vector<std::string>{"Please Correct Fuel amount! (3960 lbs Max.)"});
    EXPECT_EQ(wb.TextTOW->text(), QStringLiteral("11340"));
}

struct PresetRow {
    const char* covers;
    int fontScheme;
    int seats, baggage;
    bool scrollBar;
    int scrollMaximum;
    double frame1Height;
};

void PrintTo(const PresetRow& row, std::ostream* out) { *out << row.covers; }

class Form1WBPresetTest : public Form1WBTest, public ::testing::WithParamInterface<PresetRow> {};

// SetUp has already loaded the form with two seats and one baggage area. The new counts go into
// both the station file and wbExtra, so the two agree when SameAsFormLoad lays the window out
// again.
TEST_P(Form1WBPresetTest, PresetsLayTheRowsOutAndScrollWhenTooShort) {
    const PresetRow& row = GetParam();
    StationFileValues file = TwoSeatsOneBaggageArea();
    file.seatStations = row.seats;
    file.baggageStations = row.baggage;
    folder_.Write(kStationFileName, WriteStationFileText(file, StationArmForm::Bare));
    Form1WB& wb = form();
    shell_.wbExtra().SeatStations = row.seats;
    shell_.wbExtra().BaggageStations = row.baggage;
    shell_.state().displayScheme.FontScheme = row.fontScheme;
    wb.SameAsFormLoad();
    EXPECT_EQ(wb.VScroll1->isVisibleTo(&wb), row.scrollBar);
    // The maximum matters only when the bar is shown, so the 0 in the rows without a bar is not
    // compared.
    if (row.scrollBar) {
        EXPECT_EQ(wb.VScroll1->maximum(), row.scrollMaximum);
    }
    EXPECT_EQ(wb.frame1HeightTwips(), row.frame1Height);
    EXPECT_EQ(wb.TextSeat1[row.seats]->isVisibleTo(&wb), true);
    // With the highest seat row in use there is no next box, and the index would run past the last
    // station.
    if (row.seats < kMaxSeatStations) {
        EXPECT_FALSE(wb.TextSeat1[row.seats + 1]->isVisibleTo(&wb));
    }
}

// Heights and scroll ranges are in twips. With few rows the frame stays at 7100 for the small
// preset and 8200 for the medium one; with 24 seats and 10 baggage areas it grows past that and
// the bar appears.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Form1WBPresetTest,
    ::testing::Values(PresetRow{"small with few rows raised to 7100 without scroll bar", 0, 6, 2, false, 0, 7100},
                      PresetRow{"small with every row scrolls", 10, 24, 10, true, 4427, 12327},
                      PresetRow{"medium with every row scrolls", 2, 24, 10, true, 4687, 13687},
                      PresetRow{"medium with few rows keeps the form height", 13, 6, 2, false, 0, 8200}));

TEST_F(Form1WBTest, ScrollingMovesTheFrame) {
    StationFileValues file = TwoSeatsOneBaggageArea();
    file.seatStations = 24;
    file.baggageStations = 10;
    folder_.Write(kStationFileName, WriteStationFileText(file, StationArmForm::Bare));
    Form1WB& wb = form();
    shell_.wbExtra().SeatStations = 24;
    shell_.wbExtra().BaggageStations = 10;
    wb.SameAsFormLoad();
    // A scroll bar clamps setValue to its maximum, so the test first puts 24 seats and 10 baggage
    // areas in use to give the bar room for 1000 twips. The frame moves up by the same distance,
    // hence the negative y.
    wb.VScroll1->setValue(1000);
    EXPECT_EQ(wb.Frame1->y(), -TwipsToPixels(1000));
    // A widget holds focus only in the active window, and some test platforms never activate one,
    // so focus is required only when the window is active.
    EXPECT_TRUE(wb.Command1->hasFocus() || !wb.isActiveWindow());
}

TEST_F(Form1WBTest, SizeMenusFollowTheFontScheme) {
    struct Row {
        const char* covers;
        int before;
        bool larger;
        int after;
    };
    // Schemes already of the wanted size stay as they are. The mapping is not a round trip: 11
    // made larger gives 12, and 12 made small gives 10.
    const Row rows[] = {
        {"small scheme made larger", 11, true, 12},
        {"larger already", 13, true, 13},
        {"medium scheme made small", 3, false, 0},
        {"bold medium made small", 12, false, 10},
        {"small already", 1, false, 1},
    };
    Form1WB& wb = form();
    for (const Row& row : rows) {
        shell_.state().displayScheme.FontScheme = row.before;
        (row.larger ? wb.mnuOptionsFormSizeLarge : wb.mnuOptionsFormSmall)->trigger();
        EXPECT_EQ(shell_.state().displayScheme.FontScheme, row.after) << row.covers;
        EXPECT_EQ(shell_.state().displayScheme.WeightBalanceResizing, 0) << row.covers;
    }
}

TEST_F(Form1WBTest, NightViewColoursTheBoxesAndSurvivesAPreset) {
    Form1WB& wb = form();
    wb.mnuOptionsNiteView->trigger();
    EXPECT_EQ(shell_.state().displayScheme.NightView, -1);
    // Applying a size preset after night view must not bring the day colours back. The state
    // stores -1 for night and 0 for day, so code testing for 1 would miss it.
    wb.MakeWBFormsMedium();
    EXPECT_EQ(wb.TextBOW->palette().color(QPalette::Base), ColorFromBgr(0x323232));
    EXPECT_EQ(wb.TextSeat1[1]->palette().color(QPalette::Text), ColorFromBgr(kColorWhite));
    wb.mnuOptionsDayView->trigger();
    EXPECT_EQ(shell_.state().displayScheme.NightView, 0);
    EXPECT_EQ(wb.TextBOW->palette().color(QPalette::Base), ColorFromBgr(kColorWhite));
}

TEST_F(Form1WBTest, TotalWeightFillsEmptyBoxesAndSumsTheLoads) {
    Form1WB& wb = form();
    Load({"170", ""}, "20", "0", "0", "0");
    wb.MnuTotalWeight->trigger();
    EXPECT_EQ(wb.TextSeat1[2]->text(), QStringLiteral("0"));
    ASSERT_EQ(messages_.size(), 1U);
    // 170 + 20 with the blank seat counted as 0 gives 190. Only this line is searched for, spaces
    // included, since the message may hold more text.
    EXPECT_NE(messages_[0].find("    Seats + Baggage:     190 lb."), std::string::npos);
}

TEST_F(Form1WBTest, EnterAndArrowsMoveBetweenTheBoxesInUse) {
    Form1WB& wb = form();
    wb.activateWindow();
    // focusWidget returns null while no window of the application is active, so the focus checks
    // below need this wait to succeed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wb));
    struct Row {
        const char* covers;
        QWidget* from;
        Qt::Key key;
        QWidget* to;
    };
    // The targets depend on the station file: with two seats and one baggage area, seat 2 and
    // baggage 1 are the last boxes in use, and the hidden ones are skipped.
    const Row rows[] = {
        {"Enter in the last seat in use goes to baggage 1", wb.TextSeat1[2], Qt::Key_Return, wb.TextBagg1[1]},
        {"Up in baggage 1 goes to the last seat in use", wb.TextBagg1[1], Qt::Key_Up, wb.TextSeat1[2]},
        {"Up in seat 1 stays", wb.TextSeat1[1], Qt::Key_Up, wb.TextSeat1[1]},
        {"Enter in the last baggage area goes to the fuel", wb.TextBagg1[1], Qt::Key_Return, wb.TextFuel1},
        {"Down in taxi fuel stays", wb.TextFuel2, Qt::Key_Down, wb.TextFuel2},
        {"Enter in fuel burned goes to Go without running it", wb.TextFuel3, Qt::Key_Return, wb.CommandGo1},
        {"Tab still follows the focus chain", wb.TextBOW, Qt::Key_Tab, wb.TextBOWarm},
        {"Enter in the B.O.W. arm goes to seat 1", wb.TextBOWarm, Qt::Key_Return, wb.TextSeat1[1]},
    };
    for (const Row& row : rows) {
        // Focus is set anew for each row, so a failed move does not upset the rows after it.
        row.from->setFocus();
        QTest::keyClick(row.from, row.key);
        EXPECT_EQ(QApplication::focusWidget(), row.to) << row.covers;
    }
    // Enter in the fuel burned box moved focus to Go; a still empty takeoff box shows that no
    // calculation ran.
    EXPECT_TRUE(wb.TextTOW->text().isEmpty());
}

TEST_F(Form1WBTest, BoxesKeepOnlyTheirCharacters) {
    Form1WB& wb = form();
    struct Row {
        const char* covers;
        QLineEdit* box;
        const char* typed;
        const char* kept;
    };
    // Unwanted characters are dropped one by one and the rest stays, so -2.5 becomes -25 in the
    // B.O.W. box. Seat 1 loses a minus that seat 6 keeps, so the rule depends on the box's index
    // as well as its kind.
    const Row rows[] = {
        {"seat box: digits and semicolon", wb.TextSeat1[1], "7a.+;-", "7;"},
        {"seat box 6 keeps the minus", wb.TextSeat1[6], "-5", "-5"},
        {"baggage box 6 keeps the minus", wb.TextBagg1[6], "-5", "-5"},
        {"B.O.W. arm keeps point and minus", wb.TextBOWarm, "-2.5", "-2.5"},
        {"B.O.W. keeps the minus, not the point", wb.TextBOW, "-2.5", "-25"},
        {"fuel box: digits only", wb.TextFuel1, "1,5 00", "1500"},
    };
    for (const Row& row : rows) {
        Type(row.box, row.typed);
        EXPECT_EQ(row.box->text(), QString::fromLatin1(row.kept)) << row.covers;
    }
}

}  // namespace
}  // namespace rv5
