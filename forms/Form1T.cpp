#include "forms/Form1T.h"

#include <QLineEdit>

#include "engine/TakeoffRun.h"
#include "forms/PanelMapping.h"

namespace rv5 {

Form1T::Form1T(ProgramState& state, FormHost* host) : PerformanceForm(PanelKind::Takeoff, state, host) {}

// Copies the panel's controls into the run's input, runs it, and shows what it returns.
void Form1T::CommandGoClick(int p) {
    PerformancePanel& panel = Panel(p);
    TakeoffPanelState input = ReadTakeoffPanel(panel);
    const TakeoffPanelResult result = RunTakeoff(state_, p, input);
    ShowTakeoffPanel(panel, input);
    panel.ShowOutputs(result.textA, result.textAColor, result.textB);
    panel.ShowVerdict(result.verdict, result.verdictColor);
    panel.Text[1]->setFocus();
}

}  // namespace rv5
