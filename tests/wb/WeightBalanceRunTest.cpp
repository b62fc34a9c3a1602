/*
 * Drives the form's "Go" from box texts to displayed results. A run reads the boxes, checks them
 * in a fixed order, and either stops with one message or computes the four loading states, marks
 * what is over a limit and stores rounded CGs in the program state. The tests also follow what
 * outlives a run: the results, the summary text, the colours and the weight offered to the takeoff
 * or landing form. That weight is on offer only after a completed Go, and a reset, a Clear or a
 * stopped Go withdraws it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ProgramState.h"
#include "wb/WeightBalanceRun.h"

namespace rv5 {
namespace {

// The worked loading: B.O.W. 8000 lb at 281 in, two seats of 170 lb at 142 in, one baggage
// area of 100 lb at 360 in; fuel 3000 lb, taxi 100 lb, burned 1500 lb.
struct Form {
    ProgramState state;
    WeightBalanceLoadingExtra extra;
    // Go takes the boxes by reference and may rewrite them: an empty box in use comes back as "0".
    WeightBalanceFormState input;

    Form() {
        // The counts decide which station boxes are read. Station arms come from the loading in
        // the program state, while the B.O.W. arm comes from its own box, so a test that moves the
        // CG only has to change that text.
        extra.SeatStations = 2;
        extra.BaggageStations = 1;
        state.wbLoading.SeatStations[1].Arm = 142.0;
        state.wbLoading.SeatStations[2].Arm = 142.0;
        state.wbLoading.BaggageStations[1].Arm = 360.0;
        input.basicOperatingWeightText = "8000";
        input.basicOperatingArmText = "281";
        input.seatWeightTexts[1] = "170";
        input.seatWeightTexts[2] = "170";
        input.baggageWeightTexts[1] = "100";
        input.rampFuelText = "3000";
        input.taxiFuelText = "100";
        input.fuelBurnedText = "1500";
    }
    // State, extra and boxes persist between calls, so calling Go twice on one Form acts like a
    // user pressing the button again with the earlier results still in place.
    WeightBalanceRunResult Go() { return RunWeightBalance(state, extra, input); }
};

TEST(WeightBalanceRun, WorkedExampleShowsItsWeightsAndLegendValues) {
    Form f;
    const WeightBalanceRunResult r = f.Go();
    ASSERT_TRUE(r.computed);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.warningVisible);
    EXPECT_EQ(r.takeoff.weightText, "11340");
    EXPECT_EQ(r.landing.weightText, "9840");
    EXPECT_EQ(r.zeroFuel.weightText, "8440");
    EXPECT_EQ(r.ramp.weightText, "11440");
    EXPECT_EQ(r.takeoff.cgText, "279.4");
    // At 11340 lb the limit is on the rising line: 273.33 + 2140 x 3.70 / 3300 = 275.729, shown as
    // 275.7.
    EXPECT_EQ(r.takeoff.forwardLimitText, "275.7");
    EXPECT_EQ(r.takeoff.aftLimitText, "283.7");
    EXPECT_EQ(r.landing.cgText, "278.2");
    EXPECT_EQ(r.zeroFuel.cgText, "276.3");
    EXPECT_EQ(r.zeroFuel.forwardLimitText, "273.6");
    EXPECT_EQ(r.ramp.cgText, "279.5");
    // A completed Go sends the focus to the first seat box, ready for the next loading.
    EXPECT_EQ(r.focusBox, WeightBalanceBox::Seat);
    EXPECT_EQ(r.focusIndex, 1);

    // The sheet reads tenths; the weights stay as computed for the markers and the hand-over.
    const WeightBalanceResults& w = f.state.wbResults;
    EXPECT_EQ(w.TakeoffCg, 279.4);
    EXPECT_EQ(w.LandingCg, 278.2);
    EXPECT_EQ(w.ZeroFuelCg, 276.3);
    EXPECT_EQ(w.RampCg, 279.5);
    EXPECT_EQ(w.RampForwardLimit, 275.8);
    // The computed 274.0476 rounds to 274.0. The rounded values replace the full ones in the
    // stored results, so later readers of these CGs and limits see tenths only.
    EXPECT_EQ(w.LandingForwardLimit, 274);
    EXPECT_EQ(w.TakeoffAftLimit, 283.7);
    EXPECT_EQ(w.TakeoffWeight, 11340);

    EXPECT_EQ(f.state.wbLoading.BasicOperatingWeight, 8000);
    EXPECT_EQ(f.state.wbLoading.FuelBurned, 1500);
    // The totals are kept apart from the results because the summary text is built from loads
    // alone, without the B.O.W.
    EXPECT_EQ(f.extra.SeatLoadTotal, 340);
    EXPECT_EQ(f.extra.BaggageLoadTotal, 100);
}

TEST(WeightBalanceRun, SummaryText) {
    Form f;
    // One fractional load must carry through every sum: 170 + 85.5 = 255.5, plus 100 of baggage is
    // 355.5. Fuel of 3000, 2900 and 1400 lb then gives 3355.5, 3255.5 and 1755.5. Whole numbers
    // such as the baggage show no decimal point.
    f.input.seatWeightTexts[2] = "85.5";
    ASSERT_TRUE(f.Go().computed);
    EXPECT_EQ(f.state.wbResults.SummaryText,
              "Total Weight in Seats and Baggage:\r\n"
              "\r\n"
              "    Seats:            255.5 lb.\r\n"
              "    Baggage:           100 lb.\r\n"
              "    Seats + Baggage:  355.5 lb.\r\n"
              "    Seats + Baggage + Ramp Fuel:     3355.5 lb.\r\n"
              "    Seats + Baggage + T.O. Fuel:     3255.5 lb.\r\n"
              "    Seats + Baggage + Lnd. Fuel:     1755.5 lb.");
}

TEST(WeightBalanceRun, SummaryKeepsItsFirstLinesWhenAFuelCheckStops) {
    Form f;
    // Zero ramp fuel passes the weight checks and fails the first fuel check, after the seat and
    // baggage totals are known.
    f.input.rampFuelText = "0";
    EXPECT_FALSE(f.Go().computed);
    // The text ends after the third total, line break included, because the three fuel lines are
    // added only once the fuel has been accepted.
    EXPECT_EQ(f.state.wbResults.SummaryText,
              "Total Weight in Seats and Baggage:\r\n\r\n"
              "    Seats:            340 lb.\r\n"
              "    Baggage:           100 lb.\r\n"
              "    Seats + Baggage:  440 lb.\r\n");
}

// Every check: the box that fails, its message, where the focus goes.
TEST(WeightBalanceRun, ChecksStopTheGoWithTheirMessage) {
    struct Case {
        const char* what;
        // Each row spoils the worked loading in one way, so the message can only come from the box
        // it changed.
        std::function<void(WeightBalanceFormState&)> change;
        const char* message;
        WeightBalanceBox focus;
        int focusIndex;
    };
    using S = WeightBalanceFormState;
    // Two rules differ by box. An empty B.O.W. or arm stops the Go without moving the focus, while
    // a bad text there moves it to the box. Weight boxes must be numbers throughout, so "170 lb"
    // is refused, but fuel boxes are read by their leading number, and text without one counts as
    // 0 for ramp and taxi fuel.
    const Case cases[] = {
        {"empty B.O.W.", [](S& s) { s.basicOperatingWeightText = ""; }, "Check BOW!", WeightBalanceBox::None, 0},
        {"empty B.O.W. arm", [](S& s) { s.basicOperatingArmText = ""; }, "Check BOW Arm!", WeightBalanceBox::None, 0},
        {"negative B.O.W.", [](S& s) { s.basicOperatingWeightText = "-8000"; }, "Check BOW!",
         WeightBalanceBox::BasicOperatingWeight, 0},
        {"B.O.W. that is not a number", [](S& s) { s.basicOperatingWeightText = "80:00"; }, "Check BOW!",
         WeightBalanceBox::BasicOperatingWeight, 0},
        {"B.O.W. of a lone sign", [](S& s) { s.basicOperatingWeightText = "-"; }, "Check BOW!",
         WeightBalanceBox::BasicOperatingWeight, 0},
        {"B.O.W. arm of a lone point", [](S& s) { s.basicOperatingArmText = "."; }, "Check BOW Arm!",
         WeightBalanceBox::BasicOperatingArm, 0},
        {"negative seat load", [](S& s) { s.seatWeightTexts[2] = "-170"; }, "Please Correct Seat Weight #2",
         WeightBalanceBox::Seat, 2},
        {"seat load with pasted text", [](S& s) { s.seatWeightTexts[1] = "170 lb"; }, "Please Correct Seat Weight #1",
         WeightBalanceBox::Seat, 1},
        {"negative baggage load", [](S& s) { s.baggageWeightTexts[1] = "-1"; }, "Please Correct Baggage Weight #1",
         WeightBalanceBox::Baggage, 1},
        {"baggage load of a semicolon", [](S& s) { s.baggageWeightTexts[1] = ";"; }, "Please Correct Baggage Weight #1",
         WeightBalanceBox::Baggage, 1},
        {"ramp fuel one pound over 3960", [](S& s) { s.rampFuelText = "3961"; },
         "Please Correct Fuel amount! (3960 lbs Max.)", WeightBalanceBox::RampFuel, 0},
        {"ramp fuel 0", [](S& s) { s.rampFuelText = "0"; }, "Please Correct Fuel amount! (3960 lbs Max.)",
         WeightBalanceBox::RampFuel, 0},
        {"ramp fuel without a number reads as 0 and is refused", [](S& s) { s.rampFuelText = "full"; },
         "Please Correct Fuel amount! (3960 lbs Max.)", WeightBalanceBox::RampFuel, 0},
        {"taxi fuel above the ramp fuel", [](S& s) { s.taxiFuelText = "3001"; }, "Please Correct Taxi Fuel",
         WeightBalanceBox::TaxiFuel, 0},
        {"negative taxi fuel", [](S& s) { s.taxiFuelText = "-5"; }, "Please Correct Taxi Fuel",
         WeightBalanceBox::TaxiFuel, 0},
        {"fuel burned above the fuel left after taxi", [](S& s) { s.fuelBurnedText = "2901"; },
         "Please Correct Fuel Burned", WeightBalanceBox::FuelBurned, 0},
        {"taxi fuel 0 with too much burned: the fuel-burned check comes first",
         [](S& s) {
             // Both fuel boxes are wrong here: taxi fuel of 0 is refused, and 3500 is more than
             // the 3000 lb left after taxi. Only one message may appear, so this row fixes the
             // order of the two checks.
             s.taxiFuelText = "0";
             s.fuelBurnedText = "3500";
         },
         "Please Correct Fuel Burned", WeightBalanceBox::FuelBurned, 0},
        {"taxi fuel 0 with a fitting fuel burned", [](S& s) { s.taxiFuelText = "0"; }, "Please Correct Taxi Fuel",
         WeightBalanceBox::TaxiFuel, 0},
        {"taxi fuel without a number reads as 0 and is refused", [](S& s) { s.taxiFuelText = "x"; },
         "Please Correct Taxi Fuel", WeightBalanceBox::TaxiFuel, 0},
        {"negative fuel burned would add fuel in flight", [](S& s) { s.fuelBurnedText = "-500"; },
         "Please Correct Fuel Burned", WeightBalanceBox::FuelBurned, 0},
        {"empty fuel burned is not taken as 0 lb", [](S& s) { s.fuelBurnedText = ""; }, "Please Correct Fuel Burned",
         WeightBalanceBox::FuelBurned, 0},
        {"fuel burned without a number is not taken as 0 lb", [](S& s) { s.fuelBurnedText = "most"; },
         "Please Correct Fuel Burned", WeightBalanceBox::FuelBurned, 0},
        {"no weight at all: no CG to divide out",
         [](S& s) {
             // A B.O.W. of 0 passes its own check, since only the total matters. With every load
             // at 0 too, the zero-fuel CG would be a division by zero, so the Go must stop before
             // it.
             s.basicOperatingWeightText = "0";
             s.seatWeightTexts[1] = s.seatWeightTexts[2] = s.baggageWeightTexts[1] = "0";
         },
         "Please Correct Zero Fuel Weight! (must be above 0 lbs)", WeightBalanceBox::BasicOperatingWeight, 0},
        {"weights and arms beyond any real moment",
         [](S& s) {
             // Each text is a valid finite number, but their product is beyond the range of a
             // double and becomes infinite. The check therefore has to look at the computed
             // result, not at the boxes.
             s.basicOperatingWeightText = "1E308";
             s.basicOperatingArmText = "1E308";
         },
         "Please Correct the Loading! (weights or arms out of range)", WeightBalanceBox::BasicOperatingWeight, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        // Without a good run first, the comparisons below would only show that empty results
        // stayed empty.
        ASSERT_TRUE(f.Go().computed);  // a previous Go's results stand
        const WeightBalanceResults before = f.state.wbResults;
        c.change(f.input);
        const WeightBalanceRunResult r = f.Go();
        EXPECT_FALSE(r.computed);
        // Comparing the whole list also proves that the first failed check ends the run and no
        // second message follows.
        EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(r.focusBox, c.focus);
        EXPECT_EQ(r.focusIndex, c.focusIndex);
        EXPECT_FALSE(r.warningVisible);
        // A stopped Go leaves the last good figures standing for the sheet and the markers. The
        // summary text is the exception, as it is rewritten before the fuel checks.
        EXPECT_EQ(f.state.wbResults.TakeoffWeight, before.TakeoffWeight);
        EXPECT_EQ(f.state.wbResults.LandingCg, before.LandingCg);
        EXPECT_EQ(f.state.wbResults.ZeroFuelCg, before.ZeroFuelCg);
        // Nothing to hand over from a Go that stopped, not even the last good one's weights.
        EXPECT_FALSE(TakeHandOverWeightText(f.extra, true).has_value());
        // Both directions are asked, since takeoff and landing weights are held separately and
        // each must be withdrawn.
        EXPECT_FALSE(TakeHandOverWeightText(f.extra, false).has_value());
    }
}

TEST(WeightBalanceRun, EmptyBoxesBecomeZero) {
    Form f;
    f.input.basicOperatingWeightText = "";
    // The result is not looked at: this Go stops with "Check BOW!", yet the box must already have
    // been filled with 0.
    f.Go();
    EXPECT_EQ(f.input.basicOperatingWeightText, "0");
    EXPECT_EQ(f.input.basicOperatingArmText, "281");

    Form g;
    g.input.seatWeightTexts[2] = "";
    g.input.baggageWeightTexts[1] = "";
    g.input.seatWeightTexts[3] = "";  // not in use: left alone
    const WeightBalanceRunResult r = g.Go();
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(g.input.seatWeightTexts[2], "0");
    EXPECT_EQ(g.input.baggageWeightTexts[1], "0");
    EXPECT_EQ(g.input.seatWeightTexts[3], "");
    // Only the first seat still counts: 8000 + 170 = 8440 less the emptied 170 and 100.
    EXPECT_EQ(r.zeroFuel.weightText, "8170");
}

// Fuel figures at the edges of what the checks let through.
TEST(WeightBalanceRun, FuelAtTheEdgesIsAccepted) {
    struct Case {
        const char* what;
        const char* ramp;
        const char* taxi;
        const char* burned;
        const char* takeoffWeight;
        const char* landingWeight;
    };
    // The limits are inclusive. With 3960 lb on the ramp and 100 lb taxied off, takeoff is 8440 +
    // 3860 = 12300 lb. Taxi fuel may use up all the ramp fuel, and burned fuel all that is left
    // after taxi, so landing at the zero-fuel 8440 lb is accepted. Here "0" burned is valid,
    // unlike an empty box.
    const Case cases[] = {
        {"ramp fuel 3960 lb, the most accepted", "3960", "100", "1500", "12300", "10800"},
        {"taxi fuel equal to the ramp fuel, nothing burned", "3000", "3000", "0", "8440", "8440"},
        {"fuel burned equal to the fuel left after taxi", "3000", "100", "2900", "11340", "8440"},
        {"fuel read by its leading number", "3000 lb", "100;", "1500:", "11340", "9840"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        f.input.rampFuelText = c.ramp;
        f.input.taxiFuelText = c.taxi;
        f.input.fuelBurnedText = c.burned;
        const WeightBalanceRunResult r = f.Go();
        ASSERT_TRUE(r.computed);
        EXPECT_EQ(r.takeoff.weightText, c.takeoffWeight);
        EXPECT_EQ(r.landing.weightText, c.landingWeight);
    }
}

// The limit checks, each row giving the loading and every mark it must bring.
TEST(WeightBalanceRun, LimitChecks) {
    struct Case {
        const char* what;
        const char* bow;
        const char* bowArm;
        bool useStations;
        const char* ramp;
        const char* taxi;
        const char* burned;
        // Ramp limits are reported as messages, the other three states as red marks, so a row can
        // have marks without any message.
        std::vector<std::string> messages;
        // These follow the maximum weights; the legend marks below follow the CG limits. The two
        // are independent of each other.
        bool takeoffWeightRed, landingWeightRed, zeroFuelWeightRed;
        bool takeoffLegendRed, landingLegendRed, zeroFuelLegendRed;
    };
    const std::string rampWeight = "MAX RAMP WEIGHT EXCEEDED!";
    const std::string rampCg = "RAMP-CG OUT OF LIMITS!";
    // In the second row 8860 + 440 = 9300 lb zero fuel, 12500 ramp, 12375 takeoff and 11500
    // landing, each equal to its maximum and so within. One more pound of B.O.W. puts all four
    // over. The CG rows work back from the wanted ramp CG: 8000 x 282.86902 plus about 290708
    // in-lb for 1000 lb of fuel is 2553660, and over 9000 lb that is 283.74. That fuel lies aft of
    // the limit, so a zero-fuel CG on 283.72 passes while the fuelled states do not.
    const Case cases[] = {
        {"worked loading, all within",
         "8000",
         "281",
         true,
         "3000",
         "100",
         "1500",
         {},
         false,
         false,
         false,
         false,
         false,
         false},
        {"every weight exactly at its maximum is within",
         "8860",
         "281",
         true,
         "3200",
         "125",
         "875",
         {},
         false,
         false,
         false,
         false,
         false,
         false},
        {"every weight one pound over its maximum",
         "8861",
         "281",
         true,
         "3200",
         "125",
         "875",
         {rampWeight},
         true,
         true,
         true,
         false,
         false,
         false},
        {"takeoff weight 12375.3 lb is over though it shows 12375",
         "8760",
         "281",
         true,
         "3275.3",
         "100",
         "1500",
         {},
         true,
         false,
         false,
         false,
         false,
         false},
        {"ramp CG 283.74 in is aft of 283.72 though both show 283.7",
         "8000",
         "282.8690208333335",
         false,
         "1000",
         "100",
         "500",
         {rampCg},
         false,
         false,
         false,
         false,
         false,
         false},
        {"ramp CG 283.75 in",
         "8000",
         "282.8802708333335",
         false,
         "1000",
         "100",
         "500",
         {rampCg},
         false,
         false,
         false,
         false,
         false,
         false},
        {"ramp CG 273.29 in is ahead of 273.33 though both show 273.3",
         "8000",
         "271.1127708333335",
         false,
         "1000",
         "100",
         "500",
         {rampCg},
         false,
         false,
         false,
         true,
         true,
         true},
        {"zero-fuel CG exactly on the aft limit is within",
         "8000",
         "283.72",
         false,
         "1000",
         "100",
         "500",
         {rampCg},
         false,
         false,
         false,
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        // With no station counted the CG depends on the B.O.W., its arm and the fuel alone, which
        // is what lets a row set the ramp CG to a hundredth of an inch.
        if (!c.useStations) f.extra.SeatStations = f.extra.BaggageStations = 0;
        f.input.basicOperatingWeightText = c.bow;
        f.input.basicOperatingArmText = c.bowArm;
        f.input.rampFuelText = c.ramp;
        f.input.taxiFuelText = c.taxi;
        f.input.fuelBurnedText = c.burned;
        const WeightBalanceRunResult r = f.Go();
        ASSERT_TRUE(r.computed);
        EXPECT_EQ(r.messages, c.messages);
        // The warning is expected for any mark at all, a single red colour as much as a message.
        const bool anyMark = !c.messages.empty() || c.takeoffWeightRed || c.landingWeightRed || c.zeroFuelWeightRed ||
                             c.takeoffLegendRed || c.landingLegendRed || c.zeroFuelLegendRed;
        EXPECT_EQ(r.warningVisible, anyMark);
        // Only red or not red is compared, because the normal colour depends on the day or night
        // view and has its own test.
        auto red = [](long color) { return color == kWeightBalanceRed; };
        EXPECT_EQ(red(r.takeoffWeightColor), c.takeoffWeightRed);
        EXPECT_EQ(red(r.landingWeightColor), c.landingWeightRed);
        EXPECT_EQ(red(r.zeroFuelWeightColor), c.zeroFuelWeightRed);
        EXPECT_EQ(red(r.takeoffLegendColor), c.takeoffLegendRed);
        EXPECT_EQ(red(r.landingLegendColor), c.landingLegendRed);
        EXPECT_EQ(red(r.zeroFuelLegendColor), c.zeroFuelLegendRed);
    }
}

TEST(WeightBalanceRun, DisplayRoundsWhereTheCheckDoesNot) {
    Form f;
    f.input.basicOperatingWeightText = "8760";
    // 8760 + 440 + 3275.3 - 100 = 12375.3 lb, which is 0.3 lb over the maximum of 12375.
    f.input.rampFuelText = "3275.3";
    const WeightBalanceRunResult r = f.Go();
    EXPECT_EQ(r.takeoff.weightText, "12375");
    // The check uses the unrounded weight. Testing the displayed 12375 would let the excess
    // through.
    EXPECT_TRUE(r.takeoff.weightOverMax);
    // Unlike the CGs, the stored weight is not rounded, so the fraction is still there for later
    // use.
    EXPECT_EQ(f.state.wbResults.TakeoffWeight, 12375.3);
}

TEST(WeightBalanceRun, ColoursStartEachGoAfresh) {
    struct Case {
        const char* what;
        int nightView;
        long color;
    };
    // The scheme's night flag is -1 when on and 0 when off, and it selects the colour for
    // everything that is not marked red.
    const Case cases[] = {
        {"day view: the button-text colour", 0, kSystemColorButtonText},
        {"night view: white", -1, kWeightBalanceNightText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        f.state.displayScheme.NightView = c.nightView;
        f.input.basicOperatingWeightText = "8861";  // a Go with red marks first
        // 8861 + 440 + 3200 - 125 = 12376 lb at takeoff, one pound over, so red is certain.
        f.input.rampFuelText = "3200";
        f.input.taxiFuelText = "125";
        f.input.fuelBurnedText = "875";
        // An ASSERT, since the rest proves nothing unless there was a red mark to clear.
        ASSERT_EQ(f.Go().takeoffWeightColor, kWeightBalanceRed);

        f.input.rampFuelText = "0";  // then one that a fuel check stops
        const WeightBalanceRunResult r = f.Go();
        EXPECT_FALSE(r.computed);
        // The flag tells the form that the colours in this result are to be applied, even though
        // nothing was computed.
        EXPECT_TRUE(r.coloursSet);
        // All six are checked, as a red left over from the earlier Go would point at a loading no
        // longer in the boxes.
        for (long color : {r.takeoffWeightColor, r.landingWeightColor, r.zeroFuelWeightColor, r.takeoffLegendColor,
                           r.landingLegendColor, r.zeroFuelLegendColor}) {
            EXPECT_EQ(color, c.color);
        }
    }
}

TEST(WeightBalanceRun, BowChecksEndBeforeTheColoursAreReset) {
    Form f;
    // An empty arm stops the run in the B.O.W. checks, which come before the colour reset. The
    // flag stays false, so a caller can tell that this result carries no colours to apply.
    f.input.basicOperatingArmText = "";
    EXPECT_FALSE(f.Go().coloursSet);
}

TEST(WeightBalanceRun, HandOverRoundsTheLastComputedWeight) {
    struct Case {
        const char* what;
        const char* burned;
        bool toTakeoff;
        const char* text;
    };
    // Landing weight is 11340 less the fuel burned. Burning 1105.5 leaves 10234.5, which must go
    // up to 10235; rounding halves to the even number would give 10234. Burning 1105.51 leaves
    // 10234.49 and goes down.
    const Case cases[] = {
        {"takeoff form receives the takeoff weight", "1500", true, "11340"},
        {"landing form receives the landing weight", "1500", false, "9840"},
        {"a half pound rounds up", "1105.5", false, "10235"},
        {"just under a half pound rounds down", "1105.51", false, "10234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        f.input.fuelBurnedText = c.burned;
        ASSERT_TRUE(f.Go().computed);
        const std::optional<std::string> text = TakeHandOverWeightText(f.extra, c.toTakeoff);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
        // Taking the weight also records it, and the stored number is the rounded one, equal to
        // the text handed over.
        EXPECT_EQ(f.extra.TransferWeight, std::stod(c.text));
    }
}

TEST(WeightBalanceRun, NothingToHandOverWithoutAComputedGo) {
    struct Case {
        const char* what;
        // The steps get the whole Form, since some rows reset or clear the state and others run Go
        // a second time.
        std::function<void(Form&)> steps;
    };
    // Three of the rows complete a good Go first, so a weight was on offer and has to be
    // withdrawn. The Clear row matters because the stored takeoff weight is then 12375, a marker
    // position that must not pass for a real loading.
    const Case cases[] = {
        {"no Go since the program started", [](Form&) {}},
        {"a fresh load of the form",
         [](Form& f) {
             f.Go();
             ResetWeightBalanceOnLoad(f.state, f.extra);
         }},
        {"a Clear after a Go: not the maximum weights the markers park at",
         [](Form& f) {
             f.Go();
             ClearWeightBalance(f.state, f.extra, f.input);
         }},
        {"a Go stopped by a check after a good one",
         [](Form& f) {
             f.Go();
             f.input.taxiFuelText = "0";
             f.Go();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        // A nonzero start value makes the final check meaningful, since a field that was never
        // touched would otherwise pass.
        f.extra.TransferWeight = 10000;  // an earlier hand-over
        c.steps(f);
        EXPECT_FALSE(TakeHandOverWeightText(f.extra, true).has_value());
        EXPECT_FALSE(TakeHandOverWeightText(f.extra, false).has_value());
        // A refused hand-over also wipes the earlier weight, so a reader of this field cannot pick
        // up the old 10000.
        EXPECT_EQ(f.extra.TransferWeight, 0);
    }
}

TEST(WeightBalanceRun, ClearEmptiesTheLoadsAndParksTheMarkers) {
    Form f;
    // Lowering the count to one puts the second seat out of use, and Clear must respect the count
    // just as Go does.
    f.extra.SeatStations = 1;
    f.input.seatWeightTexts[2] = "170";  // not in use: left alone
    ASSERT_TRUE(f.Go().computed);
    // Kept from the Go, because Clear parks the other three CGs but must leave this one alone.
    const double rampCgIn = f.state.wbResults.RampCg;
    ClearWeightBalance(f.state, f.extra, f.input);
    EXPECT_EQ(f.input.seatWeightTexts[1], "0");
    EXPECT_EQ(f.input.seatWeightTexts[2], "170");
    EXPECT_EQ(f.input.baggageWeightTexts[1], "0");
    EXPECT_EQ(f.input.rampFuelText, "0");
    EXPECT_EQ(f.input.taxiFuelText, "0");
    EXPECT_EQ(f.input.fuelBurnedText, "0");
    // The B.O.W. belongs to the aircraft and not to the loading, so it survives a Clear.
    EXPECT_EQ(f.input.basicOperatingWeightText, "8000");
    const WeightBalanceResults& w = f.state.wbResults;
    // A CG of 35 in is far ahead of any forward limit in the envelope, so a parked marker cannot
    // be taken for a loading.
    EXPECT_EQ(w.TakeoffCg, 35.0);
    EXPECT_EQ(w.LandingCg, 35.0);
    EXPECT_EQ(w.ZeroFuelCg, 35.0);
    // The parked weights are the maximums for takeoff, landing and zero fuel, the same figures the
    // limit checks accept as just within.
    EXPECT_EQ(w.TakeoffWeight, 12375);
    EXPECT_EQ(w.LandingWeight, 11500);
    EXPECT_EQ(w.ZeroFuelWeight, 9300);
    EXPECT_EQ(w.RampCg, rampCgIn);
}

TEST(WeightBalanceRun, TotalWeightSummary) {
    // Seats 170, empty and 185; baggage 20 and 30; no Go yet, so no fuel.
    EXPECT_EQ(TotalWeightSummary(355, 50, 0, 0, 0),
              "----   Total Weight in Seats and Baggage:    ----\r\n"
              "\r\n"
              "    Seats:       355 lb.\r\n"
              "    Baggage:     50 lb.\r\n"
              "\r\n"
              "    Seats + Baggage:     405 lb.\r\n"
              "\r\n"
              "    Seats + Baggage + Ramp Fuel:     405 lb.\r\n"
              "    Seats + Baggage + T.O. Fuel:     405 lb.\r\n"
              "    Seats + Baggage + Lnd. Fuel:     405 lb.");
}

}  // namespace
}  // namespace rv5
