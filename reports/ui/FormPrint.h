#pragma once

// The print window: prints what the main form in use shows, as text (the active panel's
// report or the weight-and-balance sheet) or as a picture of the form. The form that opened
// it stays disabled while it is open; every way of closing it enables that form again.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "engine/ProgramState.h"
#include "reports/WeightBalanceSheet.h"
#include "reports/ui/ReportPrinting.h"

class QLabel;
class QPushButton;

namespace rv5 {

class FormPrint final : public QWidget {
    Q_OBJECT

  public:
    // `servedForm` is the main form named by AppState.MainMode; `sheet` gives the
    // weight-and-balance form's stations for "WB".
    FormPrint(ProgramState& state, QWidget* servedForm, std::function<WeightBalanceSheetInput()> sheet,
              ReportDialogs dialogs);

    void Command1PrnTextClick();
    void CommandPrnGraphClick();
    void CommandCancelClick();

    QLabel* Label1 = nullptr;
    QPushButton* CommandPrnGraph = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1PrnText = nullptr;
    QPushButton* CommandCancel = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Enables the served form again and closes.
    void Finish();

    ProgramState& state_;
    QPointer<QWidget> servedForm_;
    std::function<WeightBalanceSheetInput()> sheet_;
    ReportDialogs dialogs_;
};

}  // namespace rv5
