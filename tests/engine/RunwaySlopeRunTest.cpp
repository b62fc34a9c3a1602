#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/BoundaryTemp.h"
#include "engine/Numbers.h"
#include "engine/Selectors.h"
#include "engine/TakeoffRun.h"
#include "engine/WindDispatchers.h"
#include "engine/corrections/SlopeCorrections.h"
#include "tests/engine/TakeoffChartsHeld.h"

namespace rv5 {
namespace {

// Flaps 0, anti-ice off, dry runway: a takeoff on a sloping runway must show the level
// runway's field length and V1 moved by exactly what the slope corrections make of them, on
// the side of the boundary temperature the outside air temperature lies on, and nothing else
// of the panel may change. The weight is entered and far below every limit of a 12000 ft
// runway, so the slope cannot move the takeoff weight.
struct SlopeCase {
    const char* what;
    const char* elevationFt;  // at 29.92 inHg, so also the pressure altitude
    double headwindKt;        // 0 or -10 (wind from 180 on runway 360)
    const char* weightLb;
    const char* temperatureC;
    bool atOrAboveBoundary;  // the case's side of the boundary temperature
    const char* slopePercent;
    double v1IncrementKt;  // the published V1 increment of that slope and side
};

// At 4000 ft, calm, 12000 lb the boundary temperature is 34.9 deg C; at 5000 ft with a 10 kt
// tailwind and 11000 lb it is 19.9 deg C. Uphill 1.5 % adds 3 kt to V1 on both sides of the
// boundary; downhill 1 % adds 1 kt below it and takes 3 kt off at or above it.
const SlopeCase kSlopeCases[] = {
    {"4000 ft, calm, below the boundary, 1.5 % uphill", "4000", 0, "12000", "20", false, "1.5", 3},
    {"4000 ft, calm, below the boundary, 1 % downhill", "4000", 0, "12000", "20", false, "-1", 1},
    {"4000 ft, calm, above the boundary, 1.5 % uphill", "4000", 0, "12000", "40", true, "1.5", 3},
    {"4000 ft, calm, above the boundary, 1 % downhill", "4000", 0, "12000", "40", true, "-1", -3},
    {"5000 ft, 10 kt tailwind, below the boundary, 1.5 % uphill", "5000", -10, "11000", "10", false, "1.5", 3},
    {"5000 ft, 10 kt tailwind, below the boundary, 1 % downhill", "5000", -10, "11000", "10", false, "-1", 1},
    {"5000 ft, 10 kt tailwind, above the boundary, 1.5 % uphill: V1 meets VR", "5000", -10, "11000", "25", true, "1.5",
     3},
    {"5000 ft, 10 kt tailwind, above the boundary, 1 % downhill", "5000", -10, "11000", "25", true, "-1", -3},
};

// The case as the run fills it once every check has passed, on a runway of the given slope.
ProgramState CaseState(const SlopeCase& c, double slopePercent) {
    ProgramState state;
    PerformanceCase& pc = state.performanceCase;
    pc.PressureAltitude = ReadLeadingNumber(c.elevationFt);
    pc.FieldElevation = pc.PressureAltitude;
    pc.AltimeterSetting = 29.92;
    pc.OutsideAirTemp = ReadLeadingNumber(c.temperatureC);
    pc.HeadwindComponent = c.headwindKt;
    pc.WorkingWeight = ReadLeadingNumber(c.weightLb);
    pc.EnteredWeight = pc.WorkingWeight;
    pc.RunwayLength = 12000;
    pc.RunwaySlope = slopePercent;
    pc.AntiskidOperative = 1;
    pc.AttenuatorsAuto = 1;
    return state;
}

TakeoffPanelState Panel(const SlopeCase& c, const char* slopePercent) {
    TakeoffPanelState panel;
    for (int n = 1; n <= 15; ++n) panel.rows[n] = "0";
    panel.rows[1] = c.elevationFt;
    panel.rows[2] = "360";    // runway heading
    panel.rows[3] = "12000";  // runway length
    panel.rows[6] = slopePercent;
    panel.rows[7] = "29.92";
    panel.rows[8] = c.temperatureC;
    panel.rows[9] = c.headwindKt < 0 ? "180" : "0";  // wind direction
    panel.rows[10] = c.headwindKt < 0 ? "10" : "0";  // wind speed
    panel.rows[15] = c.weightLb;
    panel.useWeight = true;
    return panel;
}

// What the corrections make of the level values, worked out on their own: the level field
// length and V1 of the case (its wind dispatchers on a level runway), then the boundary
// temperature and the two slope corrections applied to them.
struct Expected {
    double levelFieldLengthFt;
    double levelV1Kt;
    double fieldLengthFt;  // corrected, not rounded
    double v1Kt;           // corrected, before the limit to VR
    double boundaryTempC;
};

Expected Corrected(const SlopeCase& c) {
    ProgramState level = CaseState(c, 0);
    FieldLengthWindFlaps0(level);
    V1WindFlaps0(level);
    Expected e{};
    e.levelFieldLengthFt = level.takeoffResults.DryFieldLength;
    e.levelV1Kt = level.takeoffResults.V1;

    ProgramState sloped = CaseState(c, ReadLeadingNumber(c.slopePercent));
    sloped.performanceCase.DryDataInUse = 1;
    CalcBoundaryTemp(sloped);
    e.boundaryTempC = sloped.takeoffResults.BoundaryTemp;
    sloped.takeoffResults.DryFieldLength = e.levelFieldLengthFt;
    ApplyFieldLengthSlopeFlaps0(sloped);
    e.fieldLengthFt = sloped.takeoffResults.DryFieldLength;
    sloped.takeoffResults.V1 = e.levelV1Kt;
    ApplyV1SlopeCorrection(sloped);
    e.v1Kt = sloped.takeoffResults.V1;
    return e;
}

std::string Rounded(double x) { return FormatGeneral(std::floor(x + 0.5)); }

// The value a labelled line shows: the last word before its unit.
std::string Shown(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    if (at == std::string::npos) return "(no line " + label + ")";
    const std::string line = text.substr(at, text.find("\r\n", at) - at);
    const std::string value = line.substr(0, line.rfind(" ("));
    return value.substr(value.rfind(' ') + 1);
}

std::string Without(const std::string& text, const std::string& label) {
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        end = end == std::string::npos ? text.size() : end + 2;
        const std::string line = text.substr(start, end - start);
        if (line.find(label) == std::string::npos) kept += line;
        start = end;
    }
    return kept;
}

// Below the run: the field length and V1 selectors on the sloping runway give the corrected
// level values, and each case lies on the side of the boundary it is meant to test.
TEST(RunwaySlopeRun, SelectorsApplyTheCorrectionsToTheLevelValues) {
    for (const SlopeCase& c : kSlopeCases) {
        SCOPED_TRACE(c.what);
        const Expected e = Corrected(c);
        const double temperatureC = ReadLeadingNumber(c.temperatureC);
        EXPECT_EQ(temperatureC >= e.boundaryTempC, c.atOrAboveBoundary) << "boundary " << e.boundaryTempC;
        EXPECT_DOUBLE_EQ(e.v1Kt - e.levelV1Kt, c.v1IncrementKt);
        EXPECT_NE(e.fieldLengthFt, e.levelFieldLengthFt);

        ProgramState state = CaseState(c, ReadLeadingNumber(c.slopePercent));
        CalcDryFieldLength(state);
        EXPECT_EQ(state.takeoffResults.FieldLength, std::floor(e.fieldLengthFt + 0.5));
        CalcV1(state);
        EXPECT_EQ(state.takeoffResults.V1, e.v1Kt);
    }
}

// Through the panel: the sloping runway shows the corrected field length and V1 (V1 limited to
// VR, both rounded as the panel rounds them), the level runway the level ones, and every other
// text and the verdict are the same on both.
TEST(RunwaySlopeRun, PanelShowsTheCorrectedFieldLengthAndV1) {
    for (const SlopeCase& c : kSlopeCases) {
        if (!testing_charts::TakeoffChartsHeld(CaseState(c, 0).performanceCase)) {
            GTEST_SKIP() << "not every chart of the flaps-0 takeoff is held yet";
        }
    }
    for (const SlopeCase& c : kSlopeCases) {
        SCOPED_TRACE(c.what);
        const Expected e = Corrected(c);
        ProgramState vrState = CaseState(c, 0);
        CalcVr(vrState);
        const double vrKt = vrState.takeoffResults.VR;

        ProgramState levelState;
        TakeoffPanelState levelPanel = Panel(c, "0");
        const TakeoffPanelResult level = RunTakeoff(levelState, 1, levelPanel);
        ProgramState slopedState;
        TakeoffPanelState slopedPanel = Panel(c, c.slopePercent);
        const TakeoffPanelResult sloped = RunTakeoff(slopedState, 1, slopedPanel);

        ASSERT_EQ(level.verdict, "Weight Not Limited!") << level.textA;
        EXPECT_EQ(sloped.verdict, level.verdict);
        EXPECT_EQ(Shown(level.textA, "T.O. Field Length"), Rounded(e.levelFieldLengthFt));
        EXPECT_EQ(Shown(level.textB, " V1 "), Rounded(std::min(e.levelV1Kt, vrKt)));
        EXPECT_EQ(Shown(sloped.textA, "T.O. Field Length"), Rounded(e.fieldLengthFt)) << sloped.textA;
        // The published increment itself, so that the panel is held to the V1 table and not only to
        // the routine that implements it.
        EXPECT_EQ(Shown(sloped.textB, " V1 "), Rounded(std::min(e.levelV1Kt + c.v1IncrementKt, vrKt))) << sloped.textB;
        EXPECT_EQ(Without(sloped.textA, "T.O. Field Length"), Without(level.textA, "T.O. Field Length"));
        EXPECT_EQ(Without(sloped.textB, " V1 "), Without(level.textB, " V1 "));
    }
}

}  // namespace
}  // namespace rv5
