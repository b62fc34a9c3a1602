/*
 * Runs an editor window for reports and text files. Construction builds the box, menus, toolbar
 * and status line, then shows the report for the current mode: panel reports go straight into the
 * box, while the weight-and-balance sheet is written to its file and read back. Menu entries,
 * icons and buttons lead to the same commands. These share currentFile_, which is set once an open
 * or save has succeeded, cleared by New and Delete, and needed by Delete. Line breaks are "\n" in
 * the box and CR LF in the plain-text files it saves, so text is converted on the way in and out.
 */
#include "reports/ui/FormFileSave.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "files/RtfText.h"
#include "files/WholeFile.h"
#include "forms/WindowUnits.h"
#include "reports/PrintedReport.h"

namespace rv5 {
namespace {

const QString kFileFilter = QStringLiteral("Text Files (*.txt);;Rich Text Files (*.rtf)");

// Saving goes by this ending alone, so "Report.RTF" is rich text too. Loading ignores the name and
// looks at the content.
bool IsRichTextName(const QString& path) { return path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive); }

std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The box's text with its formatting, run by run, as the rich-text writer takes it. A line
// break inside a paragraph (U+2028 in the box) is "\n".
std::vector<RtfParagraph> ParagraphsOf(const QTextDocument& document) {
    std::vector<RtfParagraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Added before the fragments are read, so that an empty line still yields a paragraph and
        // is not lost on saving.
        RtfParagraph& paragraph = paragraphs.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            // A fragment holds just the font properties set on it; the rest are filled in from the
            // document's default font. Without this, unformatted text would be written without the
            // box's own family and size.
            const QFont font = format.font().resolve(document.defaultFont());
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            RtfRun run;
            run.text = ToUtf8(text);
            run.bold = font.bold();
            run.italic = font.italic();
            run.underline = font.underline();
            // Sizes are kept in whole half-points, rounded to the nearest: 12 points give 24,
            // while the box's 9.75 points give 19.5 and are stored as 20, that is 10 points.
            run.halfPoints = static_cast<int>(std::floor(font.pointSizeF() * 2 + 0.5));
            run.fontName = ToUtf8(font.family());
            paragraph.push_back(std::move(run));
        }
    }
    return paragraphs;
}

// The reverse of ParagraphsOf: one text block for each paragraph, one insertion for each run.
void FillDocument(QTextDocument& document, const std::vector<RtfParagraph>& paragraphs) {
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const RtfParagraph& paragraph : paragraphs) {
        // A cleared document already holds one empty block, which takes the first paragraph.
        // Inserting a block for it as well would leave an empty line at the top.
        if (!first) cursor.insertBlock();
        first = false;
        for (const RtfRun& run : paragraph) {
            // A new format for each run, so that nothing set for the run before carries over.
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            format.setFontUnderline(run.underline);
            format.setFontPointSize(run.halfPoints / 2.0);
            if (!run.fontName.empty()) format.setFontFamilies({FromUtf8(run.fontName)});
            QString text = FromUtf8(run.text);
            // A "\n" given to insertText would start a new block and split the paragraph; the line
            // separator keeps the break inside it.
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            cursor.insertText(text, format);
        }
    }
}

// A text file's characters: UTF-8 when it is valid UTF-8, else the Windows code page of
// older files.
QString DecodeText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding takes place when the result is turned into a QString, so this must come before
    // hasError is asked.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder windows("windows-1252");
    // Qt may be built without this code page. Latin-1 then stands in, which differs from it in the
    // bytes 0x80 to 0x9F.
    return windows.isValid() ? QString(windows.decode(bytes)) : QString::fromLatin1(bytes);
}

bool ReadWholeFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    // readAll gives back whatever it got, even after an error, so the file's error state has to be
    // asked. An empty file counts as read.
    return file.error() == QFileDevice::NoError;
}

}  // namespace

QString EditorStartFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The state is held by reference and must outlive the window. The sheet function may be empty;
// WBspecialPrint then uses a default sheet without stations.
FormFileSave::FormFileSave(ProgramState& state, std::function<WeightBalanceSheetInput()> sheet, ReportDialogs dialogs)
    : QMainWindow(nullptr), state_(state), sheet_(std::move(sheet)), dialogs_(std::move(dialogs)) {
    setObjectName(QStringLiteral("FormFileSave"));
    setWindowTitle(QStringLiteral("Orvane Save and Print Form"));

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAcceptRichText(true);
    QFont boxFont(QStringLiteral("Courier"));
    boxFont.setPointSizeF(9.75);
    RichTextBox1->setFont(boxFont);
    RichTextBox1->document()->setDefaultFont(boxFont);
    setCentralWidget(RichTextBox1);

    CreateMenus();
    CreateToolbar();

    QFont statusFont(QStringLiteral("MS Sans Serif"));
    statusFont.setPointSizeF(8.25);
    statusFont.setBold(true);
    statusFile_ = new QLabel(this);
    statusType_ = new QLabel(this);
    statusFile_->setFont(statusFont);
    statusType_->setFont(statusFont);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(statusFile_, 7);
    statusBar()->addWidget(statusType_, 3);
    SetStatus(QStringLiteral("File in Use: "), QStringLiteral("File Type: "));

    setMinimumSize(TwipsToPixels(8000), TwipsToPixels(5000));
    resize(TwipsToPixels(9200), TwipsToPixels(8300));
    move(TwipsToPixels(200), 0);
    // The text keeps a small margin from the box's edges, left and right alike.
    RichTextBox1->document()->setDocumentMargin(TwipsToPixels(200));

    // Comes last because it fills the box and may show a message under the window's title, so both
    // have to be in place.
    PutTextInIt();
}

void FormFileSave::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    MnuFileOpen = file->addAction(QStringLiteral("&Open"));
    MnuFileSave = file->addAction(QStringLiteral("&Save As"));
    MnuFileNew = file->addAction(QStringLiteral("&New"));
    file->addSeparator();
    MnuFileDelete = file->addAction(QStringLiteral("&Delete"));
    file->addSeparator();
    MnuFilePrint = file->addAction(QStringLiteral("&Print"));
    file->addSeparator();
    MnuFileExit = file->addAction(QStringLiteral("&Exit"));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditSelectAll = edit->addAction(QStringLiteral("Select All"));
    mnuEditCopy = edit->addAction(QStringLiteral("Copy Selected Text"));
    mnuEditPaste = edit->addAction(QStringLiteral("Paste"));

    connect(MnuFileOpen, &QAction::triggered, this, [this] { OpenFile(); });
    connect(MnuFileSave, &QAction::triggered, this, [this] { SaveAs(); });
    connect(MnuFileNew, &QAction::triggered, this, &FormFileSave::NewDocument);
    connect(MnuFileDelete, &QAction::triggered, this, [this] { DeleteFile(); });
    connect(MnuFilePrint, &QAction::triggered, this, [this] { PrintDocument(); });
    connect(MnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuEditSelectAll, &QAction::triggered, this, &FormFileSave::SelectAll);
    // Copy and Paste press the toolbar's buttons rather than call the methods, so a disabled
    // button also stops its menu entry. The buttons are looked up when the entry is chosen, which
    // is why CreateMenus can run before CreateToolbar.
    connect(mnuEditCopy, &QAction::triggered, this, [this] { CommandCopy->click(); });
    connect(mnuEditPaste, &QAction::triggered, this, [this] { CommandPaste->click(); });
}

void FormFileSave::CreateToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFixedHeight(TwipsToPixels(420));
    // Each key is the icon's text, part of its object name and the word ToolbarButtonClick
    // compares, so a key changed here must be changed there as well.
    const struct {
        const char* key;
        QStyle::StandardPixmap icon;
    } buttons[] = {{"New", QStyle::SP_FileIcon},
                   {"Open", QStyle::SP_DialogOpenButton},
                   {"Print", QStyle::SP_FileDialogDetailedView},
                   {"Delete", QStyle::SP_TrashIcon}};
    for (const auto& button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = Toolbar1->addAction(style()->standardIcon(button.icon), key);
        action->setObjectName(QStringLiteral("Toolbar1_") + key);
        // The key is captured by value, since the loop's variable is gone by the time the icon is
        // clicked.
        connect(action, &QAction::triggered, this, [this, key] { ToolbarButtonClick(key); });
    }
    Toolbar1->addSeparator();

    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    QFont exitFont(QStringLiteral("Arial"));
    exitFont.setPointSizeF(11.25);
    exitFont.setBold(true);
    const QString lightBlue = QStringLiteral("background-color: %1").arg(ColorFromBgr(0xFFF3D9).name());
    const QString lightYellow = QStringLiteral("background-color: %1").arg(ColorFromBgr(0xB5F2FF).name());
    const auto addButton = [this](const char* name, const char* caption, int widthTwips, const QFont& font,
                                  const QString& look) {
        auto* button = new QPushButton(QString::fromLatin1(caption), Toolbar1);
        button->setObjectName(QString::fromLatin1(name));
        // Font and style sheet are set before the size is fixed, because the width asked from
        // sizeHint depends on both.
        button->setFont(font);
        button->setStyleSheet(look);
        // Never narrower than its caption needs in the fonts this system has.
        button->setFixedSize(std::max(TwipsToPixels(widthTwips), button->sizeHint().width()), TwipsToPixels(350));
        Toolbar1->addWidget(button);
        return button;
    };
    Command9 = addButton("Command9", "Open", 850, bold, {});
    Command10 = addButton("Command10", "Save As", 960, bold, {});
    Command5 = addButton("Command5", "Print", 900, bold, {});
    Command7 = addButton("Command7", "Select All", 800, font(), lightBlue);
    CommandCopy = addButton("CommandCopy", "Copy", 600, font(), lightBlue);
    CommandPaste = addButton("CommandPaste", "Paste", 600, font(), lightBlue);
    Command6 = addButton("Command6", "Exit", 950, exitFont, lightYellow);

    connect(Command9, &QPushButton::clicked, this, [this] { OpenFile(); });
    connect(Command10, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(Command5, &QPushButton::clicked, this, [this] { PrintDocument(); });
    connect(Command7, &QPushButton::clicked, this, &FormFileSave::SelectAll);
    connect(CommandCopy, &QPushButton::clicked, this, &FormFileSave::CopySelection);
    connect(CommandPaste, &QPushButton::clicked, this, &FormFileSave::PasteClipboard);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

// Takes the keys given in CreateToolbar; any other key does nothing.
void FormFileSave::ToolbarButtonClick(const QString& key) {
    if (key == QLatin1String("New")) {
        NewDocument();
    } else if (key == QLatin1String("Open")) {
        OpenFile();
    } else if (key == QLatin1String("Print")) {
        PrintDocument();
    } else if (key == QLatin1String("Delete")) {
        // Not again for a file this window has just deleted.
        const QString text = RichTextBox1->toPlainText();
        if (!text.isEmpty() && !currentFile_.isEmpty() &&
            text != QStringLiteral("File ") + lastDialogName_ + QStringLiteral(" Deleted")) {
            DeleteFile();
        }
    }
}

void FormFileSave::SetStatus(const QString& file, const QString& type) {
    statusFile_->setText(file);
    statusType_->setText(type);
}

QString FormFileSave::statusFileText() const { return statusFile_->text(); }
QString FormFileSave::statusTypeText() const { return statusType_->text(); }

// The last line end is kept, unlike in LoadFile, so a text that ends in CR LF shows an empty last
// line.
void FormFileSave::ShowPlainReport(const std::string& text) {
    QString shown = FromUtf8(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    RichTextBox1->setPlainText(shown);
}

void FormFileSave::PutTextInIt() {
    QFont font = RichTextBox1->font();
    font.setFamily(QStringLiteral("Courier New"));
    RichTextBox1->setFont(font);
    // ParagraphsOf and PrintDocument take the default font from the document, not from the box, so
    // it is set here too. The size stays the one the constructor chose.
    RichTextBox1->document()->setDefaultFont(font);
    const std::string& mode = state_.appState.MainMode;
    // Handled first, because EditorReportText has no value for "WB".
    if (mode == "WB") {
        WBspecialPrint();
        return;
    }
    // A mode without a report leaves the box as it was.
    if (const std::optional<std::string> report = EditorReportText(state_, mode)) ShowPlainReport(*report);
}

void FormFileSave::WBspecialPrint() {
    // Asked for once, so the file and the text shown when the file fails come from the same form
    // contents.
    const WeightBalanceSheetInput sheet = sheet_ ? sheet_() : WeightBalanceSheetInput{};
    const QString path = QString::fromStdString(WeightBalanceSheetPath(state_.appState).string());
    // Loading is tried only after a successful write; otherwise an older sheet still in the file
    // could be shown as the present one. LoadFile does not set currentFile_, so showing the sheet
    // does not make its file the one that Delete acts on.
    if (!WriteWeightBalanceSheet(state_, sheet) || !LoadFile(path)) {
        dialogs_.showMessage(this, windowTitle(),
                             QStringLiteral("The weight and balance sheet could not be written to\n%1").arg(path));
        ShowPlainReport(WeightBalanceSheetForFile(state_, sheet));
    }
}

bool FormFileSave::LoadFile(const QString& path) {
    QByteArray bytes;
    // The bytes are read in full before the box is touched, which is how a failed read leaves the
    // old text standing.
    if (!ReadWholeFile(path, bytes)) return false;
    // The opening bytes decide: a file named ".rtf" without this mark is shown as plain text, and
    // a ".txt" file with it is read as rich text.
    if (bytes.startsWith("{\\rtf")) {
        FillDocument(*RichTextBox1->document(), ReadRtf(std::string_view(bytes.constData(), bytes.size())));
        return true;
    }
    QString text = DecodeText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The last line's own end is the file's, not an empty line of the text.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    RichTextBox1->setPlainText(text);
    return true;
}

bool FormFileSave::SaveFile(const QString& path) {
    std::string content;
    if (IsRichTextName(path)) {
        content = WriteRtf(ParagraphsOf(*RichTextBox1->document()));
    } else {
        // Plain text loses the formatting, and line breaks inside a paragraph come out as "\n"
        // just like paragraph ends, so both are saved as CR LF.
        QString text = RichTextBox1->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // One line end is added here and LoadFile cuts one off, so saving and opening again does
        // not make the text grow: "a" is stored as "a" CR LF and comes back as "a".
        content = ToUtf8(text) + "\r\n";
    }
    return WriteFileWhole(path.toStdString(), content);
}

// Stores the type's description; the caller passes it to SetStatus to show it. It is called after
// the file has been read or written, since the type can depend on the content as well as the name.
void FormFileSave::ShowFileAccessInfo(const QString& path) {
    fileTypeText_ = QMimeDatabase().mimeTypeForFile(path).comment();
}

bool FormFileSave::OpenFile() {
    const QString name = dialogs_.openFileName(this, EditorStartFolder(), kFileFilter);
    if (name.isEmpty()) return false;  // cancelled: the document stays as it is
    lastDialogName_ = name;
    if (!LoadFile(name)) {
        dialogs_.showMessage(this, windowTitle(), QStringLiteral("The file could not be opened:\n%1").arg(name));
        return false;
    }
    // Set only after a successful load, so that after a failure the box, the status line and the
    // file in use still belong together.
    currentFile_ = name;
    ShowFileAccessInfo(name);
    SetStatus(QStringLiteral("File in Use: ") + name, QStringLiteral("File Type: ") + fileTypeText_);
    return true;
}

bool FormFileSave::SaveAs() {
    const QString name = dialogs_.saveFileName(this, EditorStartFolder(), kFileFilter);
    if (name.isEmpty()) return false;
    lastDialogName_ = name;
    if (!SaveFile(name)) {
        dialogs_.showMessage(this, windowTitle(), QStringLiteral("The file could not be saved:\n%1").arg(name));
        return false;
    }
    // From here on the saved file is the one in use, and Delete acts on it. A cancelled or failed
    // save keeps the earlier one.
    currentFile_ = name;
    ShowFileAccessInfo(name);
    SetStatus(QStringLiteral("File in Use: ") + name, QStringLiteral("File Type: ") + fileTypeText_);
    return true;
}

// Forgets the file in use without touching it on disk, so Delete has nothing to act on until the
// next open or save.
void FormFileSave::NewDocument() {
    RichTextBox1->clear();
    currentFile_.clear();
    SetStatus(QStringLiteral("File in Use: "), QStringLiteral("Type: "));
}

// Needs both text in the box and a file in use. A "no" or a failed removal leaves the box, the
// status line and the file in use unchanged.
bool FormFileSave::DeleteFile() {
    if (RichTextBox1->toPlainText().isEmpty() || currentFile_.isEmpty()) return false;
    if (!dialogs_.askYesNo(this, QStringLiteral("Delete File"),
                           QStringLiteral("Are You Sure You Want to Delete this file?"))) {
        return false;
    }
    if (!QFile::remove(currentFile_)) {
        dialogs_.showMessage(this, windowTitle(),
                             QStringLiteral("The file could not be deleted:\n%1").arg(currentFile_));
        return false;
    }
    // The status text uses the file's name, so it is set before the name is cleared.
    SetStatus(QStringLiteral("File ") + currentFile_ + QStringLiteral(" Deleted"), QStringLiteral("Type: "));
    currentFile_.clear();
    RichTextBox1->clear();
    return true;
}

// Prints the selection if there is one, otherwise the whole document. Cancelling the printer
// choice returns false without a message; a failed print shows one.
bool FormFileSave::PrintDocument() {
    QPrinter printer;
    if (!dialogs_.choosePrinter(printer, this)) return false;
    const QTextCursor cursor = RichTextBox1->textCursor();
    bool printed = false;
    if (cursor.hasSelection()) {
        QTextDocument selection;
        // A new document starts with the application's font, so text without its own font would
        // otherwise print differently from the box.
        selection.setDefaultFont(RichTextBox1->document()->defaultFont());
        QTextCursor(&selection).insertFragment(cursor.selection());
        printed = PrintRichText(printer, selection);
    } else {
        printed = PrintRichText(printer, *RichTextBox1->document());
    }
    if (!printed) dialogs_.showMessage(this, windowTitle(), PrintingErrorText());
    return printed;
}

void FormFileSave::SelectAll() { RichTextBox1->selectAll(); }

// Copies without formatting. With nothing selected the clipboard ends up empty, because its
// earlier content is cleared first.
void FormFileSave::CopySelection() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(RichTextBox1->textCursor().selection().toPlainText());
    // Clicking the button may take the focus from the box; this gives it back so that typing can
    // go on.
    RichTextBox1->setFocus();
}

// The clipboard's text and a line break go in before the selection, which stays.
void FormFileSave::PasteClipboard() {
    RichTextBox1->setFocus();
    QTextCursor cursor = RichTextBox1->textCursor();
    // Moving this copy of the cursor drops its selection, so insertText adds text instead of
    // replacing what was selected.
    cursor.setPosition(cursor.selectionStart());
    cursor.insertText(QApplication::clipboard()->text() + QLatin1Char('\n'));
    // Puts the box's cursor right after the inserted line break, with nothing selected any more.
    RichTextBox1->setTextCursor(cursor);
}

}  // namespace rv5
