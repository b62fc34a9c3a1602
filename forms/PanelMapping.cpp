/*
 * Copies a panel's widget values into plain records and back again. The read functions build a run
 * record from the widgets, and the show functions write such a record onto them. The settings
 * functions are built on top of those two: saving reads a run record and copies its fields into
 * the settings record, while applying overlays the stored fields on a freshly read run record and
 * shows the result. The airport text and the contamination option are not in the run record, so
 * the settings functions handle them directly.
 */
#include "forms/PanelMapping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/Numbers.h"
#include "forms/PerformancePanel.h"

namespace rv5 {

namespace {

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

void SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

// A panel without this list passes null and reads as 0. An existing list with nothing selected
// gives Qt's -1, which goes into the record unchanged.
int IndexOf(const QComboBox* list) { return list != nullptr ? list->currentIndex() : 0; }

// A list index (already range-checked by the settings reader) into a list.
void SelectIndex(QComboBox* list, int index) {
    // For a list of 3 entries, 0 to 2 select. Both 3 and -1 leave the present selection, so a
    // record read while nothing was selected can be shown again without effect.
    if (list != nullptr && index >= 0 && index < list->count()) list->setCurrentIndex(index);
}

// One template serves both records, since takeoff and landing hold their rows under the same name
// and count them from 1.
template <class Record>
void ReadRows(const PerformancePanel& panel, Record& input) {
    for (int row = 1; row <= kInputRowCount; ++row) input.rows[row] = TextOf(panel.Text[row]);
}

template <class Record>
void ShowRows(PerformancePanel& panel, const Record& input) {
    for (int row = 1; row <= kInputRowCount; ++row) SetText(panel.Text[row], input.rows[row]);
}

// ShowDepthFor is called outright because Qt signals currentIndexChanged only when the index
// really changes. It is given the list's own index rather than the requested one, so a rejected
// index still leaves the depth box matching what the list shows.
void ShowRunwayCondition(PerformancePanel& panel, int runwayCondition) {
    SelectIndex(panel.Combo, runwayCondition);
    panel.ShowDepthFor(panel.Combo->currentIndex());
}

}  // namespace

TakeoffPanelState ReadTakeoffPanel(const PerformancePanel& panel) {
    TakeoffPanelState input;
    ReadRows(panel, input);
    input.flaps15 = panel.OptionFlaps1->isChecked();
    input.antiIceOn = panel.OptionEAI2->isChecked();
    input.sidChecked = panel.CheckSID->isChecked();
    input.obstacleChecked = panel.CheckObs->isChecked();
    input.useWeight = panel.CheckWeight->isChecked();
    input.runwayCondition = IndexOf(panel.Combo);
    input.antiskidIndex = IndexOf(panel.ComboASK);
    input.attenuatorIndex = IndexOf(panel.ComboAttn);
    input.depthText = TextOf(panel.TextDepth);
    // The colour travels one way: ShowTakeoffPanel does not write it back.
    input.verdictColor = panel.VerdictColour();
    return input;
}

// Only the chosen radio button of a pair is checked; clearing its partner is left to the buttons'
// own exclusivity.
void ShowTakeoffPanel(PerformancePanel& panel, const TakeoffPanelState& input) {
    ShowRows(panel, input);
    (input.flaps15 ? panel.OptionFlaps1 : panel.OptionFlaps2)->setChecked(true);
    (input.antiIceOn ? panel.OptionEAI2 : panel.OptionEAI1)->setChecked(true);
    panel.CheckSID->setChecked(input.sidChecked);
    panel.CheckObs->setChecked(input.obstacleChecked);
    // The rows are shown or hidden explicitly, since setChecked emits toggled only when the box
    // changes state.
    panel.ShowSidRows(input.sidChecked);
    panel.ShowObstacleRows(input.obstacleChecked);
    panel.CheckWeight->setChecked(input.useWeight);
    ShowRunwayCondition(panel, input.runwayCondition);
    SelectIndex(panel.ComboASK, input.antiskidIndex);
    SelectIndex(panel.ComboAttn, input.attenuatorIndex);
    SetText(panel.TextDepth, input.depthText);
}

LandingPanelState ReadLandingPanel(const PerformancePanel& panel) {
    LandingPanelState input;
    ReadRows(panel, input);
    input.antiIceOn = panel.OptionEAI2->isChecked();
    input.runwayCondition = IndexOf(panel.Combo);
    input.antiskidIndex = IndexOf(panel.ComboASK);
    input.depthText = TextOf(panel.TextDepth);
    // Read for the run only; ShowLandingPanel does not restore it.
    input.warningLabelBold = panel.LabelWarning->font().bold();
    return input;
}

void ShowLandingPanel(PerformancePanel& panel, const LandingPanelState& input) {
    ShowRows(panel, input);
    (input.antiIceOn ? panel.OptionEAI2 : panel.OptionEAI1)->setChecked(true);
    ShowRunwayCondition(panel, input.runwayCondition);
    SelectIndex(panel.ComboASK, input.antiskidIndex);
    SetText(panel.TextDepth, input.depthText);
}

// Option 1 is tested first, so it wins if both were checked.
int ContaminationOptionOf(const PerformancePanel& panel) {
    return panel.OptionCntam[1]->isChecked() ? 1 : panel.OptionCntam[2]->isChecked() ? 2 : 0;
}

TakeoffPanelSettings TakeoffSettingsOf(const PerformancePanel& panel) {
    const TakeoffPanelState input = ReadTakeoffPanel(panel);
    TakeoffPanelSettings settings;
    for (int row = 1; row <= kStoredRowCount; ++row) settings.rows[row] = input.rows[row];
    settings.flaps15 = input.flaps15;
    settings.antiIceOn = input.antiIceOn;
    settings.sidChecked = input.sidChecked;
    settings.obstacleChecked = input.obstacleChecked;
    settings.useWeight = input.useWeight;
    settings.runwayCondition = input.runwayCondition;
    settings.antiskidIndex = input.antiskidIndex;
    settings.attenuatorIndex = input.attenuatorIndex;
    settings.depthText = input.depthText;
    // The single number is spread over two flags, so at most one is set: option 2 gives false and
    // true, neither gives false and false.
    const int contamination = ContaminationOptionOf(panel);
    settings.contaminationOptions[1] = contamination == 1;
    settings.contaminationOptions[2] = contamination == 2;
    settings.airportText = TextOf(panel.TextInfo);
    return settings;
}

void ApplyTakeoffSettings(PerformancePanel& panel, const TakeoffPanelSettings& settings) {
    // ShowTakeoffPanel writes the full set of rows, so starting from an empty record would wipe
    // the rows beyond kStoredRowCount.
    TakeoffPanelState input = ReadTakeoffPanel(panel);  // row 16 is not kept in the file
    for (int row = 1; row <= kStoredRowCount; ++row) input.rows[row] = settings.rows[row];
    input.flaps15 = settings.flaps15;
    input.antiIceOn = settings.antiIceOn;
    input.sidChecked = settings.sidChecked;
    input.obstacleChecked = settings.obstacleChecked;
    input.useWeight = settings.useWeight;
    input.runwayCondition = settings.runwayCondition;
    input.antiskidIndex = settings.antiskidIndex;
    input.attenuatorIndex = settings.attenuatorIndex;
    input.depthText = settings.depthText;
    ShowTakeoffPanel(panel, input);
    // The two flags fold back into one number, with the first winning if both are set. This is the
    // reverse of TakeoffSettingsOf.
    const OneBased<bool, 2>& contamination = settings.contaminationOptions;
    panel.SetContaminationOption(contamination[1] ? 1 : contamination[2] ? 2 : 0);
    SetText(panel.TextInfo, settings.airportText);
}

LandingPanelSettings LandingSettingsOf(const PerformancePanel& panel) {
    const LandingPanelState input = ReadLandingPanel(panel);
    LandingPanelSettings settings;
    for (int row = 1; row <= kStoredRowCount; ++row) settings.rows[row] = input.rows[row];
    settings.antiIceOn = input.antiIceOn;
    settings.runwayCondition = input.runwayCondition;
    settings.antiskidIndex = input.antiskidIndex;
    settings.depthText = input.depthText;
    settings.airportText = TextOf(panel.TextInfo);
    return settings;
}

void ApplyLandingSettings(PerformancePanel& panel, const LandingPanelSettings& settings) {
    // Read first for the same reason as on takeoff: rows that the settings lack must come back
    // unchanged when the record is shown.
    LandingPanelState input = ReadLandingPanel(panel);
    for (int row = 1; row <= kStoredRowCount; ++row) input.rows[row] = settings.rows[row];
    input.antiIceOn = settings.antiIceOn;
    input.runwayCondition = settings.runwayCondition;
    input.antiskidIndex = settings.antiskidIndex;
    input.depthText = settings.depthText;
    ShowLandingPanel(panel, input);
    SetText(panel.TextInfo, settings.airportText);
}

}  // namespace rv5
