#include "engine/Atmosphere.h"

#include <cmath>

namespace rv5 {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kStandardSettingInHg = 29.92;

// Settings above this can only be hectopascals; the rest are inches of mercury.
constexpr double kHighestSettingInHg = 100;

double SettingInInchesOfMercury(double setting) {
    return setting > kHighestSettingInHg ? setting * 100 / 3385.7 : setting;
}

// A component this close to zero is what the cosine of a right angle leaves behind in
// floating point; it must not count as a tailwind.
constexpr double kCalmComponentKt = 1e-9;

}  // namespace

double CalcPressureAltitude(double elevationFt, double setting) {
    return std::floor(elevationFt + (kStandardSettingInHg - SettingInInchesOfMercury(setting)) * 1000);
}

double CalcHeadwindComponent(double windDirectionDeg, double windSpeedKt, double runwayHeadingDeg) {
    const double angle = (runwayHeadingDeg - windDirectionDeg - 180) * kPi / 180;
    const double component = -windSpeedKt * std::cos(angle);
    if (std::fabs(component) <= kCalmComponentKt) return 0;
    return component;
}

void CalcDensityAltitude(ProgramState& state) {
    const PerformanceCase& c = state.performanceCase;
    auto& slots = state.chartWorkspace.ChartSlots;

    const double settingInHg = SettingInInchesOfMercury(c.AltimeterSetting);
    slots[1] = std::pow(std::pow(settingInHg, 0.1903) - c.FieldElevation * 0.00001313, 5.255);  // station pressure
    slots[2] = slots[1] / kStandardSettingInHg;                                                 // delta
    slots[3] = (c.OutsideAirTemp + 273.15) / 288.15;                                            // theta
    slots[4] = slots[2] / slots[3];                                                             // sigma
    slots[5] = std::pow(slots[4], 0.235);

    double densityAltitudeFt = (1 - slots[5]) * 144745.11628 + 3;
    densityAltitudeFt = densityAltitudeFt + densityAltitudeFt * 0.0046;
    state.takeoffResults.DensityAltitude = std::floor(densityAltitudeFt + 0.5);
}

}  // namespace rv5
