/*
 * Runs an airport search window whose handlers all share one AirportLookup. A search fills the
 * lookup, and both the report and the list of runway ends are built from it; choosing an end then
 * writes five texts straight into the panel of the form that opened the window. The constructor
 * copies those five texts before any search can run, so Cancel can put them back, while Done
 * leaves the picks in place. Each way out passes through EnableMainForm.
 */
#include "airports/ui/FrmArptDB.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "airports/AirportReport.h"
#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

constexpr double kDesignWidth = 9030;    // twips
constexpr double kMinimumWidth = 9150;   // twips
constexpr double kDefaultHeight = 7000;  // twips
constexpr double kReportTop = 585;       // twips
constexpr const char* kSelectRunway = "Select Runway";
constexpr long kBgrCancelBack = 0xB5F2FFL;

QFont DesignFont(double points, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void Place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Only A to Z and 0 to 9 belong in an identifier; a to z become capitals.
QString IdentifierText(const QString& typed) {
    QString id;
    for (const QChar c : typed) {
        const QChar upper = c.toUpper();
        if ((upper >= QLatin1Char('A') && upper <= QLatin1Char('Z')) ||
            (upper >= QLatin1Char('0') && upper <= QLatin1Char('9'))) {
            id += upper;
        }
    }
    return id;
}

// Takes lookup data as Latin-1, one byte to one character. Panel texts go through UTF-8 in TextOf
// and RestoreText instead. A box already destroyed reads as null and is skipped.
void SetText(const QPointer<QLineEdit>& box, const std::string& text) {
    if (box) box->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

// The panel's own texts are kept and put back as they were, whatever their characters.
std::string TextOf(const QPointer<QLineEdit>& box) { return box ? box->text().toStdString() : std::string(); }

void RestoreText(const QPointer<QLineEdit>& box, const std::string& text) {
    if (box) box->setText(QString::fromStdString(text));
}

}  // namespace

FrmArptDB::FrmArptDB(ProgramState& state, QWidget* mainForm, PanelBoxes panel)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      mainForm_(mainForm),
      panel_(panel) {
    setObjectName(QStringLiteral("FrmArptDB"));
    setWindowTitle(QStringLiteral(" Airport Data     Airport data: OurAirports contributors, ODbL"));
    setMinimumWidth(TwipsToPixels(kMinimumWidth));

    Label1 = new QLabel(QStringLiteral("Airport ID:"), this);
    Label1->setFont(DesignFont(9.75, true));
    Place(Label1, 60, 130, 1275, 315);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(DesignFont(9.75, false));
    Place(Text1, 1260, 75, 855, 375);
    CmndFind = new QPushButton(QStringLiteral("Search"), this);
    CmndFind->setObjectName(QStringLiteral("CmndFind"));
    CmndFind->setFont(DesignFont(8.25, true));
    Place(CmndFind, 2220, 75, 975, 375);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Being editable lets Combo1 show a prompt that is not an item. NoInsert keeps typed text out
    // of the list, where an extra row would upset the indexes Combo1Click relies on.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Place(Combo1, 3300, 100, 1515, 315);
    CmndDone = new QPushButton(QStringLiteral("Done"), this);
    CmndDone->setObjectName(QStringLiteral("CmndDone"));
    Place(CmndDone, 4950, 75, 975, 375);
    CmndCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CmndCancel->setObjectName(QStringLiteral("CmndCancel"));
    CmndCancel->setStyleSheet(QStringLiteral("background-color: %1").arg(ColorFromBgr(kBgrCancelBack).name()));
    Place(CmndCancel, 6700, 100, 915, 300);
    RTBox1 = new QTextEdit(this);
    RTBox1->setObjectName(QStringLiteral("RTBox1"));
    RTBox1->setReadOnly(true);
    RTBox1->setAcceptRichText(false);
    RTBox1->setLineWrapMode(QTextEdit::NoWrap);
    RTBox1->setFont(QFont(QStringLiteral("Courier New"), 10));
    Place(RTBox1, 15, kReportTop, 9000, 6495);

    Text1->installEventFilter(this);
    CmndFind->installEventFilter(this);
    // textEdited comes from the user's edits and not from setText, so the correction below cannot
    // call this slot again.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString id = IdentifierText(typed);
        if (id != typed) Text1->setText(id);  // a paste keeps only what typing would
    });
    connect(CmndFind, &QPushButton::clicked, this, [this] { CmndFindClick(); });
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1Click(index); });
    connect(CmndDone, &QPushButton::clicked, this, [this] { CmndDoneClick(); });
    connect(CmndCancel, &QPushButton::clicked, this, [this] { CmndCancelClick(); });

    // Load.
    Combo1->setEditText(QString::fromLatin1(kSelectRunway));
    Text1->setText(IdentifierText(QString::fromStdString(state_.appState.LastAirportId)));
    resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDefaultHeight));
    if (mainForm_) move(mainForm_->x() + TwipsToPixels(500), mainForm_->y());
    RecalcHeight(0);
    // Read before any pick can overwrite the boxes. The copies live in lookup_, which each search
    // fills again, so a search must leave the Saved fields alone or Cancel would restore the wrong
    // texts.
    lookup_.SavedRow1 = TextOf(panel_.row1);
    lookup_.SavedRow2 = TextOf(panel_.row2);
    lookup_.SavedRow3 = TextOf(panel_.row3);
    lookup_.SavedRow6 = TextOf(panel_.row6);
    lookup_.SavedAirportInfo = TextOf(panel_.airportInfo);
}

FrmArptDB::~FrmArptDB() { EnableMainForm(); }

FrmArptDB* FrmArptDB::Open(ProgramState& state, QWidget* mainForm, PanelBoxes panel) {
    if (mainForm != nullptr) mainForm->setEnabled(false);
    auto* window = new FrmArptDB(state, mainForm, panel);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

// Done gets here from its own handler, from closeEvent and, once the window is deleted, from the
// destructor. The first call enables the form and clears the pointer; the later ones do nothing.
void FrmArptDB::EnableMainForm() {
    // Once only: a window deleted later must not enable a form that a newer window has
    // disabled again.
    if (mainForm_) mainForm_->setEnabled(true);
    mainForm_ = nullptr;
}

// Zero asks for the default height; any other value stretches the window to 400 twips above the
// bottom of the work area. With a work area of 15600 twips and the window's top at 1000, that is
// 14200. With the top at 9000 only 6200 would be left, so the default of 7000 wins. Without a
// screen the default is used too.
void FrmArptDB::RecalcHeight(int izbor) {
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const double workAreaTwips = screen != nullptr ? PixelsToTwips(screen->availableGeometry().height()) : 0;
    const double topTwips = PixelsToTwips(y());
    if (izbor == 0 || workAreaTwips <= 0) {
        resize(width(), TwipsToPixels(kDefaultHeight));
    } else {
        resize(width(), std::max(TwipsToPixels(kDefaultHeight), TwipsToPixels(workAreaTwips - topTwips - 400)));
    }
}

void FrmArptDB::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The report fills the window below the top row; never a negative height.
    const int reportHeight = std::max(0, height() - TwipsToPixels(kReportTop) - TwipsToPixels(400));
    RTBox1->setGeometry(RTBox1->x(), RTBox1->y(), std::max(0, width() - 2 * RTBox1->x()), reportHeight);
}

bool FrmArptDB::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == Text1) {
        // Queued, because the mouse press that brought the focus is handled after this event and
        // would drop a selection made at once.
        QMetaObject::invokeMethod(Text1, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == CmndFind) {
        if (enter) CmndFind->click();
        return enter;
    }
    if (watched != Text1) return QWidget::eventFilter(watched, event);
    if (enter) {
        CmndFind->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
    // Backspace carries a control character as its text, so without this line it would end at the
    // empty check below and be swallowed.
    if (key->key() == Qt::Key_Backspace) return false;
    // Editing keys that type nothing (arrows, Delete, Home, End) keep their use.
    if (key->text().isEmpty()) return false;
    const QString kept = IdentifierText(key->text());
    if (kept.isEmpty()) return true;
    // Typing "a" gives "A": the capital is inserted here and the original key swallowed, so it is
    // not typed as well. "A" or "7" passes through unchanged.
    if (kept != key->text()) {
        Text1->insert(kept);
        return true;
    }
    return false;
}

// markStart and markLength count characters of the text as given, carriage returns included, but
// the document holds none, so the mark moves back by the number of returns before it. In
// "AB\r\nCD" a mark at 4 of length 2 becomes 3 to 5, the "CD". Both ends shift by the same count,
// so the marked stretch itself must contain no carriage return. Length 0 means no mark.
void FrmArptDB::ShowReport(const std::string& latin1Text, std::size_t markStart, std::size_t markLength) {
    QString text = QString::fromLatin1(latin1Text.data(), static_cast<qsizetype>(latin1Text.size()));
    const int crsBeforeMark = static_cast<int>(QStringView(text).left(static_cast<qsizetype>(markStart)).count(u'\r'));
    text.remove(QLatin1Char('\r'));
    // Plain text always: the files and downloads are never read as markup.
    RTBox1->setPlainText(text);
    if (markLength == 0) return;
    QTextCursor cursor(RTBox1->document());
    cursor.setPosition(static_cast<int>(markStart) - crsBeforeMark);
    cursor.setPosition(static_cast<int>(markStart + markLength) - crsBeforeMark, QTextCursor::KeepAnchor);
    QTextCharFormat mark;
    mark.setFontWeight(QFont::Bold);
    mark.setForeground(QColor(0, 0, 255));
    cursor.mergeCharFormat(mark);
}

// The identifier goes into the program state first, so the next airport window starts with it.
// Report and list are rebuilt even when no airport is found, so nothing from an earlier search
// stays on view.
void FrmArptDB::CmndFindClick() {
    state_.appState.LastAirportId = Text1->text().toStdString();
    RTBox1->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FirstSearch(lookup_, state_.appState.ProgramFolder, state_.appState.LastAirportId);
    QApplication::restoreOverrideCursor();
    const AirportReport report = BuildAirportReport(lookup_);
    if (lookup_.AirportNotFound == 0) RecalcHeight(lookup_.RunwayCount);
    ShowReport(report.text, report.markStart, report.markLength);
    UpdateCombo1();
    Text1->setFocus();
    Text1->selectAll();
}

void FrmArptDB::UpdateCombo1() {
    Combo1->clear();
    for (const std::string& item : RunwayEndItems(lookup_)) {
        Combo1->addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
    }
    // The first item added to an empty combo box becomes current, which would look like a pick.
    // Index -1 undoes that but also empties the edit text, so the prompt must be set afterwards.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString::fromLatin1(kSelectRunway));
}

// List positions start at 0 and DoThisRunway is given a number from 1, so the first item asks for
// 1. RunwayEndItems must therefore list the ends in that order. Without a result the boxes keep
// their texts.
void FrmArptDB::Combo1Click(int index) {
    if (lookup_.RunwayCount == 0 || index < 0) return;
    const auto pick = DoThisRunway(lookup_, index + 1);
    if (!pick) return;
    SetText(panel_.row1, pick->row1);
    SetText(panel_.row2, pick->row2);
    SetText(panel_.row3, pick->row3);
    SetText(panel_.row6, pick->row6);
    SetText(panel_.airportInfo, pick->airportInfo);
}

void FrmArptDB::CmndDoneClick() {
    EnableMainForm();
    close();
}

void FrmArptDB::CmndCancelClick() {
    RestoreText(panel_.row1, lookup_.SavedRow1);
    RestoreText(panel_.row2, lookup_.SavedRow2);
    RestoreText(panel_.row3, lookup_.SavedRow3);
    RestoreText(panel_.row6, lookup_.SavedRow6);
    RestoreText(panel_.airportInfo, lookup_.SavedAirportInfo);
    EnableMainForm();
    close();
}

void FrmArptDB::closeEvent(QCloseEvent* event) {
    // Closed some other way than "Done" or "Cancel" (the system menu, the program ending):
    // the choices stay, as with "Done", and the form is usable again.
    EnableMainForm();
    event->accept();
}

}  // namespace rv5
