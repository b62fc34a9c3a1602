#pragma once

// The takeoff / go-around thrust setting: a cold table below the cold limit temperature, a
// hot table above the hot limit temperature, the 103 % ceiling between them, and with
// engine anti-ice on a separate anti-ice line that may set a lower value.

#include <array>

namespace rv5 {

inline constexpr double kThrustCeilingPercent = 103;

// The cold rows at 0, 2000, 4000, 6000, 8000, 10000 and 14000 ft (no 12000-ft row) and the
// hot rows at 0, 5000, 10000 and 14000 ft.
inline constexpr std::array<double, 7> kThrustColdRowsFt{0, 2000, 4000, 6000, 8000, 10000, 14000};
inline constexpr std::array<double, 4> kThrustHotRowsFt{0, 5000, 10000, 14000};
using ThrustColdRows = std::array<double, 7>;
using ThrustHotRows = std::array<double, 4>;

// The setting (percent) of every row at one temperature, lowest row first.
ThrustColdRows ThrustColdRowsAt(double temperatureC);
ThrustHotRows ThrustHotRowsAt(double temperatureC);

// Below the cold limit temperature (deg C) at a pressure altitude (ft) the cold table
// applies, above the hot limit the hot table.
double ThrustColdLimitTempC(double pressureAltitudeFt);
double ThrustHotLimitTempC(double pressureAltitudeFt);

// The anti-ice line's rows at 8000 and 10000 ft.
double ThrustAntiIce8000At(double temperatureC);
double ThrustAntiIce10000At(double temperatureC);

}  // namespace rv5
