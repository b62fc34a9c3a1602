#pragma once

// The contamination charts as data. A chart maps an entry distance D (the dry-runway takeoff
// field length, or the corrected dry landing distance, in feet) onto the distance on a wet or
// contaminated surface. Per runway condition it holds one distance curve per depth point.
//
// A distance curve, as the chart data write it:
//
//     Curve(2.25, {Parabola(2000, 4200, 4700), Straight(4400, 10800), ..., Straight(6800, 15050)}, 7000)
//
// reads: below 2000 ft the lead-in line of slope 2.25 through the 2000-ft value; from 2000 ft
// the parabola through 4200 ft, 4700 ft at the cell's middle and the next point's value; from
// 4400 ft the straight line from 10800 ft to the next point's value; from the last point
// (6800 ft) a straight ramp up to OffChartDistance at the off-chart threshold (7000 ft), and
// OffChartDistance from there on. A cell runs from its start point, inclusive, to the next
// point, exclusive, so a D equal to a chart point takes the cell that starts there. Constant
// cells keep their start value; a cell with an equation of its own ignores its neighbours'
// values, so the curve may step where it begins and ends.

#include <array>
#include <initializer_list>
#include <optional>

#include "common/OneBased.h"

namespace rv5 {

// What a contamination curve gives at and beyond its off-chart threshold (ft). No flag goes
// with it: its size alone makes the weight searches reject the weight.
inline constexpr double OffChartDistance = 999999;

// squared × D² + linear × D + constant, evaluated in that order.
struct CellEquation {
    double squared = 0;
    double linear = 0;
    double constant = 0;
};

enum class CellShape { Straight, Parabola, Constant, OwnEquation };

// A chart point: where a cell starts, the curve's value there (where the cell before ends),
// and the shape of the cell that starts there.
struct ChartPoint {
    double entryFt = 0;
    double valueFt = 0;
    CellShape shape = CellShape::Straight;
    double middleFt = 0;    // a parabola's value at the middle of its cell
    CellEquation equation;  // an own-equation cell's formula
};

inline constexpr int kMaxChartPoints = 24;

struct ContaminatedDistanceCurve {
    double leadInSlope = 0;  // ft per ft, below the first chart point
    std::array<ChartPoint, kMaxChartPoints> points{};
    int pointCount = 0;
    double offChartThresholdFt = 0;

    // The curve's distance (ft) at the entry distance D (ft); any D, no failure.
    double ValueAt(double entryFt) const;
};

// How a surface uses the contaminant depth below its lowest depth point (above the top one
// the top interval's line always continues).
enum class DepthUse {
    NotRead,               // one curve, depth ignored: wet, compact snow, wet ice
    ExtendLowestInterval,  // the line through the two lowest depth points continues: water
    AnchorAtZeroDepth,     // straight line from D itself at depth 0 to the lowest point: slush, snow
};

inline constexpr int kMaxDepthPoints = 5;

// One surface of a chart: its depth points (inches, ascending) and the curve of each, slot k
// for the k-th depth point. A surface with no curves is not on the chart.
struct ContaminatedSurface {
    DepthUse depthUse = DepthUse::NotRead;
    int curveCount = 0;
    OneBased<double, kMaxDepthPoints> depthIn{};
    OneBased<ContaminatedDistanceCurve, kMaxDepthPoints> curves{};
};

// A contamination chart, surfaces by runway condition 1 (wet) to 6 (wet ice).
struct ContaminatedChart {
    OneBased<ContaminatedSurface, 6> surfaces{};
};

// The takeoff charts hold no wet surface: wet-runway takeoffs have charts of their own.
using ContaminatedTakeoffChart = ContaminatedChart;
using ContaminatedLandingChart = ContaminatedChart;

const ContaminatedTakeoffChart& ContaminatedTakeoffChartFlaps0();
const ContaminatedTakeoffChart& ContaminatedTakeoffChartFlaps15();
const ContaminatedLandingChart& ContaminatedLandingChartVref();
const ContaminatedLandingChart& ContaminatedLandingChartVref10();

// The entry distance mapped onto one surface: every curve of the surface at D (slot 1 the
// shallowest depth point), and the distance on the surface, interpolated at the depth where
// the surface reads it.
struct ContaminatedMapping {
    int curveCount = 0;
    OneBased<double, kMaxDepthPoints> curveValuesFt{};
    bool depthRead = false;
    double distanceFt = 0;
};

// Maps the entry distance (ft) onto the surface of a runway condition and contaminant depth
// (in.); nothing when the chart has no such surface.
std::optional<ContaminatedMapping> MapOntoContaminatedSurface(const ContaminatedChart& chart, int runwayCondition,
                                                              double depthIn, double entryFt);

}  // namespace rv5
