#pragma once

// Printing through Qt's print support: the system's print dialog chooses the printer (any
// printer, or a PDF file), then a text, a picture of a window or a rich-text document goes
// to it. Every function says whether the printer took the whole job, so that the caller can
// answer a failure with the "Printing Error" message.

#include <QString>
#include <functional>
#include <string>

class QPrinter;
class QTextDocument;
class QWidget;

namespace rv5 {

// What the report windows ask of the user. Tests replace both so that nothing blocks.
struct ReportDialogs {
    // Lets the user choose and set up the printer; false when cancelled.
    std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter;
    // A message box with one OK button.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showMessage;
    // A question with Yes and No; true for Yes.
    std::function<bool(QWidget* parent, const QString& title, const QString& text)> askYesNo;
    // The open and save file dialogs: the chosen path, or empty when cancelled.
    std::function<QString(QWidget* parent, const QString& folder, const QString& filter)> openFileName;
    std::function<QString(QWidget* parent, const QString& folder, const QString& filter)> saveFileName;
};

// The system's dialogs.
ReportDialogs SystemReportDialogs();

// "Printing Error", then how to put it right, on three lines.
QString PrintingErrorText();

// Prints `text` (lines ending in CR LF or LF) in "Courier New" 10 pt, continuing on a new
// page when one is full.
bool PrintTextLines(QPrinter& printer, const std::string& text);

// Prints the window as it is displayed, scaled to fit one page.
bool PrintWindowPicture(QPrinter& printer, QWidget& window);

// Prints a rich-text document.
bool PrintRichText(QPrinter& printer, const QTextDocument& document);

}  // namespace rv5
