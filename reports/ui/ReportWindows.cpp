#include "reports/ui/ReportWindows.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

namespace rv5 {

ReportWindows::ReportWindows(ProgramState& state, ReportDialogs dialogs) : dialogs(std::move(dialogs)), state_(state) {}

// The sheet's date is today's, in the user's short form, unless the form gave one.
WeightBalanceSheetInput ReportWindows::CurrentSheet() const {
    WeightBalanceSheetInput sheet = weightBalanceSheet ? weightBalanceSheet() : WeightBalanceSheetInput{};
    if (sheet.dateText.empty()) {
        sheet.dateText = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    }
    return sheet;
}

ReportWindows::~ReportWindows() = default;

// The sheet is asked for when printing, so it holds the form's stations as they are then.
void ReportWindows::ShowPrintWindow(QWidget& servedForm) {
    // A window still open gives its own form back before a new one takes over.
    if (print_) print_->close();
    print_ = std::make_unique<FormPrint>(
        state_, &servedForm, [this] { return CurrentSheet(); }, dialogs);
    print_->show();
    print_->raise();
}

// A closed editor is made afresh, so that it loads the report of the form in use now.
void ReportWindows::ShowSaveOutput() {
    if (!editor_ || !editor_->isVisible()) {
        editor_ = std::make_unique<FormFileSave>(
            state_, [this] { return CurrentSheet(); }, dialogs);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

}  // namespace rv5
