/*
 * Reduces flaps, anti-ice and data family to one of eight named chart routines, then runs the
 * chosen routine on the same program state.
 */
#include "engine/BoundaryTemp.h"

#include "engine/corrections/SlopeCorrections.h"

namespace rv5 {
namespace {

// These have static storage, so the references the selector returns stay valid after it returns.
constexpr NamedRoutine kFlaps0{"ChartBoundaryTempFlaps0", ChartBoundaryTempFlaps0};
constexpr NamedRoutine kFlaps0Wet{"ChartBoundaryTempFlaps0Wet", ChartBoundaryTempFlaps0Wet};
constexpr NamedRoutine kFlaps0AntiIce{"ChartBoundaryTempFlaps0AntiIce", ChartBoundaryTempFlaps0AntiIce};
constexpr NamedRoutine kFlaps0WetAntiIce{"ChartBoundaryTempFlaps0WetAntiIce", ChartBoundaryTempFlaps0WetAntiIce};
constexpr NamedRoutine kFlaps15{"ChartBoundaryTempFlaps15", ChartBoundaryTempFlaps15};
constexpr NamedRoutine kFlaps15Wet{"ChartBoundaryTempFlaps15Wet", ChartBoundaryTempFlaps15Wet};
constexpr NamedRoutine kFlaps15AntiIce{"ChartBoundaryTempFlaps15AntiIce", ChartBoundaryTempFlaps15AntiIce};
constexpr NamedRoutine kFlaps15WetAntiIce{"ChartBoundaryTempFlaps15WetAntiIce", ChartBoundaryTempFlaps15WetAntiIce};

}  // namespace

const NamedRoutine& SelectBoundaryTempChart(const PerformanceCase& performanceCase) {
    const bool dryData = performanceCase.DryDataInUse != 0;
    const bool antiIce = performanceCase.AntiIceOn != 0;
    // Any setting other than 0 falls through to the flaps 15 charts: 15 with anti-ice on and
    // DryDataInUse 0 gives kFlaps15WetAntiIce.
    if (performanceCase.FlapsSetting == 0) {
        if (antiIce) return dryData ? kFlaps0AntiIce : kFlaps0WetAntiIce;
        return dryData ? kFlaps0 : kFlaps0Wet;
    }
    if (antiIce) return dryData ? kFlaps15AntiIce : kFlaps15WetAntiIce;
    return dryData ? kFlaps15 : kFlaps15Wet;
}

// The choice is made anew on each call, so FlapsSetting, AntiIceOn and DryDataInUse must be set
// beforehand.
void CalcBoundaryTemp(ProgramState& state) { SelectBoundaryTempChart(state.performanceCase).run(state); }

}  // namespace rv5
