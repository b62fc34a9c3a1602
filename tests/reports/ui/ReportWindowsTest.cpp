/*
 * Drives the print window and the text editor window through the whole program, from the start-up
 * windows to the PDF or file that comes out. The fixture replaces the printer, file and message
 * dialogs with functions that read and fill its own members, so a test sets those members first,
 * then triggers a menu or button, then looks at the result. Printed output goes to a PDF and is
 * read back with pdftotext. The tests also watch which windows stay open and whether the form
 * behind the print window is enabled again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <deque>

#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "files/RtfText.h"
#include "forms/Form1L.h"
#include "forms/Form1T.h"
#include "reports/ui/FormFileSave.h"
#include "reports/ui/FormPrint.h"
#include "reports/ui/ReportWindows.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

const QString kPrintingError =
    QStringLiteral("Printing Error\nMake sure your printer is\nturned on and properly connected");

// The text of a PDF file, as poppler reads it.
std::string PdfText(const std::filesystem::path& pdf) {
    // Needs the pdftotext program on the search path. A missing program, a timeout or a missing
    // PDF all come back as the same marker text, so a comparison with real content fails and
    // prints that marker.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return "(pdftotext failed)";
    return process.readAllStandardOutput().toStdString();
}

// A PDF holds positioned words, so the spaces between them come back as the reader guesses
// them: compare with every run of spaces as one.
std::string Squeezed(const std::string& text) {
    std::string out;
    // Only spaces are joined; line breaks and form feeds stay, so tests can still match the end of
    // a line or count pages.
    for (const char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

bool Contains(const std::string& text, const std::string& part) {
    // Both sides are squeezed, so the expected text can be written with the report's real spacing.
    return Squeezed(text).find(Squeezed(part)) != std::string::npos;
}

// The windows' dialogs, answered by the test: printing goes to a PDF file, file dialogs
// return what the test queued, messages are kept.
class ReportWindowsTest : public ::testing::Test {
  protected:
    // Takes the program through its normal start: the licence is accepted, then two timer ticks
    // lead from the splash window to the takeoff form. The tests need that form visible, so set-up
    // stops if it is not.
    void SetUp() override {
        testing::EnsureApplication();
        shell_.Main(folder_.path());
        QTest::mouseClick(shell_.licence().CommandOK, Qt::LeftButton);
        shell_.splash().Timer1Timer();
        shell_.splash().Timer1Timer();
        ASSERT_TRUE(shell_.form1T().isVisible());
        ReportDialogs dialogs;
        // The function reads the members when the dialog is asked for, not now, so a test can
        // change the PDF path or cancel after set-up. Returning false stands for the user pressing
        // Cancel.
        dialogs.choosePrinter = [this](QPrinter& printer, QWidget*) {
            if (cancelPrintDialog_) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf_.string()));
            return true;
        };
        dialogs.showMessage = [this](QWidget*, const QString&, const QString& text) { messages_.push_back(text); };
        dialogs.askYesNo = [this](QWidget*, const QString& title, const QString& text) {
            // Title and text are joined with a bar so that one stored message can check both.
            messages_.push_back(title + QLatin1Char('|') + text);
            return answerYes_;
        };
        dialogs.openFileName = [this](QWidget*, const QString&, const QString&) { return Next(); };
        dialogs.saveFileName = [this](QWidget*, const QString&, const QString&) { return Next(); };
        shell_.reports().dialogs = dialogs;
    }

    // Each file dialog takes the next name in the queue. With the queue empty it returns an empty
    // string, which is what a cancelled file dialog gives.
    QString Next() {
        if (fileNames_.empty()) return {};
        const QString name = fileNames_.front();
        fileNames_.pop_front();
        return name;
    }

    QString InFolder(const std::string& name) const { return QString::fromStdString((folder_.path() / name).string()); }

    // Fills panel 1 and presses its Go button. The takeoff flag must match the real type of the
    // form, because the casts below are not checked at run time.
    void GoOnActivePanel(PerformanceForm& form, bool takeoff) {
        PerformancePanel& panel = form.Panel(1);
        const char* rows[] = {"1000", "090", "6000", "", "", "0", "29.92", "15", "120", "10"};
        for (int n = 1; n <= 10; ++n) {
            panel.Text[n]->setText(QString::fromLatin1(rows[n - 1]));
        }
        // Row 15 is set apart from the loop, which covers rows 1 to 10; the rows in between are
        // left as the form has them.
        panel.Text[15]->setText(QStringLiteral("11000"));
        if (takeoff) {
            static_cast<Form1T&>(form).CommandGoClick(1);
        } else {
            static_cast<Form1L&>(form).CommandGoClick(1);
        }
    }

    // Opens the editor from the takeoff form's menu. An editor that is already open is not filled
    // again, so a test that wants a fresh report must close the old one first.
    FormFileSave& OpenEditor() {
        shell_.form1T().MnuFileSaveOutput->trigger();
        FormFileSave* editor = shell_.reports().editor();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    // Must stay ahead of the members below: the PDF path is built from it, and since members are
    // destroyed in reverse order the folder outlives the program that uses it.
    TemporaryProgramFolder folder_;
    ProgramShell shell_;
    // Tests point this at a folder that does not exist to make printing fail.
    std::filesystem::path pdf_ = folder_.path() / "printed.pdf";
    bool cancelPrintDialog_ = false;
    bool answerYes_ = true;
    std::deque<QString> fileNames_;
    std::vector<QString> messages_;
};

TEST_F(ReportWindowsTest, PrintAsTextPrintsTheActiveTakeoffPanelAndEnablesTheForm) {
    Form1T& form = shell_.form1T();
    GoOnActivePanel(form, true);
    form.mnuFilePrint->trigger();
    FormPrint* print = shell_.reports().printWindow();
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible());
    EXPECT_FALSE(form.isEnabled()) << "the form waits while the print window is open";

    // Printing as text uses the dialog replacement from set-up, so the pages land in the PDF.
    // After a success the window closes and the form can be used again.
    QTest::mouseClick(print->Command1PrnText, Qt::LeftButton);
    const std::string text = PdfText(pdf_);
    EXPECT_TRUE(Contains(text, "TAKEOFF - 1, For  N105RV")) << text;
    EXPECT_TRUE(Contains(text, "Field Elevation...... 1000 ft")) << text;
    EXPECT_TRUE(Contains(text, "--- " + form.Panel(1).LabelWarning->text().toStdString() + " ----")) << text;
    EXPECT_FALSE(Contains(text, "Landing - ")) << text;
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(print->isVisible());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ReportWindowsTest, APrintedLandingReportCarriesItsVerdict) {
    shell_.SwitchToLanding();
    Form1L& form = shell_.form1L();
    GoOnActivePanel(form, false);
    // The first run was within limits; the panel is run again so that the kept run and the label
    // both hold the new verdict.
    form.Panel(1).Text[15]->setText(QStringLiteral("12000"));  // above the landing limit: a verdict
    form.CommandGoClick(1);
    const std::string verdict = form.Panel(1).LabelWarning->text().toStdString();
    // Without a verdict the search for it in the printed text would prove nothing, so the test
    // stops here and shows the panel's output.
    ASSERT_FALSE(verdict.empty()) << shell_.state().panelOutputs.LandingTextA[1];
    form.mnuFilePrint->trigger();
    QTest::mouseClick(shell_.reports().printWindow()->Command1PrnText, Qt::LeftButton);
    const std::string text = PdfText(pdf_);
    EXPECT_TRUE(Contains(text, "Landing - 1, For  N105RV")) << text;
    EXPECT_TRUE(Contains(text, "--- " + verdict + " ----")) << text;
    EXPECT_TRUE(form.isEnabled());
}

// One way through the print window, with what must come out: a PDF or none, a message or none, and
// whether the window stays open for another try.
struct PrintPathRow {
    const char* covers;
    bool asText;
    bool cancelDialog;
    bool unwritable;
    int fontScheme;
    bool printed;
    QString message;
    bool windowStaysOpen;
};

TEST_F(ReportWindowsTest, PrintPathsAndTheirFailures) {
    const QString refusal = QStringLiteral("Size Large - Bold cannot print as a form\nPlease print as Text");
    // The window closes only in the two rows that print. A cancelled dialog says nothing, while a
    // refused font scheme or a file that cannot be written brings one message; in all of those the
    // window stays so that the user can choose again.
    const PrintPathRow rows[] = {
        {"text to PDF", true, false, false, 0, true, {}, false},
        {"picture to PDF, large regular scheme", false, false, false, 3, true, {}, false},
        {"picture refused for large bold", false, false, false, 13, false, refusal, true},
        {"print dialog cancelled: nothing printed, window stays", true, true, false, 0, false, {}, true},
        {"text to a file that cannot be written", true, false, true, 0, false, kPrintingError, true},
        {"picture to a file that cannot be written", false, false, true, 0, false, kPrintingError, true},
    };
    for (const PrintPathRow& row : rows) {
        // Removes the PDF of the row before, otherwise its presence would pass for this row's
        // success.
        std::filesystem::remove(folder_.path() / "printed.pdf");
        messages_.clear();
        cancelPrintDialog_ = row.cancelDialog;
        // The check below always looks at the ordinary path, so a row that cannot write must leave
        // that path empty as well.
        pdf_ = row.unwritable ? folder_.path() / "no such folder" / "printed.pdf" : folder_.path() / "printed.pdf";
        shell_.state().displayScheme.FontScheme = row.fontScheme;
        Form1T& form = shell_.form1T();
        form.mnuFilePrint->trigger();
        FormPrint* print = shell_.reports().printWindow();
        QTest::mouseClick(row.asText ? print->Command1PrnText : print->CommandPrnGraph, Qt::LeftButton);
        EXPECT_EQ(std::filesystem::exists(folder_.path() / "printed.pdf"), row.printed) << row.covers;
        if (row.message.isEmpty()) {
            EXPECT_TRUE(messages_.empty()) << row.covers;
        } else {
            ASSERT_EQ(messages_.size(), 1U) << row.covers;
            EXPECT_EQ(messages_[0], row.message) << row.covers;
        }
        EXPECT_EQ(print->isVisible(), row.windowStaysOpen) << row.covers;
        // The form is locked exactly as long as the print window is open.
        EXPECT_EQ(form.isEnabled(), !row.windowStaysOpen) << row.covers;
        // Cancel, or the title bar's close, always gives the form back.
        print->close();
        EXPECT_TRUE(form.isEnabled()) << row.covers;
    }
    // Works because each row starts by deleting the file and the last one fails, so pdftotext
    // finds nothing to read.
    EXPECT_EQ(PdfText(folder_.path() / "printed.pdf"), "(pdftotext failed)") << "the last row printed nothing";
}

// Calls the printing function directly with a printer of its own, without window or dialog, since
// only the page breaks matter here.
TEST_F(ReportWindowsTest, LongTextGoesOnToMorePages) {
    std::string text;
    for (int line = 1; line <= 150; ++line) text += "line " + std::to_string(line) + "\r\n";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf_.string()));
    ASSERT_TRUE(PrintTextLines(printer, text));
    const std::string printed = PdfText(pdf_);
    // pdftotext ends each page with a form feed, so two of them mean at least two pages.
    EXPECT_GE(std::count(printed.begin(), printed.end(), '\f'), 2) << "pages end in form feeds";
    for (const char* line : {"line 1\n", "line 75\n", "line 150\n"}) EXPECT_TRUE(Contains(printed, line)) << line;
}

TEST_F(ReportWindowsTest, CancelEnablesTheFormAgain) {
    Form1T& form = shell_.form1T();
    form.mnuFilePrint->trigger();
    QTest::mouseClick(shell_.reports().printWindow()->CommandCancel, Qt::LeftButton);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(shell_.reports().printWindow()->isVisible());
    EXPECT_FALSE(std::filesystem::exists(pdf_));
}

TEST_F(ReportWindowsTest, ANewPrintWindowGivesTheFormOfTheOldOneBack) {
    Form1T& form = shell_.form1T();
    form.mnuFilePrint->trigger();
    ASSERT_FALSE(form.isEnabled());
    // The takeoff form is still locked when the window is opened for the landing form. It must be
    // released at this point, as closing the window later concerns the landing form.
    shell_.reports().ShowPrintWindow(shell_.form1L());
    EXPECT_TRUE(form.isEnabled());
    shell_.reports().printWindow()->close();
}

TEST_F(ReportWindowsTest, EditorShowsTheReportAndIsNotRefilledWhileOpen) {
    Form1T& form = shell_.form1T();
    GoOnActivePanel(form, true);
    FormFileSave& editor = OpenEditor();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(form.isEnabled()) << "the editor does not block the form";
    const QString report = editor.RichTextBox1->toPlainText();
    // The report is built with carriage returns and line feeds, but the text box gives back plain
    // line feeds, so the expected text uses those.
    EXPECT_TRUE(report.startsWith(QStringLiteral("TAKEOFF - 1, For  N105RV   RV-5\nRV-5 N105RV, Version 1.0.4\n\n")))
        << report.toStdString();
    EXPECT_EQ(editor.RichTextBox1->document()->defaultFont().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(editor.statusTypeText(), QStringLiteral("File Type: "));

    shell_.SwitchToLanding();
    // With the editor open, the command must show the same window and leave its text alone, even
    // though the request now comes from the landing form. This protects what the user has typed.
    shell_.form1L().MnuFileSaveOutput->trigger();
    EXPECT_EQ(shell_.reports().editor(), &editor);
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), report);

    // This button closes the editor, after which the same command loads the landing report.
    editor.Command6->click();
    shell_.form1L().MnuFileSaveOutput->trigger();
    EXPECT_TRUE(shell_.reports().editor()->RichTextBox1->toPlainText().startsWith(QStringLiteral("Landing - 1, For ")))
        << "a closed editor loads afresh";
}

TEST_F(ReportWindowsTest, PlainTextRoundTripAddsNothing) {
    FormFileSave& editor = OpenEditor();
    editor.RichTextBox1->setPlainText(QStringLiteral("A\nB"));
    const QString path = InFolder("out.txt");
    // Two names are queued because two dialogs follow: the first is used by the save, the second
    // by the open.
    fileNames_ = {path, path};
    ASSERT_TRUE(editor.SaveAs());
    // The file gets a final line break that the document lacks. Opening takes it off again, so
    // saving and opening repeatedly does not add empty lines at the end.
    EXPECT_EQ(folder_.Read("out.txt"), "A\r\nB\r\n");
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), QStringLiteral("A\nB")) << "saving adds nothing to the text";
    EXPECT_EQ(editor.currentFile(), path);
    EXPECT_EQ(editor.statusFileText(), QStringLiteral("File in Use: ") + path);
    EXPECT_TRUE(editor.statusTypeText().startsWith(QStringLiteral("File Type: ")));

    editor.NewDocument();
    EXPECT_EQ(editor.statusTypeText(), QStringLiteral("Type: "));
    ASSERT_TRUE(editor.OpenFile());
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), QStringLiteral("A\nB"));
}

struct RichTextNameRow {
    const char* covers;
    const char* name;
    bool richText;
};

// The extension alone decides the format, in capitals or not: .rtf writes rich text, anything else
// writes plain text. Each row closes its editor so that the next starts with a new document.
TEST_F(ReportWindowsTest, RichTextRoundTripKeepsFormatting) {
    const RichTextNameRow rows[] = {
        {"lower-case .rtf", "doc.rtf", true},
        {"capital .RTF", "DOC2.RTF", true},
        {".txt", "doc.txt", false},
        {"no extension", "doc", false},
    };
    for (const RichTextNameRow& row : rows) {
        FormFileSave& editor = OpenEditor();
        editor.RichTextBox1->setPlainText(QStringLiteral("plain bold"));
        QTextCursor cursor(editor.RichTextBox1->document());
        // Positions 6 to 10 cover the word "bold"; the six characters before it, space included,
        // keep their normal weight.
        cursor.setPosition(6);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
        const QString path = InFolder(row.name);
        fileNames_ = {path, path};
        ASSERT_TRUE(editor.SaveAs()) << row.covers;
        const std::string written = folder_.Read(row.name);
        // Finding the mark at position 0 means that the file begins with it.
        EXPECT_EQ(written.rfind("{\\rtf", 0) == 0, row.richText) << row.covers;
        if (row.richText) {
            const std::vector<RtfParagraph> read = ReadRtf(written);
            // One paragraph of two runs is expected, since the change of weight splits the text.
            // The sizes are asserted because the lines below index into them.
            ASSERT_EQ(read.size(), 1U) << row.covers;
            ASSERT_EQ(read[0].size(), 2U) << row.covers;
            EXPECT_EQ(read[0][0].text, "plain ");
            EXPECT_FALSE(read[0][0].bold);
            EXPECT_EQ(read[0][1].text, "bold");
            EXPECT_TRUE(read[0][1].bold);
            EXPECT_EQ(read[0][1].fontName, "Courier New") << row.covers;
            editor.NewDocument();
            ASSERT_TRUE(editor.OpenFile()) << row.covers;
            EXPECT_EQ(editor.RichTextBox1->toPlainText(), QStringLiteral("plain bold")) << row.covers;
            QTextCursor reread(editor.RichTextBox1->document());
            // A cursor reports the format of the character before it, so position 8 asks about the
            // "o" in "bold".
            reread.setPosition(8);
            EXPECT_EQ(reread.charFormat().fontWeight(), QFont::Bold) << row.covers << ": formatting kept";
        } else {
            EXPECT_EQ(written, "plain bold\r\n") << row.covers;
        }
        EXPECT_EQ(editor.RichTextBox1->toPlainText(), QStringLiteral("plain bold")) << row.covers;
        editor.close();
    }
}

TEST_F(ReportWindowsTest, CancelledAndFailedFileCommandsKeepTheDocument) {
    FormFileSave& editor = OpenEditor();
    editor.RichTextBox1->setPlainText(QStringLiteral("keep me"));

    // An empty queue stands for Cancel: the command returns false without a message and leaves the
    // text alone.
    fileNames_ = {};
    EXPECT_FALSE(editor.OpenFile()) << "cancelled open";
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), QStringLiteral("keep me"));
    EXPECT_TRUE(messages_.empty());

    // A real failure, unlike a cancel, does bring a message. The list is not cleared in this test,
    // so the expected count rises to 1 here and to 2 after the failed save.
    fileNames_ = {InFolder("missing.txt")};
    EXPECT_FALSE(editor.OpenFile()) << "a file that is not there";
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), QStringLiteral("keep me"));
    ASSERT_EQ(messages_.size(), 1U);

    const QString unwritable = InFolder("no such folder/out.txt");
    fileNames_ = {unwritable};
    EXPECT_FALSE(editor.SaveAs()) << "a save that fails";
    ASSERT_EQ(messages_.size(), 2U);
    EXPECT_TRUE(messages_[1].contains(QStringLiteral("could not be saved")));
    // The name is taken over only after a successful save; otherwise the status line would claim a
    // file that was never written.
    EXPECT_TRUE(editor.currentFile().isEmpty()) << "not shown as saved";
    EXPECT_EQ(editor.statusFileText(), QStringLiteral("File in Use: "));
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), QStringLiteral("keep me"));

    fileNames_ = {};
    EXPECT_FALSE(editor.SaveAs()) << "cancelled save";
    EXPECT_EQ(messages_.size(), 2U);
}

TEST_F(ReportWindowsTest, DeleteAsksAndActsOnTheCurrentFile) {
    FormFileSave& editor = OpenEditor();
    editor.RichTextBox1->setPlainText(QStringLiteral("x"));
    // A document that was never saved has no file to delete, so the command returns false before
    // it asks.
    EXPECT_FALSE(editor.DeleteFile()) << "no current file: no question";
    EXPECT_TRUE(messages_.empty());

    const QString path = InFolder("gone.txt");
    fileNames_ = {path};
    ASSERT_TRUE(editor.SaveAs());
    // The answer No must leave the file on disk, even though the question has been asked.
    answerYes_ = false;
    EXPECT_FALSE(editor.DeleteFile());
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "gone.txt"));
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0], QStringLiteral("Delete File|Are You Sure You Want to Delete this file?"));

    answerYes_ = true;
    EXPECT_TRUE(editor.DeleteFile());
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "gone.txt"));
    // After a deletion the status line names the file one last time, while the document and its
    // current file are emptied.
    EXPECT_EQ(editor.statusFileText(), QStringLiteral("File ") + path + QStringLiteral(" Deleted"));
    EXPECT_EQ(editor.statusTypeText(), QStringLiteral("Type: "));
    EXPECT_TRUE(editor.currentFile().isEmpty());
    EXPECT_TRUE(editor.RichTextBox1->toPlainText().isEmpty());
}

TEST_F(ReportWindowsTest, EditorPrintsToPdfOrSaysItCannot) {
    Form1T& form = shell_.form1T();
    GoOnActivePanel(form, true);
    FormFileSave& editor = OpenEditor();
    ASSERT_TRUE(editor.PrintDocument());
    EXPECT_TRUE(Contains(PdfText(pdf_), "TAKEOFF - 1, For  N105RV")) << PdfText(pdf_);
    EXPECT_TRUE(messages_.empty());

    // The folder is missing, so the printer cannot write. The editor reports the same error text
    // as the print window.
    pdf_ = folder_.path() / "no such folder" / "x.pdf";
    EXPECT_FALSE(editor.PrintDocument());
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0], kPrintingError);
    EXPECT_TRUE(editor.RichTextBox1->toPlainText().startsWith(QStringLiteral("TAKEOFF"))) << "document unchanged";
}

TEST_F(ReportWindowsTest, SheetThatCannotBeWrittenIsReportedAndShown) {
    WeightBalanceSheetInput sheet;
    sheet.seats = {{"Pilot", "170"}};
    // Stands in for the weight and balance form, from which the sheet input is otherwise asked. It
    // has no date, so the current one must be filled in.
    shell_.reports().weightBalanceSheet = [sheet] { return sheet; };
    shell_.state().wbResults.RampWeight = 12345.5;

    // A folder where a file stands cannot take the sheet, whoever runs the test.
    folder_.Write("not a folder", "x");
    shell_.state().appState.ProgramFolder = (folder_.path() / "not a folder").string();
    shell_.state().appState.MainMode = "WB";
    shell_.reports().ShowSaveOutput();
    FormFileSave* editor = shell_.reports().editor();
    // A failed write is reported once, but the editor still opens with the sheet, so the user
    // loses only the file.
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("TempoText.txt")));
    EXPECT_TRUE(editor->RichTextBox1->toPlainText().contains(QStringLiteral("Pilot")));
    EXPECT_TRUE(editor->RichTextBox1->toPlainText().contains(
        QStringLiteral("Date: ") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << "today's date when the form gives none";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(shell_.form1T().isEnabled());
    EXPECT_EQ(shell_.state().wbResults.RampWeight, 12345.5) << "the sheet rounds for display only";

    editor->close();
    // The editor was closed first, so this call builds the sheet again, now with a usable folder.
    // The message count staying at 1 shows that the second write went through.
    shell_.state().appState.ProgramFolder = folder_.path().string();
    shell_.reports().ShowSaveOutput();
    EXPECT_EQ(messages_.size(), 1U);
    EXPECT_TRUE(folder_.Read("TempoText.txt").find("Pilot") != std::string::npos);
    EXPECT_TRUE(shell_.reports().editor()->RichTextBox1->toPlainText().contains(QStringLiteral("12346")));
}

TEST_F(ReportWindowsTest, CopyAndPaste) {
    FormFileSave& editor = OpenEditor();
    editor.RichTextBox1->setPlainText(QStringLiteral("one two"));
    QTextCursor cursor = editor.RichTextBox1->textCursor();
    cursor.setPosition(4);
    // Positions 4 to 7 select "two", the text expected on the clipboard.
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    editor.RichTextBox1->setTextCursor(cursor);
    editor.CommandCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("two"));
    editor.CommandPaste->click();
    // Pasting does not replace the selection: the clipboard text goes in after it on a new line.
    EXPECT_EQ(editor.RichTextBox1->toPlainText(), QStringLiteral("one two\ntwo"))
        << "selection kept, text and break before it";
    editor.Command7->click();
    // This button selects everything. Lengths are compared instead of texts because Qt marks a
    // break inside a selection with a different character than in plain text.
    EXPECT_EQ(editor.RichTextBox1->textCursor().selectedText().size(), editor.RichTextBox1->toPlainText().size());
}

TEST_F(ReportWindowsTest, BothFormsMenusSetTheModeWord) {
    const struct {
        const char* covers;
        bool takeoff;
        const char* mode;
    } rows[] = {{"takeoff form", true, "Takeoff"}, {"landing form", false, "Landing"}};
    for (const auto& row : rows) {
        if (row.takeoff) {
            shell_.SwitchToTakeoff();
        } else {
            shell_.SwitchToLanding();
        }
        PerformanceForm& form = row.takeoff ? static_cast<PerformanceForm&>(shell_.form1T())
                                            : static_cast<PerformanceForm&>(shell_.form1L());
        EXPECT_EQ(form.mnuFilePrint->text(), QStringLiteral("&Print")) << row.covers;
        EXPECT_EQ(form.MnuFileSaveOutput->text(), QStringLiteral("Save Output / Print")) << row.covers;
        // Set to another mode before each command, so that the check proves the menu itself sets
        // the word and not something earlier.
        shell_.state().appState.MainMode = "WB";
        form.MnuFileSaveOutput->trigger();
        EXPECT_EQ(shell_.state().appState.MainMode, row.mode) << row.covers;
        shell_.state().appState.MainMode = "WB";
        form.mnuFilePrint->trigger();
        EXPECT_EQ(shell_.state().appState.MainMode, row.mode) << row.covers;
        EXPECT_FALSE(form.isEnabled()) << row.covers;
        shell_.reports().printWindow()->close();
        EXPECT_TRUE(form.isEnabled()) << row.covers;
        // Closed so that the landing row opens an editor of its own rather than finding this one.
        shell_.reports().editor()->close();
    }
}

TEST_F(ReportWindowsTest, EditorPrintsOnlyTheSelection) {
    FormFileSave& editor = OpenEditor();
    editor.RichTextBox1->setPlainText(QStringLiteral("first line\nsecond line"));
    QTextCursor cursor = editor.RichTextBox1->textCursor();
    // "first line" is 10 characters and its break one more, so the second line runs from 11 to 22.
    cursor.setPosition(11);
    cursor.setPosition(22, QTextCursor::KeepAnchor);
    editor.RichTextBox1->setTextCursor(cursor);
    ASSERT_TRUE(editor.PrintDocument());
    // With a selection only that part is printed; the earlier PDF test has none and gets the whole
    // document.
    const std::string text = PdfText(pdf_);
    EXPECT_TRUE(Contains(text, "second line")) << text;
    EXPECT_FALSE(Contains(text, "first")) << text;
}

TEST_F(ReportWindowsTest, ToolbarDeleteDoesNotAskAgainForADeletedFile) {
    FormFileSave& editor = OpenEditor();
    editor.RichTextBox1->setPlainText(QStringLiteral("x"));
    const QString path = InFolder("once.txt");
    fileNames_ = {path};
    ASSERT_TRUE(editor.SaveAs());
    // The tool button is looked up by its object name, so renaming it breaks this test.
    QAction* deleteButton = editor.Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_Delete"));
    ASSERT_NE(deleteButton, nullptr);
    deleteButton->trigger();
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "once.txt"));
    // The one message is the question itself, answered with yes.
    ASSERT_EQ(messages_.size(), 1U);

    // A file of that name again, with the deletion notice in the box: the tool button takes
    // it for the file just deleted and asks nothing; the menu still asks.
    fileNames_ = {path};
    ASSERT_TRUE(editor.SaveAs());
    editor.RichTextBox1->setPlainText(QStringLiteral("File ") + path + QStringLiteral(" Deleted"));
    deleteButton->trigger();
    EXPECT_EQ(messages_.size(), 1U);
    // The answer is now No, so the file must survive while the message count shows that the menu
    // did ask.
    answerYes_ = false;
    editor.MnuFileDelete->trigger();
    EXPECT_EQ(messages_.size(), 2U);
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "once.txt"));
}

}  // namespace
}  // namespace rv5
