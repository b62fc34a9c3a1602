/*
 * Carries one press of "Go" on the landing form from the panel's controls through RunLanding and
 * back to the panel, with the run's cautions shown before its results.
 */
#include "forms/Form1L.h"

#include <QLabel>
#include <QLineEdit>

#include "engine/landing/LandingRun.h"
#include "forms/PanelMapping.h"

namespace rv5 {

Form1L::Form1L(ProgramState& state, FormHost* host) : PerformanceForm(PanelKind::Landing, state, host) {}

// Copies the panel's controls into the run's input, runs it, and shows what it returns.
void Form1L::CommandGoClick(int p) {
    PerformancePanel& panel = Panel(p);
    LandingPanelState input = ReadLandingPanel(panel);
    const LandingPanelResult result = RunLanding(state_, p, input);
    for (const std::string& caution : result.messageBoxes) {
        ShowMessage(QString::fromStdString(caution));
    }

    // `input` is shown after the run, so the controls end up with what it holds by then.
    ShowLandingPanel(panel, input);
    panel.ShowOutputs(result.textA, result.textAColor, result.textB);
    panel.ShowVerdict(result.verdict, result.verdictColor);
    QFont verdictFont = panel.LabelWarning->font();
    // A size of 0 or less means the run sets none, and the label keeps its present size; the
    // weight is set either way.
    if (result.verdictFontSize > 0) verdictFont.setPointSizeF(result.verdictFontSize);
    verdictFont.setBold(result.verdictBold);
    panel.LabelWarning->setFont(verdictFont);
    panel.Text[1]->setFocus();
}

}  // namespace rv5
