#pragma once

// The weight-and-balance form: B.O.W. and its arm, the seat and baggage rows in use, the
// fuel, "Go" and "Clear", the three computed weights and the centre-of-gravity envelope.
// Its Go and Clear copy the boxes into the run (wb/WeightBalanceRun) and the results back;
// the station file carries its entries from one visit to the next. Laid out by two size
// presets (small, medium) in day or night colours; a scroll bar moves the form's frame when
// the form is too short for it.

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "common/OneBased.h"
#include "engine/ProgramState.h"
#include "reports/WeightBalanceSheet.h"
#include "wb/StationFileText.h"
#include "wb/WeightBalanceRecords.h"
#include "wb/WeightBalanceRun.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace rv5 {

class CgEnvelopeView;
class FormHost;
class FormWBconfig;
class WbBoxKeys;
struct WbSizePreset;

class Form1WB : public QMainWindow {
    Q_OBJECT

  public:
    Form1WB(ProgramState& state, WeightBalanceLoadingExtra& extra, FormHost* host);
    ~Form1WB() override;

    // The form's Load: runs every time the form is shown from another main form or at start.
    void FormLoad();

    void MakeWBFormsSmall();
    void MakeWBFormsMedium();
    void UndoBlackWBcolors();
    void DoInvertWBcolors();
    void SameAsFormLoad();
    void SaveCurrentSettings();
    void LoadCurrentSettings();
    void DrawEnvelop1();
    void DrawWeightLines1();

    void CommandGo1Click();
    void CommandClear1Click();
    void LeaveFor(bool toTakeoff);
    void FormSizeSmallClick();
    void FormSizeLargerClick();
    void TotalWeightClick();
    void WBConfigurationClick();
    void ExitClick();
    void VScroll1Change(int value);

    // What a weight box showed when the station window opened, to be put back as it was (an
    // empty box stays empty); a row that was not in use then gets its kept weight.
    QString SavedSeatText(int seat) const;
    QString SavedBaggageText(int area) const;

    // The stations in use, the fuel and the warning as the sheet prints them.
    WeightBalanceSheetInput SheetInput() const;

    FormWBconfig* configWindow() { return config_.get(); }
    CgEnvelopeView* envelope() { return envelope_; }
    bool fresh() const { return WBfresh; }
    double frame1HeightTwips() const { return frame1HeightTwips_; }

    // Where the form's messages go (a message box unless a test listens instead).
    std::function<void(const QString& text)> messageSink;

    QFrame* Frame1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QGroupBox* FrameBOW = nullptr;
    QGroupBox* FrameLoad1 = nullptr;
    QGroupBox* FrameBags1 = nullptr;
    QGroupBox* FrameCGenv1 = nullptr;
    QGroupBox* FrameWeights1 = nullptr;
    QGroupBox* FrameFuel1 = nullptr;
    QLabel* LabelBOW = nullptr;
    QLabel* LabelBOWarm = nullptr;
    QLineEdit* TextBOW = nullptr;
    QLineEdit* TextBOWarm = nullptr;
    OneBased<QLabel*, kMaxSeatStations> LabelSeat1{};
    OneBased<QLineEdit*, kMaxSeatStations> TextSeat1{};
    OneBased<QLabel*, kMaxBaggageStations> LabelBagg1{};
    OneBased<QLineEdit*, kMaxBaggageStations> TextBagg1{};
    QLabel* LabelFuel1 = nullptr;
    QLabel* LabelFuel2 = nullptr;
    QLabel* LabelFuel3 = nullptr;
    QLineEdit* TextFuel1 = nullptr;
    QLineEdit* TextFuel2 = nullptr;
    QLineEdit* TextFuel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* TextTOW = nullptr;
    QLineEdit* TextLndW = nullptr;
    QLineEdit* TextZFW = nullptr;
    QLabel* LabelWarning = nullptr;
    QPushButton* CommandGo1 = nullptr;
    QPushButton* CommandClear1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    QMenu* MnuFile = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* MnuFileSaveOutput = nullptr;
    QAction* MnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuTakeoff = nullptr;
    QAction* mnuLanding = nullptr;
    QAction* mnuWBconfig = nullptr;
    QAction* MnuTotalWeight = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuOptionsFormSmall = nullptr;
    QAction* mnuOptionsFormSizeLarge = nullptr;
    QAction* mnuOptionsNiteView = nullptr;
    QAction* mnuOptionsDayView = nullptr;
    QAction* mnuHelpUsingWB = nullptr;
    QAction* mnuHelpLicense = nullptr;
    QAction* mnuHelpAbout = nullptr;

    void ShowMessage(const QString& text);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateControls();
    void CreateMenus();
    void ConnectKeys();
    void KeepPosition();  // where the next main form opens
    void ApplyPresetOfScheme();
    void ApplyPreset(const WbSizePreset& preset);
    void LayOut(const WbSizePreset& preset);
    void ColourForm(bool night);
    WeightBalanceFormState BoxesToInput() const;
    void InputToBoxes(const WeightBalanceFormState& input);
    StationFileValues CurrentStationValues() const;
    void ShowStationValues(const StationFileValues& values);
    std::filesystem::path ProgramFolder() const;
    int SeatsInUse() const;
    int BaggageInUse() const;

    ProgramState& state_;
    WeightBalanceLoadingExtra& extra_;
    FormHost* host_;
    QWidget* client_ = nullptr;
    CgEnvelopeView* envelope_ = nullptr;
    WbBoxKeys* keys_ = nullptr;
    std::unique_ptr<FormWBconfig> config_;
    bool WBfresh = true;
    double frame1HeightTwips_ = 0;
    double frame1WidthTwips_ = 0;
    double baggageFrameBottomTwips_ = 0;
    OneBased<std::optional<QString>, kMaxSeatStations> savedSeatTexts_{};
    OneBased<std::optional<QString>, kMaxBaggageStations> savedBaggageTexts_{};
};

}  // namespace rv5
