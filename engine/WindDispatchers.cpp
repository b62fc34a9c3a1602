/*
 * Turns chart values for single wind bands into the final field length, V1 or net gradient at the
 * case's headwind. A constant table pairs a quantity and configuration with its corrections; the
 * named functions look up their row there and RunWindDispatcher does the work. Each band that is
 * run leaves its value in a by-wind member of the takeoff results, and the interpolated value is
 * then finished according to its quantity. The steps pass values through the shared ProgramState,
 * so their order matters.
 */
#include "engine/WindDispatchers.h"

#include <cmath>

#include "charts/Interpolation.h"
#include "engine/AltitudeInterpolators.h"
#include "engine/BoundaryTemp.h"
#include "engine/corrections/SlopeCorrections.h"

namespace rv5 {
namespace {

using Q = TakeoffQuantity;
using C = Configuration;

// Multiplies the distance after the slope correction: 5000 ft becomes 8000 ft.
constexpr double kAntiskidInoperativeFactor = 1.6;
// Compounds with the antiskid factor: 5000 ft with both is 5000 * 1.6 * 1.05 = 8400 ft.
constexpr double kAttenuatorsStowedFactor = 1.05;

// The two flags are slopeWritesFieldLength and antiskidFactor, in that order. The first must agree
// with where the row's slope function leaves its result. V1 and gradient rows keep a null slope
// function, which is not called because their branches in RunWindDispatcher bypass
// FinishFieldLength.
constexpr WindDispatcher kDispatchers[] = {
    {"FieldLengthWindFlaps0", Q::FieldLength, C::Flaps0, ApplyFieldLengthSlopeFlaps0, false, false},
    {"FieldLengthWindFlaps0AntiIce", Q::FieldLength, C::Flaps0AntiIce, ApplyFieldLengthSlopeFlaps0AntiIce, false,
     false},
    {"FieldLengthWindFlaps15", Q::FieldLength, C::Flaps15, ApplyFieldLengthSlopeFlaps15, true, true},
    {"FieldLengthWindFlaps15AntiIce", Q::FieldLength, C::Flaps15AntiIce, ApplyFieldLengthSlopeFlaps15AntiIce, true,
     true},
    {"FieldLengthWindFlaps0Wet", Q::FieldLength, C::Flaps0Wet, ApplyFieldLengthSlopeFlaps0Wet, false, false},
    {"FieldLengthWindFlaps0WetAntiIce", Q::FieldLength, C::Flaps0WetAntiIce, ApplyFieldLengthSlopeFlaps0WetAntiIce,
     false, false},
    {"FieldLengthWindFlaps15Wet", Q::FieldLength, C::Flaps15Wet, ApplyFieldLengthSlopeFlaps15Wet, false, true},
    {"FieldLengthWindFlaps15WetAntiIce", Q::FieldLength, C::Flaps15WetAntiIce, ApplyFieldLengthSlopeFlaps15WetAntiIce,
     false, true},
    {"V1WindFlaps0", Q::V1, C::Flaps0},
    {"V1WindFlaps0AntiIce", Q::V1, C::Flaps0AntiIce},
    {"V1WindFlaps15", Q::V1, C::Flaps15},
    {"V1WindFlaps15AntiIce", Q::V1, C::Flaps15AntiIce},
    {"V1WindFlaps0Wet", Q::V1, C::Flaps0Wet},
    {"V1WindFlaps0WetAntiIce", Q::V1, C::Flaps0WetAntiIce},
    {"V1WindFlaps15Wet", Q::V1, C::Flaps15Wet},
    {"V1WindFlaps15WetAntiIce", Q::V1, C::Flaps15WetAntiIce},
    {"GradientWindFlaps0", Q::Gradient, C::Flaps0},
    {"GradientWindFlaps0AntiIce", Q::Gradient, C::Flaps0AntiIce},
    {"GradientWindFlaps15", Q::Gradient, C::Flaps15},
    {"GradientWindFlaps15AntiIce", Q::Gradient, C::Flaps15AntiIce},
};

// Wind-interpolated field length, then the corrections: slope (with the boundary
// temperature of the data family in use), inoperative antiskid (flaps 15), stowed
// attenuators. Both the family field and FieldLength end with the corrected distance.
void FinishFieldLength(ProgramState& state, const WindDispatcher& dispatcher, double distanceFt) {
    TakeoffResults& r = state.takeoffResults;
    double& family = IsWetData(dispatcher.configuration) ? r.WetFieldLength : r.DryFieldLength;
    // The slope functions read the level length from the family field, so it has to be stored
    // before applySlope runs.
    family = distanceFt;
    // The slope correction compares the outside air temperature with BoundaryTemp to choose its
    // lines, so this has to come first.
    CalcBoundaryTemp(state);
    dispatcher.applySlope(state);
    // With flaps 15 and anti-ice off the family field still holds the level length here; factors
    // applied to it would be lost when FieldLength is copied over it below.
    double& corrected = dispatcher.slopeWritesFieldLength ? r.FieldLength : family;
    if (dispatcher.antiskidFactor && state.performanceCase.AntiskidOperative == 0) {
        corrected = corrected * kAntiskidInoperativeFactor;
    }
    if (state.performanceCase.AttenuatorsAuto == 0) corrected = corrected * kAttenuatorsStowedFactor;
    if (dispatcher.slopeWritesFieldLength) {
        family = r.FieldLength;
    } else {
        r.FieldLength = family;
    }
}

// Returns a reference into the results, not a copy, because the caller takes it before the bands
// have run and the values are read afterwards.
PerWindBand<double>& BandValues(TakeoffResults& results, TakeoffQuantity quantity) {
    switch (quantity) {
        case Q::FieldLength:
            return results.FieldLengthByWind;
        case Q::V1:
            return results.V1ByWind;
        default:
            return results.GradientByWind;
    }
}

}  // namespace

std::optional<double> InterpolateWindBands(ProgramState& state, const PerWindBand<double>& bandValues,
                                           const BandRunner& runBand) {
    // Column k of the rule is wind band k + 1.
    return InterpolateWindBands(kDispatcherWindBands, state.performanceCase.HeadwindComponent, [&](std::size_t column) {
        const int band = static_cast<int>(column) + 1;
        // Fills bandValues[band], so it must come before the read.
        runBand(state, band);
        return bandValues[band];
    });
}

std::span<const WindDispatcher> AllWindDispatchers() { return kDispatchers; }

// The pointer refers to an entry of the static table: it stays valid for the whole run and is not
// the caller's to free.
const WindDispatcher* WindDispatcherFor(TakeoffQuantity quantity, Configuration configuration) {
    for (const WindDispatcher& dispatcher : kDispatchers) {
        if (dispatcher.quantity == quantity && dispatcher.configuration == configuration) return &dispatcher;
    }
    return nullptr;
}

void RunWindDispatcherFor(ProgramState& state, TakeoffQuantity quantity, Configuration configuration) {
    const WindDispatcher* dispatcher = WindDispatcherFor(quantity, configuration);
    // A gradient asked for with a wet-runway configuration ends here, with the takeoff results
    // left as they were.
    if (dispatcher == nullptr) {
        state.performanceCase.OffChart = -1;
        return;
    }
    RunWindDispatcher(state, *dispatcher);
}

void RunWindDispatcher(ProgramState& state, const WindDispatcher& dispatcher, const BandRunner& runBand) {
    const BandRunner altitudeInterpolators = [&dispatcher](ProgramState& s, int band) {
        // Looked up band by band as the interpolation asks, so a missing interpolator for a band
        // the headwind does not need cannot put the case off the chart.
        const AltitudeInterpolator* member =
            AltitudeInterpolatorFor(dispatcher.quantity, dispatcher.configuration, band);
        if (member == nullptr) {
            s.performanceCase.OffChart = -1;
            return;
        }
        RunAltitudeInterpolator(s, *member);
    };
    TakeoffResults& r = state.takeoffResults;
    const std::optional<double> value =
        InterpolateWindBands(state, BandValues(r, dispatcher.quantity), runBand ? runBand : altitudeInterpolators);
    if (!value) return;
    switch (dispatcher.quantity) {
        case Q::FieldLength:
            FinishFieldLength(state, dispatcher, *value);
            break;
        case Q::V1:
            // The slope correction adds its increment to V1 in place, so the interpolated value
            // must be stored first.
            r.V1 = *value;
            CalcBoundaryTemp(state);
            ApplyV1SlopeCorrection(state);
            break;
        default:
            // Halves round upward: 2.346 gives floor(235.1) / 100 = 2.35, and -0.125 gives
            // floor(-12) / 100 = -0.12.
            r.NetGradient = std::floor(*value * 100 + 0.5) / 100;
            break;
    }
}

// The named functions just fix the two lookup keys, so behaviour is changed in kDispatchers and
// not here.
void FieldLengthWindFlaps0(ProgramState& state) { RunWindDispatcherFor(state, Q::FieldLength, C::Flaps0); }
void FieldLengthWindFlaps0AntiIce(ProgramState& state) {
    RunWindDispatcherFor(state, Q::FieldLength, C::Flaps0AntiIce);
}
void FieldLengthWindFlaps15(ProgramState& state) { RunWindDispatcherFor(state, Q::FieldLength, C::Flaps15); }
void FieldLengthWindFlaps15AntiIce(ProgramState& state) {
    RunWindDispatcherFor(state, Q::FieldLength, C::Flaps15AntiIce);
}
void FieldLengthWindFlaps0Wet(ProgramState& state) { RunWindDispatcherFor(state, Q::FieldLength, C::Flaps0Wet); }
void FieldLengthWindFlaps0WetAntiIce(ProgramState& state) {
    RunWindDispatcherFor(state, Q::FieldLength, C::Flaps0WetAntiIce);
}
void FieldLengthWindFlaps15Wet(ProgramState& state) { RunWindDispatcherFor(state, Q::FieldLength, C::Flaps15Wet); }
void FieldLengthWindFlaps15WetAntiIce(ProgramState& state) {
    RunWindDispatcherFor(state, Q::FieldLength, C::Flaps15WetAntiIce);
}

void V1WindFlaps0(ProgramState& state) { RunWindDispatcherFor(state, Q::V1, C::Flaps0); }
void V1WindFlaps0AntiIce(ProgramState& state) { RunWindDispatcherFor(state, Q::V1, C::Flaps0AntiIce); }
void V1WindFlaps15(ProgramState& state) { RunWindDispatcherFor(state, Q::V1, C::Flaps15); }
void V1WindFlaps15AntiIce(ProgramState& state) { RunWindDispatcherFor(state, Q::V1, C::Flaps15AntiIce); }
void V1WindFlaps0Wet(ProgramState& state) { RunWindDispatcherFor(state, Q::V1, C::Flaps0Wet); }
void V1WindFlaps0WetAntiIce(ProgramState& state) { RunWindDispatcherFor(state, Q::V1, C::Flaps0WetAntiIce); }
void V1WindFlaps15Wet(ProgramState& state) { RunWindDispatcherFor(state, Q::V1, C::Flaps15Wet); }
void V1WindFlaps15WetAntiIce(ProgramState& state) { RunWindDispatcherFor(state, Q::V1, C::Flaps15WetAntiIce); }

void GradientWindFlaps0(ProgramState& state) { RunWindDispatcherFor(state, Q::Gradient, C::Flaps0); }
void GradientWindFlaps0AntiIce(ProgramState& state) { RunWindDispatcherFor(state, Q::Gradient, C::Flaps0AntiIce); }
void GradientWindFlaps15(ProgramState& state) { RunWindDispatcherFor(state, Q::Gradient, C::Flaps15); }
void GradientWindFlaps15AntiIce(ProgramState& state) { RunWindDispatcherFor(state, Q::Gradient, C::Flaps15AntiIce); }

}  // namespace rv5
