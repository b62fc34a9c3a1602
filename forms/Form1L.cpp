#include "forms/Form1L.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/landing/LandingRun.h"

namespace rv5 {

Form1L::Form1L(ProgramState& state, FormHost* host) : PerformanceForm(PanelKind::Landing, state, host) {}

// Copies the panel's controls into the run's input, runs it, and shows what it returns.
void Form1L::CommandGoClick(int p) {
    PerformancePanel& panel = Panel(p);
    const PanelOptions& options = state_.panelOptions;
    LandingPanelState input;
    for (int row = 1; row <= kInputRowCount; ++row) input.rows[row] = panel.Text[row]->text().toStdString();
    input.antiIceOn = panel.OptionEAI2->isChecked();
    input.runwayCondition = options.RunwayCondition[p][2];
    input.antiskidIndex = options.LandingAntiskidIndex[p];
    input.depthText = panel.TextDepth->text().toStdString();
    input.warningLabelBold = panel.LabelWarning->font().bold();

    const LandingPanelResult result = RunLanding(state_, p, input);
    for (const std::string& caution : result.messageBoxes) {
        ShowMessage(QString::fromStdString(caution));
    }

    for (int row = 1; row <= kInputRowCount; ++row) panel.Text[row]->setText(QString::fromStdString(input.rows[row]));
    panel.ShowOutputs(result.textA, result.textAColor, result.textB);
    panel.ShowVerdict(result.verdict, result.verdictColor);
    QFont verdictFont = panel.LabelWarning->font();
    if (result.verdictFontSize > 0) verdictFont.setPointSizeF(result.verdictFontSize);
    verdictFont.setBold(result.verdictBold);
    panel.LabelWarning->setFont(verdictFont);
    panel.Text[1]->setFocus();
}

}  // namespace rv5
