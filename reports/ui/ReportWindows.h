#pragma once

// The print window and the save-and-print editor of the program, one of each at a time. The
// application shell keeps one ReportWindows for its whole life; the main forms' "&Print" and
// "Save Output / Print" commands set AppState.MainMode and come here.

#include <QPointer>
#include <functional>
#include <memory>

#include "engine/ProgramState.h"
#include "reports/WeightBalanceSheet.h"
#include "reports/ui/FormFileSave.h"
#include "reports/ui/FormPrint.h"
#include "reports/ui/ReportPrinting.h"

class QWidget;

namespace rv5 {

class ReportWindows {
  public:
    explicit ReportWindows(ProgramState& state, ReportDialogs dialogs = SystemReportDialogs());
    ~ReportWindows();
    ReportWindows(const ReportWindows&) = delete;
    ReportWindows& operator=(const ReportWindows&) = delete;

    // Opens a fresh print window for `servedForm`, the main form AppState.MainMode names;
    // the caller then disables that form, and the window enables it again when it closes.
    void ShowPrintWindow(QWidget& servedForm);
    // Shows the editor; one already open is only brought forward, its text unchanged.
    void ShowSaveOutput();

    FormPrint* printWindow() const { return print_.get(); }
    FormFileSave* editor() const { return editor_.get(); }

    // The weight-and-balance form's stations for the sheet; set by whoever owns that form.
    std::function<WeightBalanceSheetInput()> weightBalanceSheet;
    ReportDialogs dialogs;

  private:
    WeightBalanceSheetInput CurrentSheet() const;

    ProgramState& state_;
    std::unique_ptr<FormPrint> print_;
    std::unique_ptr<FormFileSave> editor_;
};

}  // namespace rv5
