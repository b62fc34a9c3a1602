#pragma once

// The altitude increment (TCI) of obstacle and SID climbs.
//
// The TCI chart of a configuration is held as four chart tables, one per wind column
// (<base>Tail10, <base>Calm, <base>Head10, <base>Head30, e.g. ChartTciFlaps0Calm), each
// with the rows 0 to 14000 ft and the twelve takeoff weight slots. A row is evaluated in
// three weight bands of four chart weights each: the sixteen curves of the working weight's
// band are laid out in the slot table, the two chart weights that bracket the weight are
// interpolated over the wind columns, and the two results in weight.

#include <array>
#include <string_view>

#include "charts/ChartTable.h"
#include "engine/ProgramState.h"

namespace rv5 {

// The four configurations' drivers: each leaves the TCI (ft) at the pressure altitude in
// TakeoffResults.Tci and ChartWorkspace.ChartResult. A configuration whose tables are not
// held ends the case off the chart.
void CalcTciFlaps0(ProgramState& state);
void CalcTciFlaps0AntiIce(ProgramState& state);
void CalcTciFlaps15(ProgramState& state);
void CalcTciFlaps15AntiIce(ProgramState& state);

// Row dispatchers: evaluate the row of that exact altitude (0 to 14000 ft); any other value
// evaluates nothing and leaves no number (NaN) in TakeoffResults.Tci and ChartResult.
void SelectTciRowFlaps0(ProgramState& state, double rowFt);
void SelectTciRowFlaps0AntiIce(ProgramState& state, double rowFt);
void SelectTciRowFlaps15(ProgramState& state, double rowFt);
void SelectTciRowFlaps15AntiIce(ProgramState& state, double rowFt);

// A configuration's four wind-column tables: 10 kt tailwind, calm, 10 and 30 kt headwind.
using TciColumnTables = std::array<const charts::ChartTable*, 4>;

// The registered tables of a base name such as "ChartTciFlaps0"; nullptr where absent.
TciColumnTables FindTciColumnTables(std::string_view tableBaseName);

// One row of a TCI chart: writes ChartSlots 1 to 15 and TakeoffResults.Tci. Returns false
// when a table is missing, does not hold the row or a wind column gives nothing; TCI and
// ChartResult then hold no number (NaN), never the value of an earlier row.
bool EvaluateTciRow(ProgramState& state, const TciColumnTables& tables, double rowFt);

// A configuration's driver over its tables: with one of the four missing no increment is
// known, so the case ends off the chart and no number (NaN) is left; otherwise as below.
void RunTciDriver(ProgramState& state, const TciColumnTables& tables);

// The driver over given tables: the rows below and above the pressure altitude, lower first,
// interpolated at the pressure altitude into TakeoffResults.Tci and ChartResult. A row the
// tables do not hold gives no number, except the row above 14000 ft, which has no weight there.
void InterpolateTciRows(ProgramState& state, const TciColumnTables& tables);

}  // namespace rv5
