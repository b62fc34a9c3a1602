/*
 * Derives the contaminated-runway takeoff field length from the dry one, with one chart for each
 * flaps setting.
 */
#include "engine/corrections/ContaminatedRunway.h"

#include "engine/corrections/ContaminatedSurface.h"

namespace rv5 {
namespace {

// DryFieldLength is only read, so it must already be computed. Without a matching surface
// FieldLength keeps its earlier value.
void MapFieldLength(ProgramState& state, const ContaminatedTakeoffChart& chart) {
    if (const auto fieldLengthFt = MapOntoCaseSurface(state, chart, state.takeoffResults.DryFieldLength)) {
        state.takeoffResults.FieldLength = *fieldLengthFt;
    }
}

}  // namespace

void ChartContaminatedFieldLengthFlaps0(ProgramState& state) {
    MapFieldLength(state, ContaminatedTakeoffChartFlaps0());
}

void ChartContaminatedFieldLengthFlaps15(ProgramState& state) {
    MapFieldLength(state, ContaminatedTakeoffChartFlaps15());
}

}  // namespace rv5
