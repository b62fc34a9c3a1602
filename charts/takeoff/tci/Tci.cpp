#include "charts/takeoff/tci/Tci.h"

namespace rv5 {

// Configurations whose TCI rows are not held yet give no increment.
namespace {
void NoIncrement(ProgramState& state) {
    state.takeoffResults.Tci = 0;
    state.chartWorkspace.ChartResult = 0;
}
}  // namespace

void CalcTciFlaps0(ProgramState& state) { NoIncrement(state); }
void CalcTciFlaps0AntiIce(ProgramState& state) { NoIncrement(state); }
void CalcTciFlaps15(ProgramState& state) { NoIncrement(state); }
void CalcTciFlaps15AntiIce(ProgramState& state) { NoIncrement(state); }

}  // namespace rv5
