#include "reports/ui/ReportWindows.h"

#include <QWidget>

namespace rv5 {

ReportWindows::ReportWindows(ProgramState& state, ReportDialogs dialogs) : dialogs(std::move(dialogs)), state_(state) {}

ReportWindows::~ReportWindows() = default;

// The sheet is asked for when printing, so it holds the form's stations as they are then.
void ReportWindows::ShowPrintWindow(QWidget& servedForm) {
    print_ = std::make_unique<FormPrint>(
        state_, &servedForm, [this] { return weightBalanceSheet ? weightBalanceSheet() : WeightBalanceSheetInput{}; },
        dialogs);
    print_->show();
    print_->raise();
}

// A closed editor is made afresh, so that it loads the report of the form in use now.
void ReportWindows::ShowSaveOutput() {
    if (!editor_ || !editor_->isVisible()) {
        editor_ = std::make_unique<FormFileSave>(
            state_, [this] { return weightBalanceSheet ? weightBalanceSheet() : WeightBalanceSheetInput{}; }, dialogs);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

}  // namespace rv5
