#include "engine/corrections/SlopeCorrections.h"

#include <array>
#include <cstddef>

#include "charts/Interpolation.h"
#include "charts/corrections/slope/SlopeData.h"
#include "engine/SlotTableHelpers.h"

namespace rv5 {
namespace {

using slope::BoundaryChart;
using slope::SlopeLines;

// One run of a boundary chart: a charted column's rows at the working weight, rounded by
// RoundBoundaryTable and interpolated to the pressure altitude, then the five columns
// interpolated to the headwind component into TakeoffResults.BoundaryTemp. Only the two
// rows and at most two columns the case reads are evaluated (the chart has 75 cells, a case
// reads 4), with the same arithmetic as the whole table would take; the last charted
// column is still laid out in full in the slots, where the routine has always left it.
void RunBoundaryChart(ProgramState& state, const BoundaryChart& chart) {
    const double weightLb = state.performanceCase.WorkingWeight;
    const double altitudeFt = state.performanceCase.PressureAltitude;

    std::size_t lastCharted = chart.size();
    for (std::size_t c = 0; c < chart.size(); ++c) {
        if (chart[c].charted) lastCharted = c;
    }
    double lastChartedValue = 0;
    if (lastCharted < chart.size()) {
        const auto rows = slope::EvaluateColumn(chart[lastCharted], weightLb);
        for (int k = 1; k <= kSlotCount; ++k)
            state.chartWorkspace.ChartSlots[k] = rows[static_cast<std::size_t>(k - 1)];
        RoundBoundaryTable(state);
        InterpolateAltitudeRows(state);
        lastChartedValue = state.chartWorkspace.ChartResult;
    }

    const auto columnValue = [&](std::size_t c) {
        const slope::BoundaryColumn& column = chart[c];
        if (!column.charted) return 200.0;
        if (c == lastCharted) return lastChartedValue;
        return InterpolateAltitudeRows(kSlotTableRows, altitudeFt, [&](double rowFt) {
            const auto row = static_cast<std::size_t>(rowFt / 1000);
            return RoundBoundaryValue(slope::EvaluateCell(column.rows[row], weightLb));
        });
    };
    state.chartWorkspace.ChartResult =
        *InterpolateWindBands(kBoundaryTempWindBands, state.performanceCase.HeadwindComponent, columnValue);
    state.takeoffResults.BoundaryTemp = state.chartWorkspace.ChartResult;
}

// The field length on the runway's slope for the level length levelFt: chooses the line
// set by the boundary temperature, leaves the six line values in slots 1 to 6 and the
// result in ChartResult, and returns it. The caller stores it where its family keeps it.
double ApplySlopeLines(ProgramState& state, const SlopeLines& lines, double levelFt) {
    const bool belowBoundary = state.performanceCase.OutsideAirTemp < state.takeoffResults.BoundaryTemp;
    const auto values = slope::EvaluateLineSet(belowBoundary ? lines.belowBoundary : lines.atOrAboveBoundary, levelFt);
    for (int k = 1; k <= 6; ++k) state.chartWorkspace.ChartSlots[k] = values[static_cast<std::size_t>(k - 1)];
    state.chartWorkspace.ChartResult = slope::InterpolateOverSlopes(values, levelFt, state.performanceCase.RunwaySlope);
    return state.chartWorkspace.ChartResult;
}

}  // namespace

void ChartBoundaryTempFlaps0(ProgramState& state) { RunBoundaryChart(state, BoundaryChartFlaps0()); }

void ApplyFieldLengthSlopeFlaps0(ProgramState& state) {
    state.takeoffResults.DryFieldLength =
        ApplySlopeLines(state, SlopeLinesFlaps0(), state.takeoffResults.DryFieldLength);
}

void ChartBoundaryTempFlaps0AntiIce(ProgramState& state) { RunBoundaryChart(state, BoundaryChartFlaps0AntiIce()); }

void ApplyFieldLengthSlopeFlaps0AntiIce(ProgramState& state) {
    state.takeoffResults.DryFieldLength =
        ApplySlopeLines(state, SlopeLinesFlaps0AntiIce(), state.takeoffResults.DryFieldLength);
}

void ChartBoundaryTempFlaps0Wet(ProgramState& state) { RunBoundaryChart(state, BoundaryChartFlaps0Wet()); }

void ApplyFieldLengthSlopeFlaps0Wet(ProgramState& state) {
    state.takeoffResults.WetFieldLength =
        ApplySlopeLines(state, SlopeLinesFlaps0Wet(), state.takeoffResults.WetFieldLength);
}

void ChartBoundaryTempFlaps0WetAntiIce(ProgramState& state) {
    RunBoundaryChart(state, BoundaryChartFlaps0WetAntiIce());
}

void ApplyFieldLengthSlopeFlaps0WetAntiIce(ProgramState& state) {
    state.takeoffResults.WetFieldLength =
        ApplySlopeLines(state, SlopeLinesFlaps0WetAntiIce(), state.takeoffResults.WetFieldLength);
}

void ChartBoundaryTempFlaps15(ProgramState& state) { RunBoundaryChart(state, BoundaryChartFlaps15()); }

// Leaves the corrected length in the takeoff field length; the level length stays in the
// dry-data field length until the wind dispatcher copies the result back.
void ApplyFieldLengthSlopeFlaps15(ProgramState& state) {
    state.takeoffResults.FieldLength = ApplySlopeLines(state, SlopeLinesFlaps15(), state.takeoffResults.DryFieldLength);
}

void ChartBoundaryTempFlaps15AntiIce(ProgramState& state) { RunBoundaryChart(state, BoundaryChartFlaps15AntiIce()); }

// The corrected length goes both into the dry-data field length, in place, and into the
// takeoff field length, where the flaps-15 wind dispatchers take it from before they apply
// their factors. Either way the dispatcher reads, it finds the corrected length and never
// the level one.
void ApplyFieldLengthSlopeFlaps15AntiIce(ProgramState& state) {
    const double corrected = ApplySlopeLines(state, SlopeLinesFlaps15AntiIce(), state.takeoffResults.DryFieldLength);
    state.takeoffResults.DryFieldLength = corrected;
    state.takeoffResults.FieldLength = corrected;
}

void ChartBoundaryTempFlaps15Wet(ProgramState& state) { RunBoundaryChart(state, BoundaryChartFlaps15Wet()); }

void ApplyFieldLengthSlopeFlaps15Wet(ProgramState& state) {
    state.takeoffResults.WetFieldLength =
        ApplySlopeLines(state, SlopeLinesFlaps15Wet(), state.takeoffResults.WetFieldLength);
}

void ChartBoundaryTempFlaps15WetAntiIce(ProgramState& state) {
    RunBoundaryChart(state, BoundaryChartFlaps15WetAntiIce());
}

void ApplyFieldLengthSlopeFlaps15WetAntiIce(ProgramState& state) {
    state.takeoffResults.WetFieldLength =
        ApplySlopeLines(state, SlopeLinesFlaps15WetAntiIce(), state.takeoffResults.WetFieldLength);
}

void ApplyV1SlopeCorrection(ProgramState& state) {
    auto& pc = state.performanceCase;
    // Only a wet runway uses the wet rows; dry and contaminated runways do not. The flag
    // is left for the steps that follow.
    const bool wet = pc.RunwayCondition == 1;
    pc.DryDataInUse = wet ? 0 : 1;

    // Any flaps setting other than 0 is the flaps-15 row: the form offers only the two.
    const V1SlopeIncrements increments =
        V1SlopeIncrementsAt(pc.FlapsSetting != 0, pc.AntiIceOn != 0, wet, pc.RunwaySlope);
    auto& slots = state.chartWorkspace.ChartSlots;
    slots[1] = increments.belowBoundaryKt;
    slots[2] = increments.atOrAboveBoundaryKt;

    if (pc.OutsideAirTemp < state.takeoffResults.BoundaryTemp) {
        state.takeoffResults.V1 = state.takeoffResults.V1 + slots[1];
    } else {
        state.takeoffResults.V1 = state.takeoffResults.V1 + slots[2];
    }
}

}  // namespace rv5
