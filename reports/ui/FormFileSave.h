#pragma once

// The save-and-print editor: shows the report of the main form in use, lets the pilot edit
// it, save it as plain or rich text, open such files again, print, copy and paste. Files go
// through the program's own rich-text reader and writer (files/RtfText).

#include <QMainWindow>
#include <functional>

#include "engine/ProgramState.h"
#include "reports/WeightBalanceSheet.h"
#include "reports/ui/ReportPrinting.h"

class QAction;
class QLabel;
class QPushButton;
class QTextEdit;
class QToolBar;

namespace rv5 {

class FormFileSave final : public QMainWindow {
    Q_OBJECT

  public:
    FormFileSave(ProgramState& state, std::function<WeightBalanceSheetInput()> sheet, ReportDialogs dialogs);

    // Puts the report for AppState.MainMode into the box ("WB": through WBspecialPrint).
    void PutTextInIt();
    // Writes the weight-and-balance sheet to "TempoText.txt" and loads it. A file that cannot
    // be written is reported and the sheet is shown all the same.
    void WBspecialPrint();

    // The commands; each returns whether it did what it was asked.
    bool OpenFile();
    bool SaveAs();
    void NewDocument();
    bool DeleteFile();
    bool PrintDocument();
    void SelectAll();
    void CopySelection();
    void PasteClipboard();

    // Reads a plain-text or rich-text file into the box (chosen by its content); false when
    // it cannot be read, and the box then keeps what it held.
    bool LoadFile(const QString& path);
    // Writes the box to `path`: rich text when the name ends in ".rtf" (any case), plain text
    // otherwise. False when the file could not be written.
    bool SaveFile(const QString& path);
    void ShowFileAccessInfo(const QString& path);

    const QString& currentFile() const { return currentFile_; }
    QString statusFileText() const;
    QString statusTypeText() const;

    QTextEdit* RichTextBox1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QPushButton* Command9 = nullptr;   // Open
    QPushButton* Command10 = nullptr;  // Save As
    QPushButton* Command5 = nullptr;   // Print
    QPushButton* Command7 = nullptr;   // Select All
    QPushButton* CommandCopy = nullptr;
    QPushButton* CommandPaste = nullptr;
    QPushButton* Command6 = nullptr;  // Exit
    QAction* MnuFileOpen = nullptr;
    QAction* MnuFileSave = nullptr;
    QAction* MnuFileNew = nullptr;
    QAction* MnuFileDelete = nullptr;
    QAction* MnuFilePrint = nullptr;
    QAction* MnuFileExit = nullptr;
    QAction* mnuEditSelectAll = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;

  private:
    void CreateMenus();
    void CreateToolbar();
    void ToolbarButtonClick(const QString& key);
    void SetStatus(const QString& file, const QString& type);
    void ShowPlainReport(const std::string& text);

    ProgramState& state_;
    std::function<WeightBalanceSheetInput()> sheet_;
    ReportDialogs dialogs_;
    QString currentFile_;
    QString lastDialogName_;
    QString fileTypeText_;
    QLabel* statusFile_ = nullptr;
    QLabel* statusType_ = nullptr;
};

// The folder the editor's file dialogs start in: the user's documents folder.
QString EditorStartFolder();

}  // namespace rv5
