/*
 * Computes the approach climb gradient for the current case by reading one chart per wind column
 * and interpolating between the columns. CalcApproachGradient picks the anti-ice or plain set of
 * column routines and hands it to InterpolateColumns, which runs a column's routine when the wind
 * rule asks for it. Each routine takes its chart at the pressure altitude and leaves the value in
 * ApproachGradientByWind, from where the interpolation picks it up.
 */
#include "engine/landing/ApproachGradient.h"

#include <cstddef>

#include "charts/Interpolation.h"

namespace rv5 {
namespace {

constexpr int kCalm = 1;
constexpr int kTail10 = 2;
constexpr int kHead30 = 3;

void ColumnAtAltitude(ProgramState& state, const ChartCaller& callChart, std::string_view chartName, int column) {
    state.landingResults.ApproachGradientByWind[column] = ChartValueAtAltitude(state, callChart, chartName);
}

using ColumnRoutine = void (*)(ProgramState&, const ChartCaller&);

// Calm always; a tailwind extends the calm-to-tailwind line, a headwind up to 30 kt lies on
// the calm-to-30-kt line, and a headwind above 30 kt keeps the calm value.
void InterpolateColumns(ProgramState& state, const ChartCaller& callChart, ColumnRoutine calm, ColumnRoutine tail10,
                        ColumnRoutine head30) {
    // The rule's columns are tailwind, calm, 30 kt headwind.
    const ColumnRoutine routines[] = {tail10, calm, head30};
    // Paired by position with routines: column 0 runs tail10 and reads element 2, column 1 runs
    // calm and reads element 1. Reordering one array alone would read an element that the routine
    // did not fill.
    constexpr int kElements[] = {kTail10, kCalm, kHead30};
    LandingResults& r = state.landingResults;
    // The result is dereferenced unchecked, so the bands must yield a value for every wind. With
    // 4.0 calm and 4.6 at 30 kt, a 15 kt headwind gives 4.3.
    r.ApproachGradient = *InterpolateWindBands(kApproachGradientWindBands, state.performanceCase.HeadwindComponent,
                                               [&](std::size_t column) {
                                                   // Elements whose column is not asked for keep the
                                                   // values of an earlier call.
                                                   routines[column](state, callChart);
                                                   return r.ApproachGradientByWind[kElements[column]];
                                               });
}

}  // namespace

void ApproachGradientAltCalm(ProgramState& state, const ChartCaller& callChart) {
    ColumnAtAltitude(state, callChart, "ChartApproachGradientCalm", kCalm);
}
void ApproachGradientAltTail10(ProgramState& state, const ChartCaller& callChart) {
    ColumnAtAltitude(state, callChart, "ChartApproachGradientTail10", kTail10);
}
void ApproachGradientAltHead30(ProgramState& state, const ChartCaller& callChart) {
    ColumnAtAltitude(state, callChart, "ChartApproachGradientHead30", kHead30);
}
void ApproachGradientAltAntiIceCalm(ProgramState& state, const ChartCaller& callChart) {
    ColumnAtAltitude(state, callChart, "ChartApproachGradientAntiIceCalm", kCalm);
}
void ApproachGradientAltAntiIceTail10(ProgramState& state, const ChartCaller& callChart) {
    ColumnAtAltitude(state, callChart, "ChartApproachGradientAntiIceTail10", kTail10);
}
void ApproachGradientAltAntiIceHead30(ProgramState& state, const ChartCaller& callChart) {
    ColumnAtAltitude(state, callChart, "ChartApproachGradientAntiIceHead30", kHead30);
}

void ApproachGradientWind(ProgramState& state, const ChartCaller& callChart) {
    InterpolateColumns(state, callChart, ApproachGradientAltCalm, ApproachGradientAltTail10, ApproachGradientAltHead30);
}

void ApproachGradientWindAntiIce(ProgramState& state, const ChartCaller& callChart) {
    InterpolateColumns(state, callChart, ApproachGradientAltAntiIceCalm, ApproachGradientAltAntiIceTail10,
                       ApproachGradientAltAntiIceHead30);
}

void CalcApproachGradient(ProgramState& state, const ChartCaller& callChart) {
    // Any nonzero value selects the anti-ice charts. Both branches fill the same elements, so the
    // later call's values replace the earlier ones.
    if (state.performanceCase.AntiIceOn != 0) {
        ApproachGradientWindAntiIce(state, callChart);
    } else {
        ApproachGradientWind(state, callChart);
    }
}

}  // namespace rv5
