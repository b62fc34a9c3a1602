#pragma once

// The wind dispatchers of field length, V1 and the net climb gradient: each has the
// altitude interpolators of the wind bands the headwind component needs compute their
// values, interpolates between the two bands that bracket it, and finishes the value
// (slope, antiskid and attenuator corrections for field length; slope correction for V1;
// rounding to 0.01 for the gradient).

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/ProgramState.h"
#include "engine/TakeoffConfiguration.h"

namespace rv5 {

// Has one wind band's value computed into its by-wind member.
using BandRunner = std::function<void(ProgramState& state, int windBand)>;

// The dispatchers' wind bands (kDispatcherWindBands): bands include their upper edge
// (0 < H <= 10, 10 < H <= 20, 20 < H <= 30), H = 0 is the calm value and every negative H
// continues the tailwind line. Runs the bands H needs (the calm band first for H <= 10) and
// returns the value between them read from bandValues; above +30 kt, where there are no
// charts, it runs nothing and returns nothing.
std::optional<double> InterpolateWindBands(ProgramState& state, const PerWindBand<double>& bandValues,
                                           const BandRunner& runBand);

struct WindDispatcher {
    std::string_view name;     // "FieldLengthWindFlaps0"
    TakeoffQuantity quantity;  // FieldLength, V1 or Gradient
    Configuration configuration;
    // Field length only: the slope correction of the configuration, whether it leaves the
    // corrected distance in FieldLength instead of the family field (flaps 15, dry-runway
    // data), and whether inoperative antiskid adds its factor (flaps 15).
    void (*applySlope)(ProgramState& state) = nullptr;
    bool slopeWritesFieldLength = false;
    bool antiskidFactor = false;
};

std::span<const WindDispatcher> AllWindDispatchers();

// The dispatcher of a quantity and configuration (V1 and field length: eight each;
// gradient: the four without wet-runway data), or nullptr for one there is none of.
const WindDispatcher* WindDispatcherFor(TakeoffQuantity quantity, Configuration configuration);

// Runs the dispatcher of a quantity and configuration; where there is none the case ends off
// the chart.
void RunWindDispatcherFor(ProgramState& state, TakeoffQuantity quantity, Configuration configuration);

// Runs a dispatcher. runBand is the configuration's altitude interpolators unless a test
// stands in for them (a band without one ends the case off the chart). A headwind above
// +30 kt computes and changes nothing.
void RunWindDispatcher(ProgramState& state, const WindDispatcher& dispatcher, const BandRunner& runBand = {});

// The dispatchers by name, for the selectors.
void FieldLengthWindFlaps0(ProgramState& state);
void FieldLengthWindFlaps0AntiIce(ProgramState& state);
void FieldLengthWindFlaps15(ProgramState& state);
void FieldLengthWindFlaps15AntiIce(ProgramState& state);
void FieldLengthWindFlaps0Wet(ProgramState& state);
void FieldLengthWindFlaps0WetAntiIce(ProgramState& state);
void FieldLengthWindFlaps15Wet(ProgramState& state);
void FieldLengthWindFlaps15WetAntiIce(ProgramState& state);

void V1WindFlaps0(ProgramState& state);
void V1WindFlaps0AntiIce(ProgramState& state);
void V1WindFlaps15(ProgramState& state);
void V1WindFlaps15AntiIce(ProgramState& state);
void V1WindFlaps0Wet(ProgramState& state);
void V1WindFlaps0WetAntiIce(ProgramState& state);
void V1WindFlaps15Wet(ProgramState& state);
void V1WindFlaps15WetAntiIce(ProgramState& state);

void GradientWindFlaps0(ProgramState& state);
void GradientWindFlaps0AntiIce(ProgramState& state);
void GradientWindFlaps15(ProgramState& state);
void GradientWindFlaps15AntiIce(ProgramState& state);

}  // namespace rv5
