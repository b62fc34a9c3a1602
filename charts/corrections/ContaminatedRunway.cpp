#include "charts/corrections/ContaminatedRunway.h"

namespace rv5 {

// Placeholders until the contaminated-runway data land: no value on any contaminant.
void ChartContaminatedFieldLengthFlaps0(ProgramState& state) { state.takeoffResults.FieldLength = 999999; }
void ChartContaminatedFieldLengthFlaps15(ProgramState& state) { state.takeoffResults.FieldLength = 999999; }

}  // namespace rv5
