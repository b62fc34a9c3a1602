#pragma once

// One panel of a performance form (the borderless frame Frame0, Frame1 or Frame2 with every
// control on it). The takeoff and landing forms are one design: a landing panel has the
// same controls, with the obstacle/SID frame, the flaps options, the contamination options
// and the "Use" box hidden, no attenuator list, and the "Vref" and "Vref + 10" buttons.
//
// Members carry the names the forms have always used for panel 1 (Text, Label, OptionFlaps1,
// ComboASK, ...); each widget's objectName is its name on its own panel ("Option2Flaps1",
// "TextOutputA3", "Text2(15)"), so a control can also be found by the name a pilot's notes use.

#include <QFrame>
#include <QPalette>
#include <vector>

#include "common/OneBased.h"
#include "engine/ProgramState.h"
#include "forms/PanelLayout.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace rv5 {

class PerformancePanel : public QFrame {
    Q_OBJECT

  public:
    PerformancePanel(PanelKind kind, int panelNumber, QWidget* parent);

    PanelKind kind() const { return kind_; }
    int panelNumber() const { return panelNumber_; }

    // Shows the runway condition's depth box and its "In." label for the conditions that
    // ask for a depth (water, slush, snow: 2 to 4) and hides them otherwise.
    void ShowDepthFor(int runwayCondition);

    // The row boxes of the obstacle/SID frame: rows 11 and 12 go with the SID box, 13 and
    // 14 with the obstacle box. Their texts stay as they are while hidden.
    void ShowSidRows(bool shown);
    void ShowObstacleRows(bool shown);

    // The captions of the rows and of the flaps and anti-ice options.
    void LabelNames();

    // The panel's two colours (blue-green-red) on the controls that show the panel's colours
    // (PanelColourControls); the row captions keep their white ground, rows 1 to 15 and the
    // output boxes black on white.
    void ApplyColours(long backColour, long foreColour);

    // The controls that take a panel colour pair, in the order they take it: the panel, its
    // frames (the obstacle frame on the takeoff form only), the flaps and anti-ice options,
    // the contamination pair, the verdict label, the airport name box and the "Use" box.
    std::vector<QWidget*> PanelColourControls() const;

    // Where every control stands (twips) and the font sizes the layout sets; applying it
    // places the widgets. Row 16 and hidden controls are placed too.
    const PanelLayout& Layout() const { return layout_; }
    void ApplyLayout(const PanelLayout& layout);
    // The control of this panel named `name` (objectName), or the panel frame itself.
    QWidget* Control(const std::string& name) const;

    // Text and colour of the verdict label and of the output boxes.
    void ShowVerdict(const std::string& caption, long colour);
    long VerdictColour() const { return verdictColour_; }
    void ShowOutputs(const std::string& textA, long colourA, const std::string& textB);

    // Selects the contamination option `item` (1 or 2), or neither for 0.
    void SetContaminationOption(int item);

    // Fits the output boxes to the frame's height after a resize.
    void FitOutputBoxes();

    // Every control back to its design value, as when the form is loaded afresh: empty rows
    // and outputs, no verdict, the options and lists at their first choices.
    void ShowDesignValues();

    // The controls.
    QPushButton* CommandPrevious = nullptr;  // "<<"
    QPushButton* CommandNext = nullptr;      // ">>"
    QLabel* LabelIdent = nullptr;
    QPushButton* CommandClear = nullptr;
    QGroupBox* FrameAirportInfo = nullptr;
    QGroupBox* FrameWX = nullptr;
    QGroupBox* FrameSID = nullptr;
    QGroupBox* FrameACconfig = nullptr;
    QGroupBox* FrameRWYcondition = nullptr;
    QFrame* FrameFlaps = nullptr;
    QFrame* FrameEAI = nullptr;
    OneBased<QLabel*, kInputRowCount> Label{};
    OneBased<QLineEdit*, kInputRowCount> Text{};
    QRadioButton* OptionFlaps1 = nullptr;  // "Flaps 15 deg."
    QRadioButton* OptionFlaps2 = nullptr;  // "Flaps  0 deg." (takeoff), "Flaps 10 deg." (landing)
    QRadioButton* OptionEAI1 = nullptr;    // "Anti-Ice Off"
    QRadioButton* OptionEAI2 = nullptr;    // "Anti-Ice On"
    QComboBox* ComboASK = nullptr;
    QLabel* LabelASK = nullptr;
    QComboBox* ComboAttn = nullptr;  // takeoff only
    QLabel* LabelAttn = nullptr;     // takeoff only
    QCheckBox* CheckSID = nullptr;
    QCheckBox* CheckObs = nullptr;
    QComboBox* Combo = nullptr;  // runway condition
    QLineEdit* TextDepth = nullptr;
    QLabel* LabelInches = nullptr;
    OneBased<QRadioButton*, 2> OptionCntam{};
    QLineEdit* TextInfo = nullptr;
    QCheckBox* CheckWeight = nullptr;  // "Use"
    QPushButton* CommandGo = nullptr;
    QPushButton* CommandVref = nullptr;    // landing only
    QPushButton* CommandVref10 = nullptr;  // landing only
    QPlainTextEdit* TextOutputA = nullptr;
    QPlainTextEdit* TextOutputB = nullptr;
    QLabel* LabelWarning = nullptr;

  protected:
    // Enter in an input row moves on to the next row shown (after the last, to "Go"); Up and
    // Down step within the row's frame; Enter on "Go" runs it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FocusRow(int row);
    int NextRowShown(int row) const;
    void CreateControls();
    void ShowTextAColour();

    PanelKind kind_;
    int panelNumber_;
    long textAColour_ = 0;  // box A's text colour from the last run (blue-green-red)
    PanelLayout layout_;

  private:
    long verdictColour_ = 0;  // blue-green-red, as the runs give it
};

}  // namespace rv5
