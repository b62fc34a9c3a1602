/*
 * Turns the flaps, anti-ice and runway condition of the current case into the routine that holds
 * its data, and runs that routine. The Select functions only read the case and return a choice;
 * the matching Calc functions execute it on the shared ProgramState, where the results stay. Field
 * length, V1, VR, V2 and gradient pass through Run, which ends the case off the chart when the
 * lookup finds nothing.
 */
#include "engine/Selectors.h"

#include <cmath>

#include "engine/TakeoffTables.h"
#include "engine/tci/Tci.h"

namespace rv5 {
namespace {

// V1 and VR have wet-runway data; every other runway condition, contaminated ones
// included, uses the not-wet data.
bool WetRunway(const PerformanceCase& performanceCase) { return performanceCase.RunwayCondition == 1; }

constexpr NamedRoutine kTciFlaps0{"CalcTciFlaps0", CalcTciFlaps0};
constexpr NamedRoutine kTciFlaps0AntiIce{"CalcTciFlaps0AntiIce", CalcTciFlaps0AntiIce};
constexpr NamedRoutine kTciFlaps15{"CalcTciFlaps15", CalcTciFlaps15};
constexpr NamedRoutine kTciFlaps15AntiIce{"CalcTciFlaps15AntiIce", CalcTciFlaps15AntiIce};

// A lookup that found nothing has no value to give: the case ends off the chart.
void Run(ProgramState& state, const WindDispatcher* dispatcher) {
    // Only OffChart changes here. The result fields keep what an earlier calculation left in them,
    // so a caller must look at OffChart before using them.
    if (dispatcher == nullptr) {
        state.performanceCase.OffChart = -1;
        return;
    }
    RunWindDispatcher(state, *dispatcher);
}

void Run(ProgramState& state, const AltitudeInterpolator* member) {
    if (member == nullptr) {
        state.performanceCase.OffChart = -1;
        return;
    }
    RunAltitudeInterpolator(state, *member);
}

}  // namespace

// The data family is fixed by the function and not read from RunwayCondition, because a wet runway
// needs both lengths: the takeoff driver computes the dry one, then the wet one, and compares
// them.
const WindDispatcher* SelectDryFieldLengthDispatcher(const PerformanceCase& performanceCase) {
    return WindDispatcherFor(TakeoffQuantity::FieldLength, ConfigurationOf(performanceCase, false));
}

const WindDispatcher* SelectWetFieldLengthDispatcher(const PerformanceCase& performanceCase) {
    return WindDispatcherFor(TakeoffQuantity::FieldLength, ConfigurationOf(performanceCase, true));
}

const WindDispatcher* SelectV1Dispatcher(const PerformanceCase& performanceCase) {
    return WindDispatcherFor(TakeoffQuantity::V1, ConfigurationOf(performanceCase, WetRunway(performanceCase)));
}

const AltitudeInterpolator* SelectVrInterpolator(const PerformanceCase& performanceCase) {
    return AltitudeInterpolatorFor(TakeoffQuantity::Vr, ConfigurationOf(performanceCase, WetRunway(performanceCase)),
                                   0);
}

const AltitudeInterpolator* SelectV2Interpolator(const PerformanceCase& performanceCase) {
    return AltitudeInterpolatorFor(TakeoffQuantity::V2, ConfigurationOf(performanceCase, false), 0);
}

const WindDispatcher* SelectGradientDispatcher(const PerformanceCase& performanceCase) {
    return WindDispatcherFor(TakeoffQuantity::Gradient, ConfigurationOf(performanceCase, false));
}

const NamedRoutine& SelectTciRoutine(const PerformanceCase& performanceCase) {
    // With wetData false, ConfigurationOf can return only the four configurations without wet
    // data, so the default case stands for Flaps0 alone.
    switch (ConfigurationOf(performanceCase, false)) {
        case Configuration::Flaps0AntiIce:
            return kTciFlaps0AntiIce;
        case Configuration::Flaps15:
            return kTciFlaps15;
        case Configuration::Flaps15AntiIce:
            return kTciFlaps15AntiIce;
        default:
            return kTciFlaps0;
    }
}

void CalcDryFieldLength(ProgramState& state) {
    state.performanceCase.DryDataInUse = 1;
    Run(state, SelectDryFieldLengthDispatcher(state.performanceCase));
    TakeoffResults& r = state.takeoffResults;
    // Adding 0.5 before floor rounds halves up: 4321.5 becomes 4322 and 4321.4 becomes 4321.
    r.DryFieldLength = std::floor(r.DryFieldLength + 0.5);
    r.FieldLength = r.DryFieldLength;
}

// Overwrites the FieldLength that CalcDryFieldLength set and leaves DryDataInUse at 0. A caller
// that needs both lengths must compare DryFieldLength and WetFieldLength, then set FieldLength
// itself.
void CalcWetFieldLength(ProgramState& state) {
    state.performanceCase.DryDataInUse = 0;
    Run(state, SelectWetFieldLengthDispatcher(state.performanceCase));
    TakeoffResults& r = state.takeoffResults;
    r.WetFieldLength = std::floor(r.WetFieldLength + 0.5);
    r.FieldLength = r.WetFieldLength;
}

void CalcV1(ProgramState& state) { Run(state, SelectV1Dispatcher(state.performanceCase)); }

void CalcVr(ProgramState& state) { Run(state, SelectVrInterpolator(state.performanceCase)); }

void CalcV2(ProgramState& state) { Run(state, SelectV2Interpolator(state.performanceCase)); }

// Works on the case as it stands: for an obstacle or SID, the driver raises PressureAltitude by
// Tci just for this call and restores it afterwards.
void CalcGradient(ProgramState& state) { Run(state, SelectGradientDispatcher(state.performanceCase)); }

void CalcTci(ProgramState& state) { SelectTciRoutine(state.performanceCase).run(state); }

void CalcVenr(ProgramState& state) {
    ChartVenr(state);
    // ChartResult is a workspace shared with other chart code, so the speed is copied out at once,
    // before another calculation overwrites it.
    state.takeoffResults.Venr = state.chartWorkspace.ChartResult;
}

}  // namespace rv5
