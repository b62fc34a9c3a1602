// Runway slope data of flaps 0, anti-ice on, wet-runway data:
// the boundary temperature chart and the field-length slope lines.
//
// Both the boundary cells and the slope lines are the chart's own literals, piece for piece.

#include "charts/corrections/SlopeCorrections.h"
#include "charts/corrections/slope/SlopeTables.h"

namespace rv5 {

namespace {

using namespace slope;

// Each cell turns the working weight into a boundary temperature for one wind and altitude. With
// 10 kt tailwind at 4000 ft, 11800 lb passes the 11500 test but not the 12000 one, so the cell
// gives -0.38 * 11800 + 4570 = 86; at 11500 lb or less it gives 200, no boundary. Wind moves the
// altitude at which boundaries start: 2000 ft with 10 kt tailwind, 6000 ft in calm, then 8000,
// 11000 and 12000 ft with 10, 20 and 30 kt headwind. Rows below these are NoBoundary at every
// weight.
const BoundaryChart& BoundaryChartData() {
    // Position alone ties a value to its conditions: five columns in wind order, each with fifteen
    // rows 1000 ft apart. Leaving out a row still compiles, because std::array value-initialises
    // what is missing; every later row then moves down 1000 ft and the last cell becomes a default
    // BoundaryCell, whose empty curve returns 0, a plausible temperature, instead of 200. So
    // replace a row in place, and write NoBoundary() where the chart has none. The static is built
    // once, at the first call, since filling the piece vectors allocates memory.
    static const BoundaryChart chart{{
        // tailwind 10 kt
        Charted({{
            // 0 ft
            NoBoundary(),
            // 1000 ft
            NoBoundary(),
            // 2000 ft
            Cell({{12200, Power({-1.08571428571429, 13445.7})}}),
            // 3000 ft
            Cell({
                {12000, Power({-0.95, 11600})},
                {12200, Power({-0.0285714285714286, 358.6})},
            }),
            // 4000 ft
            Cell({
                {11500, Power({-0.38, 4570})},
                {12000, Power({-0.025, 310})},
                {12200, Constant(5)},
            }),
            // 5000 ft
            Cell({
                {11500, Power({-0.39, 4685})},
                {12000, Power({-0.025, 305})},
                {12200, Constant(0)},
            }),
            // 6000 ft
            Cell({
                {11000, Power({-0.38, 4380})},
                {11500, Power({-0.02, 240})},
                {12000, Power({-0.025, 300})},
                {12200, Constant(-5)},
            }),
            // 7000 ft
            Cell({
                {10000, Power({-0.19, 2100})},
                {11000, Power({-0.01, 120})},
                {11500, Power({-0.02, 235})},
                {12000, Power({-0.025, 295})},
                {12200, Power({-0.0285714285714286, 338.6})},
            }),
            // 8000 ft
            Cell({
                {10000, Power({-0.19, 2100})},
                {11000, Power({-0.02, 230})},
                {12000, Power({-0.025, 290})},
                {12200, Power({-0.0285714285714286, 333.6})},
            }),
            // 9000 ft
            Cell({
                {10000, Power({-0.2, 2200})},
                {11000, Power({-0.02, 220})},
                {12000, Power({-0.025, 280})},
                {12200, Power({-0.0285714285714286, 323.6})},
            }),
            // 10000 ft
            Cell({
                {10000, Power({-0.205, 2250})},
                {11000, Power({-0.02, 215})},
                {12000, Power({-0.05, 575})},
                {12200, Power({-0.0285714285714286, 313.6})},
            }),
            // 11000 ft
            Cell({
                {10000, Power({-0.21, 2300})},
                {11000, Power({-0.02, 210})},
                {11500, Power({-0.03, 325})},
                {12000, Power({-0.075, 865})},
                {12200, Constant(-50)},
            }),
            // 12000 ft
            Cell({
                {9000, Power({-0.198, 1982})},
                {10000, Power({-8.66666666672893e-6, 0.165000000001331, -781.3})},
                {11500, Power({-0.01, 85})},
                {12000, Power({-0.075, 865})},
                {12200, Constant(-50)},
            }),
            // 13000 ft
            Cell({
                {9000, Power({-0.2, 2000})},
                {10000, Power({-0.02, 200})},
                {11000, Power({-0.03, 310})},
                {12000, Constant(-50)},
            }),
            // 14000 ft
            Cell({
                {9000, Power({-0.205, 2045})},
                {10000, Power({-0.025, 245})},
                {11000, Power({-0.01, 80})},
                {11500, Power({-0.03, 310})},
                {12000, Constant(-50)},
            }),
        }}),
        // calm
        Charted({{
            // 0 ft
            NoBoundary(),
            // 1000 ft
            NoBoundary(),
            // 2000 ft
            NoBoundary(),
            // 3000 ft
            NoBoundary(),
            // 4000 ft
            NoBoundary(),
            // 5000 ft
            NoBoundary(),
            // 6000 ft
            Cell({{12200, Power({-1.08571428571429, 13445.7})}}),
            // 7000 ft
            Cell({
                {12000, Power({-0.96, 11720})},
                {12200, Power({-0.0171428571428571, 217.1})},
            }),
            // 8000 ft
            Cell({
                {11500, Power({-0.39, 4685})},
                {12000, Constant(5)},
                {12200, Power({-0.0285714285714286, 353.6})},
            }),
            // 9000 ft
            Cell({
                {11500, Power({-0.4, 4800})},
                {12000, Power({-0.025, 300})},
                {12200, Constant(-5)},
            }),
            // 10000 ft
            Cell({
                {11500, Power({-0.42, 5030})},
                {12000, Constant(-10)},
                {12200, Power({-0.0285714285714286, 338.6})},
            }),
            // 11000 ft
            Cell({
                {11000, Power({-0.41, 4710})},
                {11500, Power({-0.01, 110})},
                {12000, Power({-0.025, 290})},
                {12200, Power({-0.0285714285714286, 333.6})},
            }),
            // 12000 ft
            Cell({
                {11000, Power({-0.42, 4820})},
                {11500, Power({-0.01, 105})},
                {12000, Power({-0.025, 285})},
                {12200, Power({-0.0285714285714286, 328.6})},
            }),
            // 13000 ft
            Cell({
                {11000, Power({-0.43, 4930})},
                {11500, Power({-0.02, 215})},
                {12000, Power({-0.025, 275})},
                {12200, Power({-0.0285714285714286, 318.6})},
            }),
            // 14000 ft
            Cell({
                {10000, Power({-0.21, 2300})},
                {11000, Power({-0.02, 210})},
                {11500, Power({-0.03, 325})},
                {12000, Power({-0.075, 865})},
                {12200, Constant(-50)},
            }),
        }}),
        // headwind 10 kt
        Charted({{
            // 0 ft
            NoBoundary(),
            // 1000 ft
            NoBoundary(),
            // 2000 ft
            NoBoundary(),
            // 3000 ft
            NoBoundary(),
            // 4000 ft
            NoBoundary(),
            // 5000 ft
            NoBoundary(),
            // 6000 ft
            NoBoundary(),
            // 7000 ft
            NoBoundary(),
            // 8000 ft
            Cell({{12200, Power({-1.12, 13864})}}),
            // 9000 ft
            Cell({
                {12000, Power({-1, 12200})},
                {12200, Power({-0.0285714285714286, 348.6})},
            }),
            // 10000 ft
            Cell({
                {11500, Power({-0.412, 4938})},
                {12000, Power({-0.005, 54})},
                {12200, Power({-0.0171428571428571, 202.1})},
            }),
            // 11000 ft
            Cell({
                {11500, Power({-0.42, 5030})},
                {12000, Constant(-10)},
                {12200, Power({-0.0285714285714286, 338.6})},
            }),
            // 12000 ft
            Cell({
                {11500, Power({-0.43, 5145})},
                {12000, Constant(-15)},
                {12200, Power({-0.0285714285714286, 333.6})},
            }),
            // 13000 ft
            Cell({
                {11000, Power({-0.422, 4842})},
                {11500, Power({-0.018, 196})},
                {12000, Power({-0.025, 280})},
                {12200, Constant(-25)},
            }),
            // 14000 ft
            Cell({
                {11000, Power({-0.43, 4930})},
                {11500, Power({-0.02, 215})},
                {12000, Power({-0.025, 275})},
                {12200, Power({-0.0285714285714286, 318.6})},
            }),
        }}),
        // headwind 20 kt
        Charted({{
            // 0 ft
            NoBoundary(),
            // 1000 ft
            NoBoundary(),
            // 2000 ft
            NoBoundary(),
            // 3000 ft
            NoBoundary(),
            // 4000 ft
            NoBoundary(),
            // 5000 ft
            NoBoundary(),
            // 6000 ft
            NoBoundary(),
            // 7000 ft
            NoBoundary(),
            // 8000 ft
            NoBoundary(),
            // 9000 ft
            NoBoundary(),
            // 10000 ft
            NoBoundary(),
            // 11000 ft
            Cell({
                {12000, Power({-1.045, 12740})},
                {12200, Power({-0.00571428571428571, 60.7})},
            }),
            // 12000 ft
            Cell({
                {11500, Power({-0.422, 5053})},
                {12000, Power({-0.005, 49})},
                {12200, Power({-0.0171428571428571, 197.1})},
            }),
            // 13000 ft
            Cell({
                {11500, Power({-0.43, 5145})},
                {12000, Constant(-15)},
                {12200, Power({-0.0285714285714286, 333.6})},
            }),
            // 14000 ft
            Cell({
                {11500, Power({-0.44, 5260})},
                {12000, Power({-0.025, 280})},
                {12200, Power({-0.0285714285714286, 323.6})},
            }),
        }}),
        // headwind 30 kt
        Charted({{
            // 0 ft
            NoBoundary(),
            // 1000 ft
            NoBoundary(),
            // 2000 ft
            NoBoundary(),
            // 3000 ft
            NoBoundary(),
            // 4000 ft
            NoBoundary(),
            // 5000 ft
            NoBoundary(),
            // 6000 ft
            NoBoundary(),
            // 7000 ft
            NoBoundary(),
            // 8000 ft
            NoBoundary(),
            // 9000 ft
            NoBoundary(),
            // 10000 ft
            NoBoundary(),
            // 11000 ft
            NoBoundary(),
            // 12000 ft
            Cell({{12200, Power({-1.21714285714286, 15049.1})}}),
            // 13000 ft
            Cell({
                {12000, Power({-1.075, 13100})},
                {12200, Constant(-15)},
            }),
            // 14000 ft
            Cell({
                {11500, Power({-0.432, 5168})},
                {12000, Power({-0.02, 224})},
                {12200, Constant(-20)},
            }),
        }}),
    }};
    // To keep the boundary from jumping with weight, a changed piece has to meet its neighbours at
    // both ends. In the 4000 ft tailwind cell, -0.38 W + 4570 gives 200 at 11500 lb and 10 at
    // 12000 lb, where -0.025 W + 310 also gives 10, and that piece reaches the final constant 5 at
    // 12200 lb. Some joins agree only to a few hundredths: at 3000 ft, 12200 lb gives 10 from one
    // side and 10.03 from the other. The heaviest piece has no upper limit, so it serves every
    // weight above its breakpoint.
    return chart;
}

// The boundary temperature matters only on a downhill runway, for the two sets share their four
// uphill lines and differ in the -1 % and -2 % ones. At a level length of 5000 ft the uphill lines
// give 5950, 5650, 5400 and 5300 ft in both sets. Below the boundary, -1 % gives 5300 ft and -2 %
// gives 5500 ft, longer than level; at or above it they give 4950 and 4900 ft, shorter than level.
// Taking the wrong set on a -2 % runway would change the result by 600 ft at this length.
const SlopeLines& SlopeLineData() {
    // The lambda runs once, at the first call, and lets the lines be built under their own names
    // before they are grouped. Keep the coefficients to the last digit. In the curved pieces large
    // terms nearly cancel: the +1 % line at 8000 ft is 80000 - 150000 + 78750 = 8750 ft, so a
    // change of 0.01 in the middle coefficient moves the answer by 80 ft. Neighbouring pieces also
    // need to agree where they meet, as on the +2 % line at 2600 ft, where 1.25 * 2600 - 250 and
    // the quadratic after it both give 3000 ft.
    static const SlopeLines lines = [] {
        // +2 %, both sets
        const SlopeLine plus2{
            {kFromBelow, Power({1.25, -250})},
            {2600, Power({-0.00125, 8.25, -10000})},
            {3000, Power({1.25, -250})},
            {3400, Power({-0.000625, 5.625, -7900})},
            {3800, Power({1.25, -300})},
            {5000, Power({0.000625, -5.375, 17200})},
            {5400, Power({-0.000625, 8.125, -19250})},
            {5800, Power({0.000625, -6.375, 22800})},
            {6200, Power({1.25, -450})},
            {6400, Power({1.5, -2050})},
            {6600, Power({0.000625, -7.125, 27650})},
            {7000, Power({1.75, -3850})},
            {7400, Power({-0.000625, 11.125, -39000})},
            {7800, Power({0.000625, -8.375, 37050})},
            {8200, Power({2, -6000})},
            {8600, Power({-0.000625, 13.625, -59750})},
            {9000, Power({-0.0004, 9.9, -44450})},
            {10000, Power({1.9, -4450})},
        };
        // +1.5 %, both sets
        const SlopeLine plus15{
            {kFromBelow, Power({1.25, -350})},
            {2600, Power({-0.000625, 4.625, -4900})},
            {3000, Power({1.25, -400})},
            {3400, Power({1, 450})},
            {3800, Power({0.000625, -3.875, 9950})},
            {4200, Power({1.25, -550})},
            {4600, Power({0.000625, -4.875, 14400})},
            {5000, Power({-0.000625, 7.625, -16850})},
            {5400, Power({-0.000625, 8.125, -19550})},
            {5800, Power({-0.000625, 8.625, -22450})},
            {6200, Power({1.25, -750})},
            {6400, Power({1, 850})},
            {6600, Power({1.25, -800})},
            {7400, Power({-0.000625, 10.875, -37800})},
            {7800, Power({0.000625, -8.625, 38250})},
            {8200, Power({-0.000625, 12.125, -47850})},
            {8600, Power({-0.00125, 23.75, -101600})},
            {9000, Power({0.0002, -2.1, 13600})},
            {10000, Power({0.0001, -0.55, 8100})},
            {11000, Power({1.7, -4550})},
        };
        // +1 %, both sets
        const SlopeLine plus1{
            {kFromBelow, Power({1.25, -450})},
            {2600, Power({-0.000625, 4.625, -5000})},
            {3000, Power({1, 250})},
            {3400, Power({-0.000625, 5.625, -8250})},
            {3800, Power({0.000625, -3.875, 9800})},
            {4200, Power({1, 350})},
            {4600, Power({0.000625, -4.875, 14150})},
            {5000, Power({1, 400})},
            {5400, Power({-0.000625, 8.125, -19850})},
            {5800, Power({0.000625, -6.375, 22200})},
            {6200, Power({1.25, -1050})},
            {6400, Power({1, 550})},
            {6600, Power({1.25, -1100})},
            {7000, Power({-0.000625, 10.125, -32600})},
            {7400, Power({-0.000625, 10.625, -36300})},
            {7800, Power({0.00125, -18.75, 78750})},
            {8200, Power({0.000625, -9.125, 41850})},
            {8600, Power({0.000625, -9.625, 46150})},
            {9000, Power({0.0002, -2.4, 15550})},
            {10000, Power({0.0001, -0.75, 9050})},
            {11000, Power({1.3, -1400})},
        };
        // +0.5 %, both sets
        const SlopeLine plus05{
            {kFromBelow, Power({1, 150})},
            {2600, Power({0.000625, -2.375, 4700})},
            {3000, Power({1, 200})},
            {3800, Power({-0.000625, 6.125, -10250})},
            {4200, Power({1, 250})},
            {4600, Power({0.000625, -4.875, 14050})},
            {5000, Power({1, 300})},
            {5800, Power({0.000625, -6.375, 22050})},
            {6200, Power({1, 350})},
            {6600, Power({0.000625, -7.375, 28400})},
            {7000, Power({1, 400})},
            {8600, Power({0.000625, -9.875, 47700})},
            {9000, Power({0.0001, -0.75, 8100})},
            {10000, Power({1.1, -400})},
            {11000, Power({1.2, -1500})},
            {11500, Power({1.1, -350})},
        };
        // -1 %, below the boundary
        const SlopeLine minus1Below{
            {kFromBelow, Power({1, 200})},
            {2600, Power({0.000625, -2.375, 4750})},
            {3000, Power({1, 250})},
            {3800, Power({0.000625, -3.875, 9750})},
            {4200, Power({1, 300})},
            {5000, Power({-0.000625, 7.625, -17200})},
            {5400, Power({-0.000625, 7.875, -18550})},
            {5800, Power({0.000625, -6.375, 22050})},
            {6200, Power({0.75, 1900})},
            {6400, Power({1, 300})},
            {7400, Power({-0.000625, 10.625, -36700})},
            {7800, Power({-0.000625, 10.875, -38650})},
            {8200, Power({1, 300})},
            {10000, Power({-0.0001, 3.05, -10200})},
            {11000, Power({0.9, 1350})},
            {11500, Power({0.8, 2500})},
        };
        // -1 %, at or above the boundary
        const SlopeLine minus1AtOrAbove{
            {kFromBelow, Power({1, 0})},
            {4600, Power({-0.000625, 6.875, -13800})},
            {5000, Power({1, -50})},
            {6200, Power({0.75, 1500})},
            {6400, Power({1, -100})},
            {7000, Power({0.000625, -8.125, 33150})},
            {7400, Power({1, -150})},
            {7800, Power({0.000625, -9.125, 40800})},
            {8200, Power({-0.000625, 11.375, -43250})},
            {8600, Power({-0.000625, 11.875, -47550})},
            {9000, Power({-0.0001, 2.75, -7950})},
            {10000, Power({0.9, 550})},
            {11000, Power({0.8, 1650})},
        };
        // -2 %, below the boundary
        const SlopeLine minus2Below{
            {kFromBelow, Power({1.25, -350})},
            {2600, Power({-0.000625, 4.625, -4900})},
            {3000, Power({0.000625, -2.875, 6350})},
            {3400, Power({1, 400})},
            {3800, Power({-0.000625, 6.125, -10050})},
            {4200, Power({1, 450})},
            {4600, Power({-0.000625, 7.125, -14500})},
            {5000, Power({1, 500})},
            {6200, Power({0.75, 2050})},
            {6400, Power({1, 450})},
            {6600, Power({-0.000625, 9.625, -29250})},
            {7000, Power({0.000625, -8.125, 33750})},
            {7400, Power({-0.000625, 10.625, -36550})},
            {7800, Power({0.000625, -9.125, 41450})},
            {8200, Power({1, 450})},
            {9000, Power({0.9, 1350})},
            {10000, Power({-0.0002, 5.2, -21650})},
            {11000, Power({0.8, 2550})},
        };
        // -2 %, at or above the boundary
        const SlopeLine minus2AtOrAbove{
            {kFromBelow, Power({1.25, -700})},
            {2600, Power({1, -50})},
            {4200, Power({-0.000625, 6.375, -11600})},
            {4600, Power({1, -100})},
            {5000, Power({-0.000625, 7.375, -16350})},
            {5400, Power({-0.000625, 7.875, -19050})},
            {5800, Power({0.000625, -6.625, 23000})},
            {6200, Power({0.75, 1300})},
            {6400, Power({1, -300})},
            {7000, Power({0.75, 1450})},
            {7400, Power({0.000625, -8.625, 36600})},
            {7800, Power({0.000625, -9.125, 40500})},
            {8200, Power({0.000625, -9.625, 44600})},
            {8600, Power({0.75, 1600})},
            {9000, Power({0.8, 1150})},
            {10000, Power({0.7, 2150})},
            {11500, Power({0.8, 1000})},
        };
        // The order within each set is a contract with InterpolateOverSlopes, which reads the line
        // values by index as +2, +1.5, +1, +0.5, -1 and -2 %. Swapping two lines would still
        // compile, as they share one type, and would give wrong lengths without an error. For a
        // +1.25 % slope at 5000 ft, indexes 1 and 2 hold 5650 and 5400, and the result is 5650 -
        // 250 * 0.25 / 0.5 = 5525 ft. The four uphill lines are copied into both sets, so an edit
        // to one of them above reaches both.
        return SlopeLines{{plus2, plus15, plus1, plus05, minus1Below, minus2Below},
                          {plus2, plus15, plus1, plus05, minus1AtOrAbove, minus2AtOrAbove}};
    }();
    // Beyond the first and last breakpoints the end pieces simply carry on. The +2 % line uses
    // 1.25 x - 250 for everything under 2600 ft, so 2000 ft gives 2250 ft, and 1.9 x - 4450 from
    // 10000 ft up, so 12000 ft gives 18350 ft. A length right on a breakpoint takes the piece that
    // begins there, the reverse of the weight rule in the boundary chart. The reference stays
    // valid until static objects are destroyed at program exit, and callers share the one table.
    return lines;
}

}  // namespace

// This is the one way to this boundary data: BoundaryChartData is local to the file and is called
// nowhere else. The boundary picks which set of slope lines applies, so this step belongs before
// ApplyFieldLengthSlopeFlaps0WetAntiIce for the same weight, wind and altitude; a boundary left
// from another case could select the wrong set. With 30 kt headwind, the rows up to 11000 ft give
// 200 at every weight, and an outside air temperature under that calls for the below-boundary
// lines.
void ChartBoundaryTempFlaps0WetAntiIce(ProgramState& state) { RunBoundaryChart(state, BoundaryChartData()); }

void ApplyFieldLengthSlopeFlaps0WetAntiIce(ProgramState& state) {
    // The argument is read before the result is stored, so using one field on both sides is well
    // defined. The wet length goes in, not FieldLength or DryFieldLength, because the lines above
    // hold wet-runway data; a dry length put through them would mix two configurations.
    state.takeoffResults.WetFieldLength = ApplySlopeLines(state, SlopeLineData(), state.takeoffResults.WetFieldLength);
}

}  // namespace rv5
