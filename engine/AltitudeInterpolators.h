#pragma once

// The altitude interpolators: each turns one chart (or a Low/High pair of charts) into the
// value at PerformanceCase.PressureAltitude by evaluating the row at or below it and the
// next row up and interpolating linearly. There is one per quantity, configuration and
// wind band; they differ only in data, so they are the rows of one table.

#include <span>
#include <string_view>

#include "charts/Interpolation.h"
#include "engine/ChartCall.h"
#include "engine/ProgramState.h"
#include "engine/TakeoffConfiguration.h"

namespace rv5 {

struct AltitudeInterpolator {
    std::string_view name;  // "FieldLengthAltFlaps0Calm"
    TakeoffQuantity quantity;
    Configuration configuration;
    int windBand;                 // 1 to 5 (wind_band::); 0 for VR and V2
    std::string_view chart;       // the chart of every row, or of the rows below highChartFromFt
    std::string_view highChart;   // the chart of the rows from highChartFromFt up; empty for one chart
    double highChartFromFt;       // where a split pair changes from the Low to the High chart
    const AltitudeRowRule* rows;  // the chart's rows: 1000 ft apart, or wider high up (climb gradient)
};

std::span<const AltitudeInterpolator> AllAltitudeInterpolators();

// The member of that name, or nullptr.
const AltitudeInterpolator* FindAltitudeInterpolator(std::string_view name);

// The member for a quantity, configuration and band (band 0 for VR and V2), or nullptr for a
// combination the table does not hold.
const AltitudeInterpolator* AltitudeInterpolatorFor(TakeoffQuantity quantity, Configuration configuration,
                                                    int windBand);

// Runs one member: leaves the value at the case's pressure altitude in ChartResult and in
// the member's destination in TakeoffResults, and writes nothing else. Without a caller the
// member's charts are the registered ones (CallChart), found by name once for the table's
// members rather than on every row.
void RunAltitudeInterpolator(ProgramState& state, const AltitudeInterpolator& member);
void RunAltitudeInterpolator(ProgramState& state, const AltitudeInterpolator& member, const ChartCaller& callChart);

}  // namespace rv5
