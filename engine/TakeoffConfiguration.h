#pragma once

// The configurations the takeoff data come in, and the vocabulary the selectors,
// dispatchers and altitude interpolators share to name what they call.

#include <string_view>

#include "engine/ProgramState.h"

namespace rv5 {

// Flaps, engine anti-ice and, for field length, V1 and VR, the runway data family. The
// enumerator names are the configuration part of the routine and chart names.
enum class Configuration {
    Flaps0,
    Flaps0AntiIce,
    Flaps15,
    Flaps15AntiIce,
    Flaps0Wet,
    Flaps0WetAntiIce,
    Flaps15Wet,
    Flaps15WetAntiIce,
};

enum class TakeoffQuantity { FieldLength, V1, Vr, V2, Gradient };

// Wind bands in the order every by-wind member holds them.
namespace wind_band {
inline constexpr int kTail10 = 1;
inline constexpr int kCalm = 2;
inline constexpr int kHead10 = 3;
inline constexpr int kHead20 = 4;
inline constexpr int kHead30 = 5;
}  // namespace wind_band

// The configuration of the case: flaps 15 for any FlapsSetting but 0, anti-ice on for any
// AntiIceOn but 0; wetData picks the wet-runway family.
Configuration ConfigurationOf(const PerformanceCase& performanceCase, bool wetData);

// The same configuration with the wet-runway data dropped (V2 and the climb gradient have
// no wet-runway data).
Configuration WithoutWetData(Configuration configuration);

bool IsWetData(Configuration configuration);

// A routine of another subsystem named as the selectors name it, so a test can see which
// one a selector chose.
struct NamedRoutine {
    std::string_view name;
    void (*run)(ProgramState& state);
};

}  // namespace rv5
