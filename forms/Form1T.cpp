#include "forms/Form1T.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/TakeoffRun.h"

namespace rv5 {

Form1T::Form1T(ProgramState& state, FormHost* host) : PerformanceForm(PanelKind::Takeoff, state, host) {}

// Copies the panel's controls into the run's input, runs it, and shows what it returns.
void Form1T::CommandGoClick(int p) {
    PerformancePanel& panel = Panel(p);
    const PanelOptions& options = state_.panelOptions;
    TakeoffPanelState input;
    for (int row = 1; row <= kInputRowCount; ++row) input.rows[row] = panel.Text[row]->text().toStdString();
    input.flaps15 = panel.OptionFlaps1->isChecked();
    input.antiIceOn = panel.OptionEAI2->isChecked();
    input.sidChecked = panel.CheckSID->isChecked();
    input.obstacleChecked = panel.CheckObs->isChecked();
    input.useWeight = panel.CheckWeight->isChecked();
    input.runwayCondition = options.RunwayCondition[p][1];
    input.antiskidIndex = options.TakeoffAntiskidIndex[p];
    input.attenuatorIndex = options.AttenuatorsIndex[p];
    input.depthText = panel.TextDepth->text().toStdString();
    input.verdictColor = panel.VerdictColour();

    const TakeoffPanelResult result = RunTakeoff(state_, p, input);

    for (int row = 1; row <= kInputRowCount; ++row) panel.Text[row]->setText(QString::fromStdString(input.rows[row]));
    panel.ShowOutputs(result.textA, result.textAColor, result.textB);
    panel.ShowVerdict(result.verdict, result.verdictColor);
    panel.Text[1]->setFocus();
}

}  // namespace rv5
