#include "engine/tci/Tci.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "charts/ChartRegistry.h"
#include "charts/Interpolation.h"

namespace rv5 {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

constexpr std::array<std::string_view, 4> kWindColumns{"Tail10", "Calm", "Head10", "Head30"};
constexpr std::array<double, 12> kChartWeights{12375, 12200, 12000, 11800, 11600, 11400,
                                               11000, 10500, 10000, 9500,  9000,  8500};

bool Complete(const TciColumnTables& tables) {
    for (const ChartTable* t : tables) {
        if (t == nullptr) return false;
    }
    return true;
}

// The band's first chart weight (zero-based into kChartWeights), tested as the chart does.
std::size_t FirstWeightOfBand(double weightLb) {
    if (weightLb > 11700) return 0;
    if (weightLb > 10250) return 4;
    return 8;
}

// Which of the band's four chart weights is the heavier of the bracketing pair (0, 1 or 2).
std::size_t HeavierOfPair(std::size_t band, double weightLb) {
    const double first = kChartWeights[band + 1];   // 12200, 11400 or 9500
    const double second = kChartWeights[band + 2];  // 12000, 11000 or 9000
    if (weightLb > first) return 0;
    if (weightLb > second) return 1;
    return 2;
}

}  // namespace

void RunTciDriver(ProgramState& state, const TciColumnTables& tables) {
    if (!Complete(tables)) {
        // No increment is known: the case cannot be read off the chart.
        state.performanceCase.OffChart = -1;
        state.takeoffResults.Tci = kNoValue;
        state.chartWorkspace.ChartResult = kNoValue;
        return;
    }
    InterpolateTciRows(state, tables);
}

void InterpolateTciRows(ProgramState& state, const TciColumnTables& tables) {
    state.chartWorkspace.ChartResult =
        InterpolateHeldAltitudeRows(kLandingAndTciChartRows, state.performanceCase.PressureAltitude, [&](double rowFt) {
            EvaluateTciRow(state, tables, rowFt);
            return state.takeoffResults.Tci;
        });
    state.takeoffResults.Tci = state.chartWorkspace.ChartResult;
}

TciColumnTables FindTciColumnTables(std::string_view tableBaseName) {
    TciColumnTables tables{};
    for (std::size_t c = 0; c < kWindColumns.size(); ++c) {
        tables[c] = FindChartTable(std::string(tableBaseName) + std::string(kWindColumns[c]));
    }
    return tables;
}

bool EvaluateTciRow(ProgramState& state, const TciColumnTables& tables, double rowFt) {
    // A row or wind column not computed leaves no number behind: the previous row's increment
    // left in place would pass for this one's.
    const auto nothing = [&] {
        state.takeoffResults.Tci = kNoValue;
        state.chartWorkspace.ChartResult = kNoValue;
        return false;
    };
    if (!Complete(tables)) return nothing();
    const charts::ChartRow* rows[4];
    for (std::size_t c = 0; c < 4; ++c) {
        rows[c] = charts::FindRow(*tables[c], rowFt);
        if (rows[c] == nullptr) return nothing();
    }

    const double w = state.performanceCase.WorkingWeight;
    const double t = state.performanceCase.OutsideAirTemp;
    const std::size_t band = FirstWeightOfBand(w);

    // All sixteen curves of the band: four chart weights, heaviest first, each with its four
    // wind columns in order.
    std::array<std::array<double, 4>, 4> curves{};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t c = 0; c < 4; ++c) {
            const ChartTable& table = *tables[c];
            const charts::SlotCurve& curve = table.curves[rows[c]->firstCurve + band + i];
            curves[i][c] = charts::EvaluatePiece(charts::SelectPiece(table, curve, t), t);
        }
    }

    const std::size_t heavy = HeavierOfPair(band, w);
    const std::size_t light = heavy + 1;
    const double h = state.performanceCase.HeadwindComponent;
    const std::optional<double> heavyValue = InterpolateWindBands(kTciWindBands, h, curves[heavy]);
    const std::optional<double> lightValue = InterpolateWindBands(kTciWindBands, h, curves[light]);
    if (!heavyValue || !lightValue) return nothing();
    const double vh = *heavyValue;
    const double vl = *lightValue;

    // What the row leaves in the workspace: the first fifteen curve values in the slot table
    // (the lightest weight's 30 kt headwind value has no slot) and its last wind value.
    auto& slots = state.chartWorkspace.ChartSlots;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto k = static_cast<std::size_t>(slot - 1);
        slots[slot] = curves[k / 4][k % 4];
    }
    state.chartWorkspace.ChartResult = vl;

    const double wh = kChartWeights[band + heavy];
    const double wl = kChartWeights[band + light];
    const double f = (wh - w) / (wh - wl);
    state.takeoffResults.Tci = vh - (vh - vl) * f;
    return true;
}

// Each configuration's tables are looked up by name once, on first use; the registry is
// fixed at build time, so the answer never changes (a table not held stays nullptr and the
// case still ends off the chart at every call).
namespace {

enum class TciSet { Flaps0, Flaps0AntiIce, Flaps15, Flaps15AntiIce };

const TciColumnTables& TablesOf(TciSet set) {
    static const std::array<TciColumnTables, 4> tables = {
        FindTciColumnTables("ChartTciFlaps0"), FindTciColumnTables("ChartTciFlaps0AntiIce"),
        FindTciColumnTables("ChartTciFlaps15"), FindTciColumnTables("ChartTciFlaps15AntiIce")};
    return tables[static_cast<std::size_t>(set)];
}

}  // namespace

void SelectTciRowFlaps0(ProgramState& state, double rowFt) { EvaluateTciRow(state, TablesOf(TciSet::Flaps0), rowFt); }
void SelectTciRowFlaps0AntiIce(ProgramState& state, double rowFt) {
    EvaluateTciRow(state, TablesOf(TciSet::Flaps0AntiIce), rowFt);
}
void SelectTciRowFlaps15(ProgramState& state, double rowFt) { EvaluateTciRow(state, TablesOf(TciSet::Flaps15), rowFt); }
void SelectTciRowFlaps15AntiIce(ProgramState& state, double rowFt) {
    EvaluateTciRow(state, TablesOf(TciSet::Flaps15AntiIce), rowFt);
}

void CalcTciFlaps0(ProgramState& state) { RunTciDriver(state, TablesOf(TciSet::Flaps0)); }
void CalcTciFlaps0AntiIce(ProgramState& state) { RunTciDriver(state, TablesOf(TciSet::Flaps0AntiIce)); }
void CalcTciFlaps15(ProgramState& state) { RunTciDriver(state, TablesOf(TciSet::Flaps15)); }
void CalcTciFlaps15AntiIce(ProgramState& state) { RunTciDriver(state, TablesOf(TciSet::Flaps15AntiIce)); }

}  // namespace rv5
