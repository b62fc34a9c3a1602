#pragma once

// The display-options window "Options": the active panel's colour pair from fifteen swatches
// (previewed at once on that panel of both performance forms), and the font size and weight
// of the performance forms. "Save" applies and stores the choice and writes the settings
// file; "Cancel" puts back what the window found when it opened. The form that opened it
// stays disabled until one of the two runs. A fresh window is made for every opening.

#include <QWidget>
#include <functional>

#include "common/OneBased.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rv5 {

struct ProgramState;
class PerformanceForm;

inline constexpr int kSwatchCount = 15;

// The palette of the swatches (blue-green-red; Color03 is the system's button face) and the
// text colour paired with each.
long SwatchColour(int swatch);
long SwatchTextColour(int swatch);

// The orientation code a portrait choice stores; 1 is landscape.
inline constexpr int kPortrait = 0;

// Gives panel `panel` (1 to 3) of both performance forms the colour pair on the controls that
// show the panel's colours; any other panel number changes nothing.
void ApplyPanelColors(PerformanceForm& takeoff, PerformanceForm& landing, int panel, long backColour, long foreColour);

class FormOptions : public QWidget {
    Q_OBJECT

  public:
    FormOptions(ProgramState& state, PerformanceForm& takeoff, PerformanceForm& landing,
                std::function<bool()> saveSettings);

    // The window's steps.
    void Load();
    void CommandSaveClick();
    void CommandCancelClick();
    void SwatchClick(int swatch);
    void SaveColorsBeforeNite();

    long TempPozadina = 0;
    long TempPrednja = 0;
    long DumColor = 0;
    long DumForeColor = 0;
    int DumSchemeForm = 1;
    int DumSchemeFont = 0;
    bool ColorChanged = false;
    OneBased<long, kSwatchCount> Color{};
    int firstInTabOrder = 0;  // the swatch that holds the focus when shown, 0 for none

    QLabel* Label4 = nullptr;
    QGroupBox* FrameFonts = nullptr;
    QLabel* Label3 = nullptr;
    QRadioButton* OptionOriginal = nullptr;
    QRadioButton* OptionSmall = nullptr;
    QRadioButton* OptionMedium = nullptr;
    QRadioButton* OptionLarge = nullptr;
    QFrame* Frame2 = nullptr;
    QRadioButton* OptionRegular = nullptr;
    QRadioButton* OptionBold = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label2 = nullptr;
    OneBased<QLabel*, kSwatchCount> Picture{};
    QPushButton* CommandSave = nullptr;
    QPushButton* CommandCancel = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* OptionLandscape = nullptr;
    QRadioButton* OptionPortrait = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void SizeStep(int regularCode);
    void OrientationStep(int code);
    PerformanceForm& MainForm();
    void ColourForSave(PerformanceForm& form, bool takeoff);
    void ColourForCancel(PerformanceForm& form, bool takeoff);
    void CloseWindow();

    ProgramState& state_;
    PerformanceForm& takeoff_;
    PerformanceForm& landing_;
    std::function<bool()> saveSettings_;
    QPoint grabbed_;
    bool dragging_ = false;  // Dn
};

}  // namespace rv5
