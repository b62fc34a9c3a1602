/*
 * Works out one takeoff quantity (field length, V1, VR, V2 or climb gradient) at the case's
 * pressure altitude by interpolating between the altitude rows of a chart. A constant table ties
 * each supported combination of quantity, configuration and wind band to its charts, and the
 * lookups hand out pointers into that table. Running a member calls the chart once for each row
 * the interpolation asks for; every call leaves its value in ChartWorkspace.ChartResult, where the
 * row callback picks it up. The interpolated value then replaces it there and is copied to the
 * member's field in TakeoffResults. Members of the table use chart pointers resolved once, while a
 * member built elsewhere has its charts called by name.
 */
#include "engine/AltitudeInterpolators.h"

#include <array>
#include <cassert>
#include <functional>
#include <iterator>
#include <optional>

#include "charts/ChartRegistry.h"

namespace rv5 {
namespace {

using Q = TakeoffQuantity;
using C = Configuration;

// Name, quantity, configuration, wind band, chart (or Low chart), High chart, altitude
// from which the High chart serves, the rows of the chart.
// The flaps 0, anti-ice off charts of field length (dry-runway data), V1 and VR (runway
// not wet) are held in two halves that meet at 7000 ft; the climb gradient charts widen
// their rows to 2000 ft above 12000 ft (anti-ice off) or 14000 ft (anti-ice on).
constexpr AltitudeInterpolator kMembers[] = {
    {"FieldLengthAltFlaps0Tail10", Q::FieldLength, C::Flaps0, 1, "ChartFieldLengthFlaps0Tail10Low",
     "ChartFieldLengthFlaps0Tail10High", 7000, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0Calm", Q::FieldLength, C::Flaps0, 2, "ChartFieldLengthFlaps0CalmLow",
     "ChartFieldLengthFlaps0CalmHigh", 7000, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0Head10", Q::FieldLength, C::Flaps0, 3, "ChartFieldLengthFlaps0Head10Low",
     "ChartFieldLengthFlaps0Head10High", 7000, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0Head20", Q::FieldLength, C::Flaps0, 4, "ChartFieldLengthFlaps0Head20Low",
     "ChartFieldLengthFlaps0Head20High", 7000, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0Head30", Q::FieldLength, C::Flaps0, 5, "ChartFieldLengthFlaps0Head30Low",
     "ChartFieldLengthFlaps0Head30High", 7000, &kTakeoffChartRows},
    {"V1AltFlaps0Tail10", Q::V1, C::Flaps0, 1, "ChartV1Flaps0Tail10Low", "ChartV1Flaps0Tail10High", 7000,
     &kTakeoffChartRows},
    {"V1AltFlaps0Calm", Q::V1, C::Flaps0, 2, "ChartV1Flaps0CalmLow", "ChartV1Flaps0CalmHigh", 7000, &kTakeoffChartRows},
    {"V1AltFlaps0Head10", Q::V1, C::Flaps0, 3, "ChartV1Flaps0Head10Low", "ChartV1Flaps0Head10High", 7000,
     &kTakeoffChartRows},
    {"V1AltFlaps0Head20", Q::V1, C::Flaps0, 4, "ChartV1Flaps0Head20Low", "ChartV1Flaps0Head20High", 7000,
     &kTakeoffChartRows},
    {"V1AltFlaps0Head30", Q::V1, C::Flaps0, 5, "ChartV1Flaps0Head30Low", "ChartV1Flaps0Head30High", 7000,
     &kTakeoffChartRows},
    {"VrAltFlaps0", Q::Vr, C::Flaps0, 0, "ChartVrFlaps0Low", "ChartVrFlaps0High", 7000, &kTakeoffChartRows},
    {"V2AltFlaps0", Q::V2, C::Flaps0, 0, "ChartV2Flaps0", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0AntiIceTail10", Q::FieldLength, C::Flaps0AntiIce, 1, "ChartFieldLengthFlaps0AntiIceTail10",
     "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0AntiIceCalm", Q::FieldLength, C::Flaps0AntiIce, 2, "ChartFieldLengthFlaps0AntiIceCalm", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps0AntiIceHead10", Q::FieldLength, C::Flaps0AntiIce, 3, "ChartFieldLengthFlaps0AntiIceHead10",
     "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0AntiIceHead20", Q::FieldLength, C::Flaps0AntiIce, 4, "ChartFieldLengthFlaps0AntiIceHead20",
     "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0AntiIceHead30", Q::FieldLength, C::Flaps0AntiIce, 5, "ChartFieldLengthFlaps0AntiIceHead30",
     "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0AntiIceTail10", Q::V1, C::Flaps0AntiIce, 1, "ChartV1Flaps0AntiIceTail10", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0AntiIceCalm", Q::V1, C::Flaps0AntiIce, 2, "ChartV1Flaps0AntiIceCalm", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0AntiIceHead10", Q::V1, C::Flaps0AntiIce, 3, "ChartV1Flaps0AntiIceHead10", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0AntiIceHead20", Q::V1, C::Flaps0AntiIce, 4, "ChartV1Flaps0AntiIceHead20", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0AntiIceHead30", Q::V1, C::Flaps0AntiIce, 5, "ChartV1Flaps0AntiIceHead30", "", 0, &kTakeoffChartRows},
    {"VrAltFlaps0AntiIce", Q::Vr, C::Flaps0AntiIce, 0, "ChartVrFlaps0AntiIce", "", 0, &kTakeoffChartRows},
    {"V2AltFlaps0AntiIce", Q::V2, C::Flaps0AntiIce, 0, "ChartV2Flaps0AntiIce", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetTail10", Q::FieldLength, C::Flaps0Wet, 1, "ChartFieldLengthFlaps0WetTail10", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetCalm", Q::FieldLength, C::Flaps0Wet, 2, "ChartFieldLengthFlaps0WetCalm", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetHead10", Q::FieldLength, C::Flaps0Wet, 3, "ChartFieldLengthFlaps0WetHead10", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetHead20", Q::FieldLength, C::Flaps0Wet, 4, "ChartFieldLengthFlaps0WetHead20", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetHead30", Q::FieldLength, C::Flaps0Wet, 5, "ChartFieldLengthFlaps0WetHead30", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps0WetTail10", Q::V1, C::Flaps0Wet, 1, "ChartV1Flaps0WetTail10", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0WetCalm", Q::V1, C::Flaps0Wet, 2, "ChartV1Flaps0WetCalm", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0WetHead10", Q::V1, C::Flaps0Wet, 3, "ChartV1Flaps0WetHead10", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0WetHead20", Q::V1, C::Flaps0Wet, 4, "ChartV1Flaps0WetHead20", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0WetHead30", Q::V1, C::Flaps0Wet, 5, "ChartV1Flaps0WetHead30", "", 0, &kTakeoffChartRows},
    {"VrAltFlaps0Wet", Q::Vr, C::Flaps0Wet, 0, "ChartVrFlaps0Wet", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetAntiIceTail10", Q::FieldLength, C::Flaps0WetAntiIce, 1,
     "ChartFieldLengthFlaps0WetAntiIceTail10", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetAntiIceCalm", Q::FieldLength, C::Flaps0WetAntiIce, 2,
     "ChartFieldLengthFlaps0WetAntiIceCalm", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetAntiIceHead10", Q::FieldLength, C::Flaps0WetAntiIce, 3,
     "ChartFieldLengthFlaps0WetAntiIceHead10", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetAntiIceHead20", Q::FieldLength, C::Flaps0WetAntiIce, 4,
     "ChartFieldLengthFlaps0WetAntiIceHead20", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps0WetAntiIceHead30", Q::FieldLength, C::Flaps0WetAntiIce, 5,
     "ChartFieldLengthFlaps0WetAntiIceHead30", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps0WetAntiIceTail10", Q::V1, C::Flaps0WetAntiIce, 1, "ChartV1Flaps0WetAntiIceTail10", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps0WetAntiIceCalm", Q::V1, C::Flaps0WetAntiIce, 2, "ChartV1Flaps0WetAntiIceCalm", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps0WetAntiIceHead10", Q::V1, C::Flaps0WetAntiIce, 3, "ChartV1Flaps0WetAntiIceHead10", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps0WetAntiIceHead20", Q::V1, C::Flaps0WetAntiIce, 4, "ChartV1Flaps0WetAntiIceHead20", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps0WetAntiIceHead30", Q::V1, C::Flaps0WetAntiIce, 5, "ChartV1Flaps0WetAntiIceHead30", "", 0,
     &kTakeoffChartRows},
    {"VrAltFlaps0WetAntiIce", Q::Vr, C::Flaps0WetAntiIce, 0, "ChartVrFlaps0WetAntiIce", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15Tail10", Q::FieldLength, C::Flaps15, 1, "ChartFieldLengthFlaps15Tail10", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps15Calm", Q::FieldLength, C::Flaps15, 2, "ChartFieldLengthFlaps15Calm", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps15Head10", Q::FieldLength, C::Flaps15, 3, "ChartFieldLengthFlaps15Head10", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps15Head20", Q::FieldLength, C::Flaps15, 4, "ChartFieldLengthFlaps15Head20", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps15Head30", Q::FieldLength, C::Flaps15, 5, "ChartFieldLengthFlaps15Head30", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15Tail10", Q::V1, C::Flaps15, 1, "ChartV1Flaps15Tail10", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15Calm", Q::V1, C::Flaps15, 2, "ChartV1Flaps15Calm", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15Head10", Q::V1, C::Flaps15, 3, "ChartV1Flaps15Head10", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15Head20", Q::V1, C::Flaps15, 4, "ChartV1Flaps15Head20", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15Head30", Q::V1, C::Flaps15, 5, "ChartV1Flaps15Head30", "", 0, &kTakeoffChartRows},
    {"VrAltFlaps15", Q::Vr, C::Flaps15, 0, "ChartVrFlaps15", "", 0, &kTakeoffChartRows},
    {"V2AltFlaps15", Q::V2, C::Flaps15, 0, "ChartV2Flaps15", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15AntiIceTail10", Q::FieldLength, C::Flaps15AntiIce, 1, "ChartFieldLengthFlaps15AntiIceTail10",
     "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15AntiIceCalm", Q::FieldLength, C::Flaps15AntiIce, 2, "ChartFieldLengthFlaps15AntiIceCalm", "",
     0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15AntiIceHead10", Q::FieldLength, C::Flaps15AntiIce, 3, "ChartFieldLengthFlaps15AntiIceHead10",
     "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15AntiIceHead20", Q::FieldLength, C::Flaps15AntiIce, 4, "ChartFieldLengthFlaps15AntiIceHead20",
     "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15AntiIceHead30", Q::FieldLength, C::Flaps15AntiIce, 5, "ChartFieldLengthFlaps15AntiIceHead30",
     "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15AntiIceTail10", Q::V1, C::Flaps15AntiIce, 1, "ChartV1Flaps15AntiIceTail10", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15AntiIceCalm", Q::V1, C::Flaps15AntiIce, 2, "ChartV1Flaps15AntiIceCalm", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15AntiIceHead10", Q::V1, C::Flaps15AntiIce, 3, "ChartV1Flaps15AntiIceHead10", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15AntiIceHead20", Q::V1, C::Flaps15AntiIce, 4, "ChartV1Flaps15AntiIceHead20", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15AntiIceHead30", Q::V1, C::Flaps15AntiIce, 5, "ChartV1Flaps15AntiIceHead30", "", 0,
     &kTakeoffChartRows},
    {"VrAltFlaps15AntiIce", Q::Vr, C::Flaps15AntiIce, 0, "ChartVrFlaps15AntiIce", "", 0, &kTakeoffChartRows},
    {"V2AltFlaps15AntiIce", Q::V2, C::Flaps15AntiIce, 0, "ChartV2Flaps15AntiIce", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetTail10", Q::FieldLength, C::Flaps15Wet, 1, "ChartFieldLengthFlaps15WetTail10", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetCalm", Q::FieldLength, C::Flaps15Wet, 2, "ChartFieldLengthFlaps15WetCalm", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetHead10", Q::FieldLength, C::Flaps15Wet, 3, "ChartFieldLengthFlaps15WetHead10", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetHead20", Q::FieldLength, C::Flaps15Wet, 4, "ChartFieldLengthFlaps15WetHead20", "", 0,
     &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetHead30", Q::FieldLength, C::Flaps15Wet, 5, "ChartFieldLengthFlaps15WetHead30", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15WetTail10", Q::V1, C::Flaps15Wet, 1, "ChartV1Flaps15WetTail10", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15WetCalm", Q::V1, C::Flaps15Wet, 2, "ChartV1Flaps15WetCalm", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15WetHead10", Q::V1, C::Flaps15Wet, 3, "ChartV1Flaps15WetHead10", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15WetHead20", Q::V1, C::Flaps15Wet, 4, "ChartV1Flaps15WetHead20", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15WetHead30", Q::V1, C::Flaps15Wet, 5, "ChartV1Flaps15WetHead30", "", 0, &kTakeoffChartRows},
    {"VrAltFlaps15Wet", Q::Vr, C::Flaps15Wet, 0, "ChartVrFlaps15Wet", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetAntiIceTail10", Q::FieldLength, C::Flaps15WetAntiIce, 1,
     "ChartFieldLengthFlaps15WetAntiIceTail10", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetAntiIceCalm", Q::FieldLength, C::Flaps15WetAntiIce, 2,
     "ChartFieldLengthFlaps15WetAntiIceCalm", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetAntiIceHead10", Q::FieldLength, C::Flaps15WetAntiIce, 3,
     "ChartFieldLengthFlaps15WetAntiIceHead10", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetAntiIceHead20", Q::FieldLength, C::Flaps15WetAntiIce, 4,
     "ChartFieldLengthFlaps15WetAntiIceHead20", "", 0, &kTakeoffChartRows},
    {"FieldLengthAltFlaps15WetAntiIceHead30", Q::FieldLength, C::Flaps15WetAntiIce, 5,
     "ChartFieldLengthFlaps15WetAntiIceHead30", "", 0, &kTakeoffChartRows},
    {"V1AltFlaps15WetAntiIceTail10", Q::V1, C::Flaps15WetAntiIce, 1, "ChartV1Flaps15WetAntiIceTail10", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15WetAntiIceCalm", Q::V1, C::Flaps15WetAntiIce, 2, "ChartV1Flaps15WetAntiIceCalm", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15WetAntiIceHead10", Q::V1, C::Flaps15WetAntiIce, 3, "ChartV1Flaps15WetAntiIceHead10", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15WetAntiIceHead20", Q::V1, C::Flaps15WetAntiIce, 4, "ChartV1Flaps15WetAntiIceHead20", "", 0,
     &kTakeoffChartRows},
    {"V1AltFlaps15WetAntiIceHead30", Q::V1, C::Flaps15WetAntiIce, 5, "ChartV1Flaps15WetAntiIceHead30", "", 0,
     &kTakeoffChartRows},
    {"VrAltFlaps15WetAntiIce", Q::Vr, C::Flaps15WetAntiIce, 0, "ChartVrFlaps15WetAntiIce", "", 0, &kTakeoffChartRows},
    {"GradientAltFlaps0Tail10", Q::Gradient, C::Flaps0, 1, "ChartGradientFlaps0Tail10", "", 0, &kGradientChartRows},
    {"GradientAltFlaps0Calm", Q::Gradient, C::Flaps0, 2, "ChartGradientFlaps0Calm", "", 0, &kGradientChartRows},
    {"GradientAltFlaps0Head10", Q::Gradient, C::Flaps0, 3, "ChartGradientFlaps0Head10", "", 0, &kGradientChartRows},
    {"GradientAltFlaps0Head20", Q::Gradient, C::Flaps0, 4, "ChartGradientFlaps0Head20", "", 0, &kGradientChartRows},
    {"GradientAltFlaps0Head30", Q::Gradient, C::Flaps0, 5, "ChartGradientFlaps0Head30", "", 0, &kGradientChartRows},
    {"GradientAltFlaps0AntiIceTail10", Q::Gradient, C::Flaps0AntiIce, 1, "ChartGradientFlaps0AntiIceTail10", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps0AntiIceCalm", Q::Gradient, C::Flaps0AntiIce, 2, "ChartGradientFlaps0AntiIceCalm", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps0AntiIceHead10", Q::Gradient, C::Flaps0AntiIce, 3, "ChartGradientFlaps0AntiIceHead10", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps0AntiIceHead20", Q::Gradient, C::Flaps0AntiIce, 4, "ChartGradientFlaps0AntiIceHead20", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps0AntiIceHead30", Q::Gradient, C::Flaps0AntiIce, 5, "ChartGradientFlaps0AntiIceHead30", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps15Tail10", Q::Gradient, C::Flaps15, 1, "ChartGradientFlaps15Tail10", "", 0, &kGradientChartRows},
    {"GradientAltFlaps15Calm", Q::Gradient, C::Flaps15, 2, "ChartGradientFlaps15Calm", "", 0, &kGradientChartRows},
    {"GradientAltFlaps15Head10", Q::Gradient, C::Flaps15, 3, "ChartGradientFlaps15Head10", "", 0, &kGradientChartRows},
    {"GradientAltFlaps15Head20", Q::Gradient, C::Flaps15, 4, "ChartGradientFlaps15Head20", "", 0, &kGradientChartRows},
    {"GradientAltFlaps15Head30", Q::Gradient, C::Flaps15, 5, "ChartGradientFlaps15Head30", "", 0, &kGradientChartRows},
    {"GradientAltFlaps15AntiIceTail10", Q::Gradient, C::Flaps15AntiIce, 1, "ChartGradientFlaps15AntiIceTail10", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps15AntiIceCalm", Q::Gradient, C::Flaps15AntiIce, 2, "ChartGradientFlaps15AntiIceCalm", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps15AntiIceHead10", Q::Gradient, C::Flaps15AntiIce, 3, "ChartGradientFlaps15AntiIceHead10", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps15AntiIceHead20", Q::Gradient, C::Flaps15AntiIce, 4, "ChartGradientFlaps15AntiIceHead20", "", 0,
     &kGradientAntiIceChartRows},
    {"GradientAltFlaps15AntiIceHead30", Q::Gradient, C::Flaps15AntiIce, 5, "ChartGradientFlaps15AntiIceHead30", "", 0,
     &kGradientAntiIceChartRows},
};

// Returns a reference into the results, so the run functions can store through it without knowing
// which field they fill. Field length, V1 and gradient keep one value per wind band, and their
// members carry bands 1 to 5.
double& Destination(TakeoffResults& results, const AltitudeInterpolator& member) {
    switch (member.quantity) {
        case Q::FieldLength:
            return results.FieldLengthByWind[member.windBand];
        case Q::V1:
            return results.V1ByWind[member.windBand];
        // VR and V2 have a single value for all winds. Their members carry band 0, which is not
        // used as an index here.
        case Q::Vr:
            return results.VR;
        case Q::V2:
            return results.V2;
        case Q::Gradient:
            return results.GradientByWind[member.windBand];
    }
    // A quantity without a case stops a build with assertions. With NDEBUG the function still has
    // to return some reference, and its result would land in VR, so a new quantity needs its own
    // case above.
    assert(false);
    return results.VR;
}

// The choice is made for each row, not for the case's altitude. With a changeover at 7000 ft, a
// case at 6500 ft lying between rows at 6000 and 7000 ft takes the lower row from the Low chart
// and the upper row from the High chart, and the interpolation joins the two halves.
std::string_view ChartOfRow(const AltitudeInterpolator& member, double rowFt) {
    // The test for a missing High chart has to be part of this condition: members without one
    // carry a changeover altitude of 0, so the altitude test alone would send every row from 0 ft
    // up to a chart that has no name. A row exactly at the changeover altitude belongs to the High
    // chart.
    if (member.highChart.empty() || rowFt < member.highChartFromFt) return member.chart;
    return member.highChart;
}

// Every member's charts, found in the registry once, on first use (the registry is fixed at
// build time). A chart not held stays nullptr, which ends the case off the chart at its call
// exactly as a lookup by name would.
struct ResolvedCharts {
    // Serves every row when the member has no High chart, otherwise only the rows below the
    // changeover altitude.
    const ChartTable* chart;
    // Here nullptr has two meanings: the member names no High chart, or it names one that the
    // registry does not hold. The choice between the charts must therefore test the member's name
    // field and not this pointer, or a High chart not held would silently be replaced by the Low
    // one.
    const ChartTable* highChart;
};

// Taken from the table itself, so adding or removing a member resizes the resolved charts with it.
constexpr std::size_t kMemberCount = std::size(kMembers);

// Entry i holds the charts of kMembers[i]; the position is the only link between the two arrays,
// which is why callers need IndexOf first.
const std::array<ResolvedCharts, kMemberCount>& Resolved() {
    // A function-local static is initialized once, even if several threads arrive together. The
    // first caller pays for the lookups of all members, and later calls only return the reference.
    static const std::array<ResolvedCharts, kMemberCount> resolved = [] {
        std::array<ResolvedCharts, kMemberCount> r{};
        for (std::size_t i = 0; i < kMemberCount; ++i) {
            r[i].chart = FindChartTable(kMembers[i].chart);
            // A High chart is looked up only when the member names one, so an absent name never
            // reaches the registry.
            r[i].highChart = kMembers[i].highChart.empty() ? nullptr : FindChartTable(kMembers[i].highChart);
        }
        return r;
    }();
    return resolved;
}

// The member's place in the table, or nullopt for one built elsewhere (tests).
std::optional<std::size_t> IndexOf(const AltitudeInterpolator& member) {
    // The member may lie outside the table, and the built-in < gives no dependable order for
    // pointers into unrelated objects. std::less guarantees a total order for them.
    const std::less<const AltitudeInterpolator*> before;
    // The range is half open, since std::end points one past the last member. The test goes by
    // address and not by content: a copy of a table member counts as built elsewhere, and its
    // charts are then called by name.
    if (before(&member, std::begin(kMembers)) || !before(&member, std::end(kMembers))) return std::nullopt;
    // Pointer subtraction is defined only within one array, so it has to follow the range test.
    // The result counts members, not bytes: V2AltFlaps0, the twelfth entry, gives 11.
    return static_cast<std::size_t>(&member - std::begin(kMembers));
}

}  // namespace

// The span views the table itself, which lives as long as the program, so callers may keep the
// span or pointers to its elements. Such elements also pass the address test in IndexOf.
std::span<const AltitudeInterpolator> AllAltitudeInterpolators() { return kMembers; }

// Walks the table for an exact, case-sensitive match on the member's own name, not on a chart
// name. An unknown name gives nullptr, which the caller has to check before running the member.
const AltitudeInterpolator* FindAltitudeInterpolator(std::string_view name) {
    // The loop variable must stay a reference, because its address is returned. A copy would be
    // gone after the loop.
    for (const AltitudeInterpolator& member : kMembers) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

// Returns nullptr when the table has no such member, and callers must expect that: V2 and the
// gradient have none for the wet configurations. The band must match the table too, so VR and V2
// are found only with band 0 and the other quantities only with bands 1 to 5.
const AltitudeInterpolator* AltitudeInterpolatorFor(TakeoffQuantity quantity, Configuration configuration,
                                                    int windBand) {
    // Every dispatcher asks this for each wind band it reads, on every trial of a weight
    // search: an index by quantity, configuration and band, built once, answers as the walk
    // through the table would (its first member of that combination, or nullptr).
    constexpr std::size_t kQuantities = 5, kConfigurations = 8, kBands = 6;
    using Index = std::array<const AltitudeInterpolator*, kQuantities * kConfigurations * kBands>;
    // Turns a combination into one position among 5 * 8 * 6 = 240, or nullopt if any part is out
    // of range. Building the index and reading it both go through this function, so the two cannot
    // disagree about the layout.
    const auto slot = [](TakeoffQuantity q, Configuration c, int band) -> std::optional<std::size_t> {
        const auto qi = static_cast<std::size_t>(q);
        const auto ci = static_cast<std::size_t>(c);
        // The band is tested while still signed, because a negative value converted to std::size_t
        // would become a huge position. For the two enumerations the conversion has already
        // happened, so one upper test is enough.
        if (qi >= kQuantities || ci >= kConfigurations || band < 0 || band >= static_cast<int>(kBands))
            return std::nullopt;
        // The band varies fastest, then the configuration, then the quantity. For qi = 1, ci = 2
        // and band = 3 this gives (1 * 8 + 2) * 6 + 3 = 63, and the highest values 4, 7 and 5 give
        // 239, the last position.
        return (qi * kConfigurations + ci) * kBands + static_cast<std::size_t>(band);
    };
    // Built on the first call only, whatever combination that call asks for. The lambda captures
    // by reference but runs at once, so it keeps no hold on the arguments of that call.
    static const Index index = [&] {
        // Value initialization sets every position to nullptr, which marks a combination without a
        // member and also lets the loop below see whether a position is already taken.
        Index built{};
        for (const AltitudeInterpolator& member : kMembers) {
            const std::optional<std::size_t> at = slot(member.quantity, member.configuration, member.windBand);
            // This fires when an enumeration or the band range outgrows the three sizes above,
            // which must be raised together with them. With NDEBUG such a member is left out of
            // the index and only the other lookups find it.
            assert(at && "every member fits the index");
            // A position already filled is kept, so of two members with the same combination the
            // earlier one in the table wins.
            if (at && built[*at] == nullptr) built[*at] = &member;
        }
        return built;
    }();
    // A request out of range is an ordinary miss and gives nullptr; it does not trip the assertion
    // that guards the table's own members.
    const std::optional<std::size_t> at = slot(quantity, configuration, windBand);
    return at ? index[*at] : nullptr;
}

// The usual route, for members that live in the table: it reaches the charts through resolved
// pointers and so spares a search by name for every row. Its results must stay equal to those of
// the overload below, so a change to the row choice or the storing belongs in both.
void RunAltitudeInterpolator(ProgramState& state, const AltitudeInterpolator& member) {
    const std::optional<std::size_t> index = IndexOf(member);
    if (!index) {
        // Calls the overload with three arguments, not this function again. CallChart takes the
        // chart's name, so the member need not be in the table.
        RunAltitudeInterpolator(state, member, CallChart);
        return;
    }
    const ResolvedCharts& charts = Resolved()[*index];
    // The same rows and arithmetic as by name below; ChartOfRow's choice, on pointers.
    state.chartWorkspace.ChartResult =
        InterpolateHeldAltitudeRows(*member.rows, state.performanceCase.PressureAltitude, [&](double rowFt) {
            // The negated comparison is the exact opposite of the one in ChartOfRow, so a row at
            // the changeover altitude goes to the High chart on both routes.
            const bool high = !member.highChart.empty() && !(rowFt < member.highChartFromFt);
            // The value comes back through the shared workspace and must be read before the next
            // row overwrites it, which the return on the following line does.
            CallChartTable(state, high ? charts.highChart : charts.chart, rowFt);
            return state.chartWorkspace.ChartResult;
        });
    // By now ChartResult holds the interpolated value and no longer that of the last row read.
    // Storing before the interpolation has finished would publish a single row's value as the
    // result.
    Destination(state.takeoffResults, member) = state.chartWorkspace.ChartResult;
}

// The chart call is passed in, so a caller can supply its own. It receives the state, the chart's
// name and the row's altitude, and must leave its value in ChartWorkspace.ChartResult, because
// nothing it might return is looked at. Only the member's own fields are used, so any member will
// do, in the table or not.
void RunAltitudeInterpolator(ProgramState& state, const AltitudeInterpolator& member, const ChartCaller& callChart) {
    // No chart holds a row below 0 ft, so the rows read a lower altitude as 0 ft rather than
    // interpolate towards a missing row that counts as 0; above the highest row (a climb
    // gradient asked at pressure altitude plus TCI) there is no value at all.
    state.chartWorkspace.ChartResult =
        InterpolateHeldAltitudeRows(*member.rows, state.performanceCase.PressureAltitude, [&](double rowFt) {
            // The name is chosen afresh for each row, since the two rows around the changeover
            // altitude can come from different charts.
            callChart(state, ChartOfRow(member, rowFt), rowFt);
            return state.chartWorkspace.ChartResult;
        });
    // Afterwards the workspace and the member's result field hold the same value. The workspace
    // copy lasts only until the next chart call, so later steps should read the result field.
    Destination(state.takeoffResults, member) = state.chartWorkspace.ChartResult;
}

}  // namespace rv5
