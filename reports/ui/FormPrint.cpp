/*
 * Offers two ways to print the form it serves: as a picture of its window or as the text report
 * for the current mode. Both choose a printer through the dialogs object, print, and close the
 * window on success; a cancelled choice or a failed print leaves it open. The served form is
 * disabled meanwhile, and closeEvent enables it again, so each way out has to go through close().
 */
#include "reports/ui/FormPrint.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

#include "forms/WindowUnits.h"
#include "reports/PrintedReport.h"

namespace rv5 {
namespace {

constexpr int kLargeBoldScheme = 13;

QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace

FormPrint::FormPrint(ProgramState& state, QWidget* servedForm, std::function<WeightBalanceSheetInput()> sheet,
                     ReportDialogs dialogs)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      state_(state),
      servedForm_(servedForm),
      sheet_(std::move(sheet)),
      dialogs_(std::move(dialogs)) {
    setObjectName(QStringLiteral("FormPrint"));
    setWindowTitle(QStringLiteral("Printing Options"));
    setFixedSize(TwipsToPixels(3375), TwipsToPixels(2805));

    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPointSizeF(9.75);
    Label1 = new QLabel(QStringLiteral("Print Form As Is........."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(labelFont);
    Label1->setGeometry(TwipsRect(165, 105, 1995, 255));
    CommandPrnGraph = new QPushButton(QStringLiteral("Print Screen"), this);
    CommandPrnGraph->setObjectName(QStringLiteral("CommandPrnGraph"));
    CommandPrnGraph->setGeometry(TwipsRect(2000, 70, 1215, 315));
    Label2 = new QLabel(QStringLiteral("Print Form As Text......."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(labelFont);
    Label2->setGeometry(TwipsRect(165, 585, 2055, 255));
    Command1PrnText = new QPushButton(QStringLiteral("Print AsText"), this);
    Command1PrnText->setObjectName(QStringLiteral("Command1PrnText"));
    Command1PrnText->setGeometry(TwipsRect(2000, 550, 1155, 315));
    CommandCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    CommandCancel->setGeometry(TwipsRect(1020, 1080, 1215, 315));

    connect(CommandPrnGraph, &QPushButton::clicked, this, &FormPrint::CommandPrnGraphClick);
    connect(Command1PrnText, &QPushButton::clicked, this, &FormPrint::Command1PrnTextClick);
    connect(CommandCancel, &QPushButton::clicked, this, &FormPrint::CommandCancelClick);
}

// Printing is chosen in the system's print dialog; cancelling it keeps this window open. A
// failed print says so and keeps the window open too, so the pilot can try another printer.
void FormPrint::Command1PrnTextClick() {
    // Built before the printer is asked for, so a mode without a report closes the window with no
    // dialog. The sheet function is called in every mode, though only "WB" reads its result.
    const std::optional<std::string> text =
        PrintedReportText(state_, state_.appState.MainMode, sheet_ ? sheet_() : WeightBalanceSheetInput{});
    if (!text) {
        Finish();
        return;
    }
    QPrinter printer;
    if (!dialogs_.choosePrinter(printer, this)) return;
    if (!PrintTextLines(printer, *text)) {
        dialogs_.showMessage(this, windowTitle(), PrintingErrorText());
        return;
    }
    Finish();
}

void FormPrint::CommandPrnGraphClick() {
    // Checked before anything else, and the window stays open so that the text button can be used
    // instead.
    if (state_.displayScheme.FontScheme == kLargeBoldScheme) {
        dialogs_.showMessage(this, windowTitle(),
                             QStringLiteral("Size Large - Bold cannot print as a form\nPlease print as Text"));
        return;
    }
    // Without a form there is nothing to picture, so the window just closes.
    if (!servedForm_) {
        Finish();
        return;
    }
    QPrinter printer;
    if (!dialogs_.choosePrinter(printer, this)) return;
    // The form is disabled while this window is open; its picture shows it as the pilot uses it.
    servedForm_->setEnabled(true);
    const bool printed = PrintWindowPicture(printer, *servedForm_);
    // Disabled again at once, whether or not printing worked, because this window may stay open
    // after a failure.
    servedForm_->setEnabled(false);
    if (!printed) {
        dialogs_.showMessage(this, windowTitle(), PrintingErrorText());
        return;
    }
    Finish();
}

void FormPrint::CommandCancelClick() { Finish(); }

// Enabling the form is left to closeEvent, which also runs when the window is closed from its
// title bar.
void FormPrint::Finish() { close(); }

void FormPrint::closeEvent(QCloseEvent* event) {
    if (servedForm_) servedForm_->setEnabled(true);
    event->accept();
}

}  // namespace rv5
