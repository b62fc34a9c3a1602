#pragma once

// The station configuration window: B.O.W. and its arm, the number of seats and baggage
// areas in use, and each station's name and arm. It writes the station file (weights and
// fuel from the weight-and-balance form), lays the weight-and-balance form out again for
// the new stations, and keeps a backup of the definitions it can read back. While it is open
// it alone takes input; closing it by any means enables the weight-and-balance form again
// and, unless it closed by "Save", puts back the weights that form showed when it opened.

#include <QWidget>
#include <functional>

#include "common/OneBased.h"
#include "engine/ProgramState.h"
#include "wb/StationFileText.h"
#include "wb/WeightBalanceRecords.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rv5 {

class Form1WB;
class FormHost;
class WbBoxKeys;

class FormWBconfig : public QWidget {
    Q_OBJECT

  public:
    FormWBconfig(ProgramState& state, WeightBalanceLoadingExtra& extra, Form1WB& form1WB, FormHost* host);

    void MakeWBbackup();
    void UpdateFormWB();
    bool SaveWBsettings();
    void LoadWBsettings();

    void CommandRetrieveClick();
    void CommandBackupClick();
    void CommandCancelClick();
    void CommandDoneClick();
    // The window's Load: place and fill it.
    void FormLoad();

    // Where messages and Yes/No questions go (message boxes unless a test answers instead).
    std::function<void(const QString& text)> messageSink;
    std::function<bool(const QString& title, const QString& text)> questionSink;

    QLabel* LabelTitle = nullptr;
    QPushButton* CommandCancel = nullptr;
    QPushButton* CommandDone = nullptr;
    QPushButton* CommandBackup = nullptr;
    QPushButton* CommandRetrieve = nullptr;
    QGroupBox* FrameBOW = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* FrameLoad1 = nullptr;
    QGroupBox* FrameBags1 = nullptr;
    QLineEdit* TextBOW = nullptr;
    QLineEdit* TextBOWarm = nullptr;
    QLineEdit* Text2 = nullptr;  // seats in use
    QLineEdit* Text1 = nullptr;  // baggage areas in use
    OneBased<QLabel*, kMaxSeatStations> LabelSeat1{};
    OneBased<QLineEdit*, kMaxSeatStations> NameSeat1{};
    OneBased<QLineEdit*, kMaxSeatStations> TextSeat1{};  // seat arms
    OneBased<QLabel*, kMaxBaggageStations> LabelBagg1{};
    OneBased<QLineEdit*, kMaxBaggageStations> NameBagg1{};
    OneBased<QLineEdit*, kMaxBaggageStations> TextBagg1{};  // baggage arms

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void ConnectKeys();
    bool NamesAreStorable();
    bool ApplyCountAndBowRules();
    void PutSavedWeightsBack();
    StationBackupValues BackupValues() const;
    void ShowBackupValues(const StationBackupValues& values);
    void ShowMessage(const QString& text);
    bool Ask(const QString& title, const QString& text);

    ProgramState& state_;
    WeightBalanceLoadingExtra& extra_;
    Form1WB& form1WB_;
    FormHost* host_;
    WbBoxKeys* keys_ = nullptr;
    bool saved_ = false;  // closing after "Save": the weights stay as the new layout has them
};

}  // namespace rv5
