#pragma once

// The airport window: search an identifier, read the airport's report, and pick a runway end
// into the active panel of the form that opened it (rows 1, 2, 3, 6 and the airport box).
// The form is disabled while the window is open; the window enables it again however it
// closes ("Done" and "Cancel", or the window being closed or destroyed).

#include <QPointer>
#include <QWidget>

#include "airports/AirportLookup.h"
#include "engine/ProgramState.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace rv5 {

// The five boxes of the active panel that a runway end fills.
struct PanelBoxes {
    QPointer<QLineEdit> row1;  // field elevation
    QPointer<QLineEdit> row2;  // runway heading
    QPointer<QLineEdit> row3;  // runway length
    QPointer<QLineEdit> row6;  // runway slope
    QPointer<QLineEdit> airportInfo;
};

class FrmArptDB : public QWidget {
    Q_OBJECT

  public:
    // Saves the panel's texts; `mainForm` is the form to enable again on closing.
    FrmArptDB(ProgramState& state, QWidget* mainForm, PanelBoxes panel);
    ~FrmArptDB() override;

    // Disables `mainForm` and shows a new airport window for it, deleted when it closes.
    static FrmArptDB* Open(ProgramState& state, QWidget* mainForm, PanelBoxes panel);

    void CmndFindClick();
    void Combo1Click(int index);
    void CmndDoneClick();
    void CmndCancelClick();

    const AirportLookup& lookup() const { return lookup_; }

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;  // the ID box
    QPushButton* CmndFind = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* CmndDone = nullptr;
    QPushButton* CmndCancel = nullptr;
    QTextEdit* RTBox1 = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateCombo1();
    void RecalcHeight(int izbor);
    void EnableMainForm();
    void ShowReport(const std::string& latin1Text, std::size_t markStart, std::size_t markLength);

    ProgramState& state_;
    QPointer<QWidget> mainForm_;
    PanelBoxes panel_;
    AirportLookup lookup_;
};

}  // namespace rv5
