/*
 * Runs the weight and balance window: it builds the widgets once, lays them out in twips for one
 * of two sizes, and passes the box texts to RunWeightBalance and back. The station file keeps the
 * entries, and applying a size reads it back into the boxes, so entries must be saved before a
 * size change. The station counts in extra_ decide which of the prebuilt rows show, are coloured
 * and are summed. FormLoad has to follow construction to fill the boxes. The host, which may be
 * null, opens the other windows and ends the program.
 */
#include "forms/Form1WB.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Numbers.h"
#include "forms/CgEnvelopeView.h"
#include "forms/FontFamilies.h"
#include "forms/FormHost.h"
#include "forms/FormWBconfig.h"
#include "forms/WbBoxKeys.h"
#include "forms/WindowUnits.h"
#include "wb/CgEnvelope.h"
#include "wb/StationFiles.h"

namespace rv5 {

namespace {

constexpr double kScrollBarWidth = 255;
constexpr double kClearWidth = 795;
constexpr long kDayBack = 0xDBEDF4;
constexpr long kNightBack = 0x323232;
constexpr long kNightEnvelopeBack = 0x808080;
// These longs are blue-green-red: 0x0000FF is pure red, and 0x80FFFF has full red and green with
// half blue, a light yellow.
constexpr long kDayWeightLine = 0x0000FF;
constexpr long kNightWeightLine = 0x80FFFF;
// Going through int makes the constant negative, -2147483639, whether long has 32 or 64 bits; a
// direct cast to a 64-bit long would give 2147483657 instead.
constexpr long kStationRowBack = static_cast<long>(static_cast<int>(0x80000009U));  // caption text

void Place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlaceAt(QWidget* widget, double left, double top) { widget->move(TwipsToPixels(left), TwipsToPixels(top)); }

// Reads the width back after its rounding to whole pixels, so it may differ a little from the
// twips handed to Place.
double WidthOf(const QWidget* widget) { return PixelsToTwips(widget->width()); }

// Sets both pairs of roles, so that one call serves labels and frames, which paint with Window and
// WindowText, as well as line edits, which paint with Base and Text. Nothing is stored on the
// widget, so BackColor and ForeColor of ControlColours do not learn of these colours.
void Colour(QWidget* widget, long back, long fore) {
    QPalette palette = widget->palette();
    const QColor backColour = ColorFromBgr(back);
    const QColor foreColour = ColorFromBgr(fore);
    palette.setColor(QPalette::Window, backColour);
    palette.setColor(QPalette::Base, backColour);
    palette.setColor(QPalette::WindowText, foreColour);
    palette.setColor(QPalette::Text, foreColour);
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

// Leaves the ground alone, which lets a run recolour a weight without disturbing the day or night
// background.
void ForeColour(QWidget* widget, long fore) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(fore));
    palette.setColor(QPalette::Text, ColorFromBgr(fore));
    widget->setPalette(palette);
}

void SetFont(QWidget* widget, const char* family, int pointSize, bool bold) {
    widget->setFont(FormFont(family, pointSize, bold));
}

// Typed characters each box keeps: digits, ":" and ";" everywhere, Backspace, and "-" or "."
// where the box takes a sign or a fraction.
bool KeepsWeightCharacter(char16_t c, bool minus, bool point, bool controls) {
    // Works by ruling codes out. Backspace (8) lies between the two control ranges and passes
    // everywhere; codes 0 to 7, such as 3 for Ctrl+C, pass only with `controls`; 9 to 42 are
    // refused. Once the signs from '+' to '/' are dealt with, 48 to 59 remain: the digits, ":" and
    // ";".
    if (c > 59) return false;
    if (c >= 9 && c <= 42) return false;
    if (c < 8 && !controls) return false;
    if (c == '+' || c == ',') return false;
    if (c == '-' && !minus) return false;
    if (c == '/') return false;
    if (c == '.' && !point) return false;
    return true;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace

// One size of the form: fonts, the form's size and the station rows' measures (twips).
struct WbSizePreset {
    // Chooses between the paired offsets in LayOut, and in ApplyPreset keeps the frame from
    // shrinking below its laid out height.
    bool medium;
    const char* fontName;
    int fontSize;
    bool bold;
    // The minimum pair goes to the shared display scheme; the form pair is the size applied and
    // the base of the layout.
    double minWidth, minHeight, formWidth, formHeight;
    // A row takes 50 + captionWidth + 10 + boxWidth and must fit in loadFrameWidth: 2860 of 2900
    // for small, 3760 of 3830 for medium. The load frames start at 50, so envelopeLeft must lie
    // beyond their right edge: 3000 against 2950, and 4000 against 3880.
    double rowHeight, captionWidth, boxWidth, loadFrameWidth, envelopeLeft;
};

namespace {

// The medium form is 9000 high although its minimum height is 8000.
constexpr WbSizePreset kSmallPreset{false, "MS Sans Serif", 8, false, 8600, 7900, 8600, 7900, 285, 1900, 900, 2900,
                                    3000};
constexpr WbSizePreset kMediumPreset{true, "Verdana", 10, true, 10200, 8000, 10200, 9000, 325, 2500, 1200, 3830, 4000};

}  // namespace

// CreateControls comes first because ConnectKeys and LayOut use its widgets. LayOut precedes
// resize so that the frame measures resizeEvent reads have values. The entries, the title and the
// size of the current scheme wait for FormLoad.
Form1WB::Form1WB(ProgramState& state, WeightBalanceLoadingExtra& extra, FormHost* host)
    : state_(state), extra_(extra), host_(host) {
    setObjectName(QStringLiteral("Form1WB"));
    CreateControls();
    CreateMenus();
    ConnectKeys();
    LayOut(kSmallPreset);
    resize(TwipsToPixels(kSmallPreset.formWidth), TwipsToPixels(kSmallPreset.formHeight));
}

// Defined here, where FormWBconfig is a complete type, since destroying the form also destroys the
// configuration form held by config_.
Form1WB::~Form1WB() = default;

// Creates the widgets once, each with a Qt parent that deletes it. Most get no position here,
// because LayOut places them for the size in use. The scroll bar is a child of client_, beside
// Frame1 and not inside it, so it stays put while Frame1 is moved to scroll.
void Form1WB::CreateControls() {
    client_ = new QWidget(this);
    setCentralWidget(client_);
    Frame1 = new QFrame(client_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    VScroll1 = new QScrollBar(Qt::Vertical, client_);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1WB::VScroll1Change);

    auto group = [this](const char* name, const char* caption) {
        auto* box = new QGroupBox(QString::fromLatin1(caption), Frame1);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    auto label = [](QWidget* parent, const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(name);
        return l;
    };
    auto box = [](QWidget* parent, const QString& name) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(name);
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return b;
    };

    CommandClear1 = new QPushButton(QStringLiteral("Clear"), Frame1);
    CommandClear1->setObjectName(QStringLiteral("CommandClear1"));
    Place(CommandClear1, 1100, 100, kClearWidth, 315);
    CommandGo1 = new QPushButton(QStringLiteral("Go"), Frame1);
    CommandGo1->setObjectName(QStringLiteral("CommandGo1"));
    Place(CommandGo1, 1100 + kClearWidth + 250, 100, kClearWidth, 315);
    Command1 = new QPushButton(QStringLiteral("<<"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Place(Command1, 250, 100, 375, 315);
    Command2 = new QPushButton(QStringLiteral(">>"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Place(Command2, 650, 100, 375, 315);
    connect(CommandGo1, &QPushButton::clicked, this, &Form1WB::CommandGo1Click);
    connect(CommandClear1, &QPushButton::clicked, this, &Form1WB::CommandClear1Click);

    FrameBOW = group("FrameBOW", "B.O.W. Info.");
    LabelBOW = label(FrameBOW, QStringLiteral("LabelBOW"), QStringLiteral("B.O.W.    (lb)"));
    LabelBOWarm = label(FrameBOW, QStringLiteral("LabelBOWarm"), QStringLiteral("B.O.W. Arm (in)"));
    TextBOW = box(FrameBOW, QStringLiteral("TextBOW"));
    TextBOWarm = box(FrameBOW, QStringLiteral("TextBOWarm"));

    FrameLoad1 = group("FrameLoad1", "Seat Loading");
    // Rows are made up to the maximum at once and LayOut shows those in use, so a changed station
    // count needs no new widgets, tab order or key handling.
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        LabelSeat1[i] = label(FrameLoad1, QStringLiteral("LabelSeat1_%1").arg(i), QString());
        LabelSeat1[i]->setFrameShape(QFrame::Box);
        TextSeat1[i] = box(FrameLoad1, QStringLiteral("TextSeat1_%1").arg(i));
    }
    FrameBags1 = group("FrameBags1", "Baggage Loading");
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        LabelBagg1[i] = label(FrameBags1, QStringLiteral("LabelBagg1_%1").arg(i), QString());
        LabelBagg1[i]->setFrameShape(QFrame::Box);
        TextBagg1[i] = box(FrameBags1, QStringLiteral("TextBagg1_%1").arg(i));
    }

    FrameCGenv1 = group("FrameCGenv1", "CG - Envelope");
    envelope_ = new CgEnvelopeView(FrameCGenv1);
    LabelWarning = label(FrameCGenv1, QStringLiteral("LabelWarning"), QStringLiteral("Warning!"));
    ForeColour(LabelWarning, kColorRed);
    LabelWarning->hide();

    FrameWeights1 = group("FrameWeights1", "Weight:");
    Label1 = label(FrameWeights1, QStringLiteral("Label1"), QString());
    Label2 = label(FrameWeights1, QStringLiteral("Label2"), QString());
    Label3 = label(FrameWeights1, QStringLiteral("Label3"), QString());
    TextTOW = box(FrameWeights1, QStringLiteral("TextTOW"));
    TextLndW = box(FrameWeights1, QStringLiteral("TextLndW"));
    TextZFW = box(FrameWeights1, QStringLiteral("TextZFW"));
    // These show results and are not entries, which is why BoxesToInput leaves them out.
    for (QLineEdit* locked : {TextTOW, TextLndW, TextZFW}) locked->setReadOnly(true);

    FrameFuel1 = group("FrameFuel1", "Fuel:");
    LabelFuel1 = label(FrameFuel1, QStringLiteral("LabelFuel1"), QStringLiteral("Fuel  (lb)"));
    LabelFuel2 = label(FrameFuel1, QStringLiteral("LabelFuel2"), QString());
    LabelFuel3 = label(FrameFuel1, QStringLiteral("LabelFuel3"), QString());
    TextFuel1 = box(FrameFuel1, QStringLiteral("TextFuel1"));
    TextFuel2 = box(FrameFuel1, QStringLiteral("TextFuel2"));
    TextFuel3 = box(FrameFuel1, QStringLiteral("TextFuel3"));

    // Tab order as the rows run: B.O.W., its arm, seats, baggage, fuel, Go.
    QWidget* previous = TextBOW;
    // `previous` is captured by reference, so each call links onto the widget added last. Rows not
    // in use stay in the chain; Qt passes over hidden widgets when Tab is pressed.
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(TextBOWarm);
    for (QLineEdit* seat : TextSeat1) chain(seat);
    for (QLineEdit* bag : TextBagg1) chain(bag);
    chain(TextFuel1);
    chain(TextFuel2);
    chain(TextFuel3);
    chain(CommandGo1);
}

void Form1WB::CreateMenus() {
    MnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    MnuFile->setObjectName(QStringLiteral("MnuFile"));
    mnuFileOpen = MnuFile->addAction(QStringLiteral("&Open"));
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    mnuFileOpen->setVisible(false);
    mnuFileSave = MnuFile->addAction(QStringLiteral("&Save"));
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFileSave->setVisible(false);
    MnuFileSaveOutput = MnuFile->addAction(QStringLiteral("Save Output / Print"));
    MnuFileSaveOutput->setObjectName(QStringLiteral("MnuFileSaveOutput"));
    MnuFile->addSeparator();
    MnuFilePrint = MnuFile->addAction(QStringLiteral("Print"));
    MnuFilePrint->setObjectName(QStringLiteral("MnuFilePrint"));
    MnuFile->addSeparator();
    mnuFileExit = MnuFile->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    // Added to the bar as plain actions, this entry and the next three act on the click itself
    // instead of opening a menu.
    mnuTakeoff = menuBar()->addAction(QStringLiteral("&Takeoff"));
    mnuTakeoff->setObjectName(QStringLiteral("mnuTakeoff"));
    mnuLanding = menuBar()->addAction(QStringLiteral("&Landing"));
    mnuLanding->setObjectName(QStringLiteral("mnuLanding"));
    // The doubled ampersand shows as one, and the single one marks the shortcut letter C: the bar
    // reads "W&B Configuration".
    mnuWBconfig = menuBar()->addAction(QStringLiteral("W&&B &Configuration"));
    mnuWBconfig->setObjectName(QStringLiteral("mnuWBconfig"));
    MnuTotalWeight = menuBar()->addAction(QStringLiteral("Total Weight"));
    MnuTotalWeight->setObjectName(QStringLiteral("MnuTotalWeight"));

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptionsFormSmall = mnuOptions->addAction(QStringLiteral("Form Size - SMALL"));
    mnuOptionsFormSmall->setObjectName(QStringLiteral("mnuOptionsFormSmall"));
    mnuOptionsFormSizeLarge = mnuOptions->addAction(QStringLiteral("Form Size - LARGER"));
    mnuOptionsFormSizeLarge->setObjectName(QStringLiteral("mnuOptionsFormSizeLarge"));
    mnuOptions->addSeparator();
    mnuOptionsNiteView = mnuOptions->addAction(QStringLiteral("NightView"));
    mnuOptionsNiteView->setObjectName(QStringLiteral("mnuOptionsNiteView"));
    mnuOptionsNiteView->setVisible(false);
    mnuOptionsDayView = mnuOptions->addAction(QStringLiteral("DayView"));
    mnuOptionsDayView->setObjectName(QStringLiteral("mnuOptionsDayView"));
    mnuOptionsDayView->setVisible(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpUsingWB = help->addAction(QStringLiteral("Main Help"));
    mnuHelpUsingWB->setObjectName(QStringLiteral("mnuHelpUsingWB"));
    mnuHelpLicense = help->addAction(QStringLiteral("View License"));
    mnuHelpLicense->setObjectName(QStringLiteral("mnuHelpLicense"));
    mnuHelpAbout = help->addAction(QStringLiteral("&About This Software"));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));

    connect(MnuFileSaveOutput, &QAction::triggered, this, [this] {
        // Set before the host is called, so that the mode already reads "WB" when the host acts.
        state_.appState.MainMode = "WB";
        if (host_ != nullptr) host_->ShowSaveOutput();
    });
    // The print window gives the form back when it closes.
    connect(MnuFilePrint, &QAction::triggered, this, [this] {
        state_.appState.MainMode = "WB";
        // The form is disabled only when ShowPrintWindow returns true; with false, or without a
        // host, it stays usable.
        if (host_ != nullptr && host_->ShowPrintWindow(*this)) setEnabled(false);
    });
    connect(mnuFileExit, &QAction::triggered, this, &Form1WB::ExitClick);
    connect(mnuTakeoff, &QAction::triggered, this, [this] { LeaveFor(true); });
    connect(mnuLanding, &QAction::triggered, this, [this] { LeaveFor(false); });
    connect(mnuWBconfig, &QAction::triggered, this, &Form1WB::WBConfigurationClick);
    connect(MnuTotalWeight, &QAction::triggered, this, &Form1WB::TotalWeightClick);
    connect(mnuOptionsFormSmall, &QAction::triggered, this, &Form1WB::FormSizeSmallClick);
    connect(mnuOptionsFormSizeLarge, &QAction::triggered, this, &Form1WB::FormSizeLargerClick);
    connect(mnuOptionsNiteView, &QAction::triggered, this, &Form1WB::DoInvertWBcolors);
    connect(mnuOptionsDayView, &QAction::triggered, this, &Form1WB::UndoBlackWBcolors);
    connect(mnuHelpUsingWB, &QAction::triggered, this, [this] {
        if (host_ != nullptr) host_->ShowHelp();
    });
    connect(mnuHelpLicense, &QAction::triggered, this, [this] {
        if (host_ != nullptr) host_->ShowLicence();
    });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] {
        if (host_ != nullptr) host_->ShowAbout();
    });
}

// Gives each entry box three moves and a character filter. The second move goes back and the other
// two go forward; an empty function stands where a box has no such move. The moves ask for the
// station counts when they run, not when they are set up, so they follow later changes of the
// counts.
void Form1WB::ConnectKeys() {
    keys_ = new WbBoxKeys(this);
    auto focus = [](QWidget* target) { return [target] { WbBoxKeys::FocusIfAble(target); }; };
    // A move to a row beyond the count in use goes to the next group instead.
    auto seatOrBaggage = [this](int seat) {
        return [this, seat] {
            // This check also guards the index. The last seat row asks for kMaxSeatStations + 1,
            // which SeatsInUse can never reach. With 4 seats in use, the move on from seat 4 asks
            // for seat 5 and goes to baggage row 1; with no baggage rows either, the focus stays.
            if (seat <= SeatsInUse()) {
                WbBoxKeys::FocusIfAble(TextSeat1[seat]);
            } else if (BaggageInUse() >= 1) {
                WbBoxKeys::FocusIfAble(TextBagg1[1]);
            }
        };
    };
    auto baggageOrFuel = [this](int bag) {
        return [this, bag] {
            // Works like the seat move, but past the last row in use there is always the fuel box
            // to go to.
            if (bag <= BaggageInUse()) {
                WbBoxKeys::FocusIfAble(TextBagg1[bag]);
            } else {
                WbBoxKeys::FocusIfAble(TextFuel1);
            }
        };
    };
    auto lastSeat = [this] {
        // Goes to the last row showing, not the last one built; with no seats in use nothing
        // happens.
        if (SeatsInUse() >= 1) WbBoxKeys::FocusIfAble(TextSeat1[SeatsInUse()]);
    };
    auto lastBaggage = [this] {
        if (BaggageInUse() >= 1) WbBoxKeys::FocusIfAble(TextBagg1[BaggageInUse()]);
    };
    auto keeps = [](bool minus, bool point, bool controls) {
        return [minus, point, controls](char16_t c) { return KeepsWeightCharacter(c, minus, point, controls); };
    };

    keys_->Add(TextBOW, {focus(TextBOWarm), nullptr, nullptr, keeps(true, false, false)});
    keys_->Add(TextBOWarm, {focus(TextSeat1[1]), nullptr, nullptr, keeps(true, true, true)});
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        std::function<void()> up = i > 1 ? focus(TextSeat1[i - 1]) : std::function<void()>();
        // Only row 6 of the seats, and likewise row 6 of the baggage below, lets a minus sign
        // through.
        keys_->Add(TextSeat1[i], {seatOrBaggage(i + 1), up, seatOrBaggage(i + 1), keeps(i == 6, false, false)});
    }
    for (int j = 1; j <= kMaxBaggageStations; ++j) {
        std::function<void()> up = j > 1 ? focus(TextBagg1[j - 1]) : std::function<void()>(lastSeat);
        keys_->Add(TextBagg1[j], {baggageOrFuel(j + 1), up, baggageOrFuel(j + 1), keeps(j == 6, false, false)});
    }
    keys_->Add(TextFuel1, {focus(TextFuel2), lastBaggage, focus(TextFuel2), keeps(false, false, false)});
    keys_->Add(TextFuel2, {focus(TextFuel3), focus(TextFuel1), nullptr, keeps(false, false, false)});
    keys_->Add(TextFuel3, {focus(CommandGo1), nullptr, nullptr, keeps(false, false, false)});
}

// Both counts are held to the rows that exist, so loops and indexes built on them stay within the
// arrays: a negative count gives 0 and one too large gives the maximum. The stored counts
// themselves are not changed.
int Form1WB::SeatsInUse() const { return std::clamp(extra_.SeatStations, 0, kMaxSeatStations); }
int Form1WB::BaggageInUse() const { return std::clamp(extra_.BaggageStations, 0, kMaxBaggageStations); }

std::filesystem::path Form1WB::ProgramFolder() const { return std::filesystem::path(state_.appState.ProgramFolder); }

// The reset comes first because the B.O.W. boxes are filled from the state it leaves. WBfresh must
// be true before ApplyPresetOfScheme, whose drawing reads and clears it. That last call also reads
// the station file, so the values set here may be replaced by the filed ones.
void Form1WB::FormLoad() {
    PlaceAt(LabelWarning, 100, 200);
    LabelWarning->hide();
    WBfresh = true;
    ResetWeightBalanceOnLoad(state_, extra_);
    TextBOW->setText(QString::fromStdString(FormatGeneral(state_.wbLoading.BasicOperatingWeight)));
    TextBOWarm->setText(QString::fromStdString(FormatGeneral(state_.wbLoading.BasicOperatingArm)));
    for (QLineEdit* fuel : {TextFuel1, TextFuel2, TextFuel3}) fuel->setText(QStringLiteral("0"));
    for (QLineEdit* weight : {TextTOW, TextLndW, TextZFW}) weight->clear();
    setWindowTitle(QStringLiteral("Weight & Balance") + QString::fromStdString(state_.appState.PanelTitleSuffix[1]));
    move(TwipsToPixels(state_.appState.MainFormLeft), TwipsToPixels(state_.appState.MainFormTop));
    ApplyPresetOfScheme();
}

// Brings an already loaded form up to date without resetting the loading. The preset still reads
// the station file back into the boxes. On a maximised form just the title changes, since
// ApplyPreset returns at once.
void Form1WB::SameAsFormLoad() {
    setWindowTitle(QStringLiteral("Weight & Balance") + QString::fromStdString(state_.appState.PanelTitleSuffix[1]));
    if (!isMaximized()) move(TwipsToPixels(state_.appState.MainFormLeft), TwipsToPixels(state_.appState.MainFormTop));
    ApplyPresetOfScheme();
}

// The eight font schemes share two sizes here, so schemes 2 and 3 look the same on this form. Any
// other code leaves size, rows and boxes as they are, and the station file is then not read.
void Form1WB::ApplyPresetOfScheme() {
    switch (state_.displayScheme.FontScheme) {
        case 0:
        case 1:
        case 10:
        case 11:
            MakeWBFormsSmall();
            break;
        case 2:
        case 3:
        case 12:
        case 13:
            MakeWBFormsMedium();
            break;
        default:
            break;
    }
}

void Form1WB::MakeWBFormsSmall() { ApplyPreset(kSmallPreset); }
void Form1WB::MakeWBFormsMedium() { ApplyPreset(kMediumPreset); }

void Form1WB::ApplyPreset(const WbSizePreset& p) {
    if (isMaximized()) return;
    // Written before resize, because resizeEvent reads the minimum width: an old medium value of
    // 10200 could push the small form out again.
    state_.displayScheme.MinFormWidth = p.minWidth;
    state_.displayScheme.MinFormHeight = p.minHeight;
    resize(TwipsToPixels(p.formWidth), TwipsToPixels(p.formHeight));
    LayOut(p);
    DrawEnvelop1();
    DrawWeightLines1();
    const int seatsLaidOut = SeatsInUse();
    const int baggageLaidOut = BaggageInUse();
    // Replaces text typed since the last save with the station file's values, which is why the two
    // size commands save first.
    LoadCurrentSettings();
    // The station file may bring other counts than the ones the rows were laid out for: lay
    // them out again, so that exactly the rows in use show and take part.
    if (SeatsInUse() != seatsLaidOut || BaggageInUse() != baggageLaidOut) LayOut(p);
    // Has to follow LayOut, which gives the station captions their fixed colours again.
    ColourForm(state_.displayScheme.NightView == -1);

    // The frame is as tall as its rows; the medium size never shrinks it below the form.
    const double rowsBottom = baggageFrameBottomTwips_ + 300;
    double frameHeight = p.medium ? std::max(rowsBottom, frame1HeightTwips_) : rowsBottom;
    // In the small size the fuel frame starts at 5650 and is 1350 high, ending at 7000; a frame of
    // 7100 holds it even when few station rows are in use.
    if (frameHeight < 7100) frameHeight = 7100;
    frame1HeightTwips_ = frameHeight;
    Place(Frame1, 0, 0, frame1WidthTwips_, frame1HeightTwips_);
    // The bar appears once the frame comes within 400 twips of the form's height: above 7500 for
    // the small form and above 8600 for the medium one.
    if (frame1HeightTwips_ - p.formHeight + 400 > 0) {
        VScroll1->show();
        VScroll1->setSingleStep(100);
        VScroll1->setPageStep(1000);
        VScroll1->setMinimum(0);
        // The absolute value keeps the maximum positive while the frame is still shorter than the
        // form: 7600 in a form of 7900 gives 300, not -300.
        VScroll1->setMaximum(static_cast<int>(RoundHalfEven(std::fabs(frame1HeightTwips_ - p.formHeight))));
    } else {
        VScroll1->hide();
    }
}

// Places everything from the preset's numbers and the current station counts, and leaves three
// measures in twips for other methods: the frame's width and height and the bottom of the baggage
// frame. It works from the preset's form size, not from the window's actual size, and it does not
// read or change the entries.
void Form1WB::LayOut(const WbSizePreset& p) {
    const double formWidth = p.formWidth;
    const double formHeight = p.formHeight;
    frame1HeightTwips_ = formHeight - 800;
    // Leaves room at the right for the scroll bar: 8600 - 255 - 200 = 8145 for small, 10200 - 455
    // = 9745 for medium.
    frame1WidthTwips_ = formWidth - kScrollBarWidth - 200;
    Place(Frame1, 0, 0, frame1WidthTwips_, frame1HeightTwips_);

    const double envelopeHeight = p.medium ? 0.7 * frame1HeightTwips_ : 5500;
    // Ends 10 twips short of the frame's right edge: small is 8145 - 3000 - 10 = 5135 wide.
    const double envelopeWidth = frame1WidthTwips_ - p.envelopeLeft - 10;
    Place(FrameCGenv1, p.envelopeLeft, 90, envelopeWidth, envelopeHeight);
    envelope_->setGeometry(0, 0, TwipsToPixels(envelopeWidth), TwipsToPixels(envelopeHeight));
    // The drawing fills the whole group box, so it must lie beneath its sibling LabelWarning,
    // which is raised further down.
    envelope_->lower();

    Place(VScroll1, frame1WidthTwips_ + 20, 0, kScrollBarWidth, formHeight - 800);
    // An empty range brings the slider back to 0, in step with the frame just placed at the top.
    VScroll1->setRange(0, 0);

    const int seats = SeatsInUse();
    const int bags = BaggageInUse();
    auto placeRows = [&p](auto& labels, auto& boxes, int inUse) {
        // Counting starts at 1 to match the station numbers, so the first caption met belongs to
        // boxes[1]. Rows beyond the count are placed too but hidden, ready for a larger count.
        int i = 0;
        for (QLabel* caption : labels) {
            ++i;
            // Row 3 of the small size starts at 200 + 2 * 295 = 790.
            const double top = 200 + (i - 1) * (p.rowHeight + 10);
            Place(caption, 50, top, p.captionWidth, p.rowHeight);
            Place(boxes[i], 50 + p.captionWidth + 10, top, p.boxWidth, p.rowHeight);
            Colour(caption, kStationRowBack, kColorBlack);
            caption->setVisible(i <= inUse);
            boxes[i]->setVisible(i <= inUse);
        }
    };
    placeRows(LabelSeat1, TextSeat1, seats);
    placeRows(LabelBagg1, TextBagg1, bags);
    // Rows are spaced by rowHeight + 10 but counted here with + 8, so the room left under the last
    // one shrinks by 2 twips a row, from 110: six seats leave 98. The baggage frame counts with +
    // 5 and loses 5 a row, so six areas leave 80.
    const double loadHeight = seats * (p.rowHeight + 8) + 300;
    Place(FrameLoad1, 50, 1425, p.loadFrameWidth, loadHeight);
    // More than 15 rows in total give up 200 twips of the gap to save height.
    const double gap = seats + bags > 15 ? 70 : 270;
    const double baggageTop = 1425 + loadHeight + gap;
    const double baggageHeight = bags * (p.rowHeight + 5) + 300;
    Place(FrameBags1, 50, baggageTop, p.loadFrameWidth, baggageHeight);
    // Kept in twips: read back from the widgets it would carry their snapping to pixels.
    baggageFrameBottomTwips_ = baggageTop + baggageHeight;

    const bool m = p.medium;
    Place(FrameBOW, 250, 500, m ? 3200 : 2600, 855);
    Place(LabelBOW, 150, 240, 1400, m ? 250 : 200);
    Place(LabelBOWarm, 150, 525, m ? 2200 : 1400, m ? 250 : 200);
    Place(TextBOW, m ? 2000 : 1500, m ? 200 : 240, 1000, 285);
    Place(TextBOWarm, m ? 2000 : 1500, 530, 1000, 285);
    PlaceAt(CommandClear1, 1100, 100);
    // Uses the button's real width after pixel rounding, so the space between the two buttons
    // stays at 250.
    PlaceAt(CommandGo1, 1100 + WidthOf(CommandClear1) + 250, 100);

    const double weightsWidth = m ? 3150 : 2620;
    // Weights and fuel are set from the right edge inwards. For small, the weights start at 8145 -
    // 2620 - 100 = 5425 and the fuel at 5425 - 2350 - 50 = 3025, just clear of the load frames,
    // which end at 2950.
    const double weightsLeft = frame1WidthTwips_ - weightsWidth - 100;
    const double weightsTop = envelopeHeight + 150;
    Place(FrameWeights1, weightsLeft, weightsTop, weightsWidth, m ? 1250 : 1170);
    const double labelTops[] = {290, 560, 860};
    const double boxTops[] = {190, m ? 520.0 : 490.0, m ? 840.0 : 800.0};
    QLabel* weightLabels[] = {Label1, Label2, Label3};
    QLineEdit* weightBoxes[] = {TextTOW, TextLndW, TextZFW};
    for (int k = 0; k < 3; ++k) {
        Place(weightLabels[k], 50, labelTops[k], m ? 2400 : 1815, m ? 295 : 195);
        Place(weightBoxes[k], m ? 2100 : 1650, boxTops[k], m ? 1000 : 900, m ? 325 : 285);
    }
    const double fuelWidth = m ? 2480 : 2350;
    Place(FrameFuel1, weightsLeft - fuelWidth - 50, weightsTop, fuelWidth, m ? 1250 : 1350);
    QLabel* fuelLabels[] = {LabelFuel1, LabelFuel2, LabelFuel3};
    QLineEdit* fuelBoxes[] = {TextFuel1, TextFuel2, TextFuel3};
    const double fuelLabelTops[] = {240, 550, 860};
    const double fuelBoxTops[] = {240, 525, 810};
    for (int k = 0; k < 3; ++k) {
        Place(fuelLabels[k], 50, fuelLabelTops[k], m ? 1815 : 1370, 295);
        Place(fuelBoxes[k], m ? 1450 : 1400, fuelBoxTops[k], m ? 950 : 900, 285);
    }
    // Only the size is set here; FormLoad gives the label its position.
    LabelWarning->resize(TwipsToPixels(m ? 3300 : 3000), TwipsToPixels(m ? 400 : 330));
    LabelWarning->raise();

    Label1->setText(m ? QStringLiteral("Takeoff Wgt.    (lb)") : QStringLiteral("Takeoff Wgt.      (lb)"));
    Label2->setText(m ? QStringLiteral("Landing Wgt.   (lb)") : QStringLiteral("Landing Wgt.     (lb)"));
    Label3->setText(m ? QStringLiteral("Zero Fuel Wgt.(lb)") : QStringLiteral("Zero Fuel Wgt.   (lb)"));
    LabelFuel2->setText(QStringLiteral("Taxi Fuel  (lb)"));
    LabelFuel3->setText(m ? QStringLiteral("Fuel Burned(lb)") : QStringLiteral("Fuel Burned (lb)"));

    std::vector<QWidget*> rowFonts{LabelBOW, LabelBOWarm, TextBOW, TextBOWarm, Label1,    Label2,   Label3,
                                   TextTOW,  TextLndW,    TextZFW, TextFuel1,  TextFuel2, TextFuel3};
    // Rows not in use get the font as well, so they are right if a later count shows them.
    for (int i = 1; i <= kMaxSeatStations; ++i) rowFonts.insert(rowFonts.end(), {LabelSeat1[i], TextSeat1[i]});
    for (int i = 1; i <= kMaxBaggageStations; ++i) rowFonts.insert(rowFonts.end(), {LabelBagg1[i], TextBagg1[i]});
    for (QWidget* widget : rowFonts) SetFont(widget, p.fontName, p.fontSize, p.bold);
    SetFont(LabelFuel1, p.fontName, p.fontSize, true);
    // The medium size sets these two captions 2 points smaller, 8 instead of 10, and keeps them
    // regular although that preset is bold.
    SetFont(LabelFuel2, p.fontName, m ? p.fontSize - 2 : p.fontSize, false);
    SetFont(LabelFuel3, p.fontName, m ? p.fontSize - 2 : p.fontSize, false);
    SetFont(LabelWarning, p.fontName, p.fontSize + 4, true);
}

// Starts from the drawing on show and replaces its scale and edges alone, so the other parts of it
// survive. DrawWeightLines1, by contrast, replaces the drawing as a whole.
void Form1WB::DrawEnvelop1() {
    const double width = PixelsToTwips(FrameCGenv1->width());
    const double height = PixelsToTwips(FrameCGenv1->height());
    EnvelopeDrawing drawing = envelope_->drawing();
    drawing.scale = MakeEnvelopeScale(width, height, state_.weightLimits.MaxRampWeight);
    drawing.edges = EnvelopeEdges(drawing.scale, state_.weightLimits.MaxRampWeight);
    envelope_->SetDrawing(drawing);
}

// Draws from the results held in state_, so a run must have stored its results there before this
// is called.
void Form1WB::DrawWeightLines1() {
    const double width = PixelsToTwips(FrameCGenv1->width());
    const double height = PixelsToTwips(FrameCGenv1->height());
    EnvelopeDrawing drawing =
        DrawCgEnvelope(width, height, state_.weightLimits, state_.wbResults, state_.displayScheme, WBfresh);
    envelope_->SetDrawing(drawing);
    const bool night = state_.displayScheme.NightView == -1;
    envelope_->SetColours(night ? kColorWhite : kColorBlack, night ? kNightWeightLine : kDayWeightLine,
                          drawing.captionColor);
    // Cleared after use: the fresh state set by FormLoad or "Clear" holds for one drawing only.
    WBfresh = false;
}

void Form1WB::UndoBlackWBcolors() { ColourForm(false); }
void Form1WB::DoInvertWBcolors() { ColourForm(true); }

// Recolours the form and records the choice in the shared display scheme, as -1 for night and 0
// for day. The weight boxes and the envelope's legend return to the plain fore colour, so the
// colours given by the last run are lost until the next "Go".
void Form1WB::ColourForm(bool night) {
    const long back = night ? kNightBack : kDayBack;
    const long boxBack = night ? kNightBack : kColorWhite;
    const long fore = night ? kColorWhite : kColorBlack;
    Colour(client_, back, fore);
    Colour(Frame1, back, fore);
    Colour(FrameCGenv1, night ? kNightEnvelopeBack : kColorWhite, fore);
    envelope_->SetColours(fore, night ? kNightWeightLine : kDayWeightLine, fore);
    envelope_->SetLegendColours(fore, fore, fore);
    for (QGroupBox* frame : {FrameBOW, FrameLoad1, FrameBags1, FrameFuel1, FrameWeights1}) Colour(frame, back, fore);
    ForeColour(LabelBOW, fore);
    ForeColour(LabelBOWarm, fore);
    // The element type is spelled out because a list mixing QLabel and QLineEdit pointers has no
    // common type to deduce.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{TextBOW, TextBOWarm, LabelFuel1, LabelFuel2, LabelFuel3, TextFuel1, TextFuel2,
                                         TextFuel3, Label1, Label2, Label3, TextTOW, TextLndW, TextZFW}) {
        Colour(widget, boxBack, fore);
    }
    for (int i = 1; i <= SeatsInUse(); ++i) {
        Colour(LabelSeat1[i], boxBack, fore);
        Colour(TextSeat1[i], boxBack, fore);
    }
    for (int i = 1; i <= BaggageInUse(); ++i) {
        Colour(LabelBagg1[i], boxBack, fore);
        Colour(TextBagg1[i], boxBack, fore);
    }
    state_.displayScheme.NightView = night ? -1 : 0;
}

// Copies the texts just as typed, with rows not in use included, so that InputToBoxes can write
// the same set back without blanking any of them.
WeightBalanceFormState Form1WB::BoxesToInput() const {
    WeightBalanceFormState input;
    input.basicOperatingWeightText = TextBOW->text().toStdString();
    input.basicOperatingArmText = TextBOWarm->text().toStdString();
    for (int i = 1; i <= kMaxSeatStations; ++i) input.seatWeightTexts[i] = TextSeat1[i]->text().toStdString();
    for (int i = 1; i <= kMaxBaggageStations; ++i) input.baggageWeightTexts[i] = TextBagg1[i]->text().toStdString();
    input.rampFuelText = TextFuel1->text().toStdString();
    input.taxiFuelText = TextFuel2->text().toStdString();
    input.fuelBurnedText = TextFuel3->text().toStdString();
    return input;
}

void Form1WB::InputToBoxes(const WeightBalanceFormState& input) {
    TextBOW->setText(QString::fromStdString(input.basicOperatingWeightText));
    TextBOWarm->setText(QString::fromStdString(input.basicOperatingArmText));
    for (int i = 1; i <= kMaxSeatStations; ++i) TextSeat1[i]->setText(QString::fromStdString(input.seatWeightTexts[i]));
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        TextBagg1[i]->setText(QString::fromStdString(input.baggageWeightTexts[i]));
    }
    TextFuel1->setText(QString::fromStdString(input.rampFuelText));
    TextFuel2->setText(QString::fromStdString(input.taxiFuelText));
    TextFuel3->setText(QString::fromStdString(input.fuelBurnedText));
}

// Takes the texts through RunWeightBalance and writes them back, then shows as much as the result
// allows. Colours and computed weights have flags of their own; when nothing was computed, the
// weight boxes and the lines keep what they showed before.
void Form1WB::CommandGo1Click() {
    WeightBalanceFormState input = BoxesToInput();
    LabelWarning->hide();
    const WeightBalanceRunResult result = RunWeightBalance(state_, extra_, input);
    InputToBoxes(input);
    if (result.coloursSet) {
        ForeColour(TextTOW, result.takeoffWeightColor);
        ForeColour(TextLndW, result.landingWeightColor);
        ForeColour(TextZFW, result.zeroFuelWeightColor);
        envelope_->SetLegendColours(result.takeoffLegendColor, result.landingLegendColor, result.zeroFuelLegendColor);
    }
    if (result.computed) {
        DrawWeightLines1();
        TextTOW->setText(QString::fromStdString(result.takeoff.weightText));
        TextLndW->setText(QString::fromStdString(result.landing.weightText));
        TextZFW->setText(QString::fromStdString(result.zeroFuel.weightText));
    }
    // Set ahead of the messages, because a message box holds this method until it is dismissed and
    // the warning should already show behind it.
    LabelWarning->setVisible(result.warningVisible);
    for (const std::string& message : result.messages) ShowMessage(QString::fromStdString(message));
    QWidget* focus = nullptr;
    switch (result.focusBox) {
        case WeightBalanceBox::BasicOperatingWeight:
            focus = TextBOW;
            break;
        case WeightBalanceBox::BasicOperatingArm:
            focus = TextBOWarm;
            break;
        case WeightBalanceBox::Seat:
            // An index outside the rows leaves `focus` null instead of reading past the array.
            if (result.focusIndex >= 1 && result.focusIndex <= kMaxSeatStations) focus = TextSeat1[result.focusIndex];
            break;
        case WeightBalanceBox::Baggage:
            if (result.focusIndex >= 1 && result.focusIndex <= kMaxBaggageStations) {
                focus = TextBagg1[result.focusIndex];
            }
            break;
        case WeightBalanceBox::RampFuel:
            focus = TextFuel1;
            break;
        case WeightBalanceBox::TaxiFuel:
            focus = TextFuel2;
            break;
        case WeightBalanceBox::FuelBurned:
            focus = TextFuel3;
            break;
        case WeightBalanceBox::None:
            break;
    }
    // Focus is moved only on a form that is showing, so a run on a hidden form leaves it alone.
    if (isVisible()) WbBoxKeys::FocusIfAble(focus);
}

void Form1WB::CommandClear1Click() {
    WeightBalanceFormState input = BoxesToInput();
    ClearWeightBalance(state_, extra_, input);
    InputToBoxes(input);
    // The weights belong to a loading that is gone: nothing of it may be handed over.
    for (QLineEdit* weight : {TextTOW, TextLndW, TextZFW}) weight->clear();
    LabelWarning->hide();
    // Must be true before the drawing, which passes it on and then clears it.
    WBfresh = true;
    DrawWeightLines1();
}

// Gathers what the station file holds from three places: weights and names from the widgets, arms
// from the loading, and counts from extra_. The counts are taken as stored, not as limited by
// SeatsInUse and BaggageInUse.
StationFileValues Form1WB::CurrentStationValues() const {
    StationFileValues values;
    values.basicOperatingWeightText = TextBOW->text().toStdString();
    values.basicOperatingArmText = TextBOWarm->text().toStdString();
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        values.seatWeightTexts[i] = TextSeat1[i]->text().toStdString();
        values.seatNames[i] = LabelSeat1[i]->text().toStdString();
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        values.baggageWeightTexts[i] = TextBagg1[i]->text().toStdString();
        values.baggageNames[i] = LabelBagg1[i]->text().toStdString();
    }
    values.rampFuelText = TextFuel1->text().toStdString();
    values.taxiFuelText = TextFuel2->text().toStdString();
    values.fuelBurnedText = TextFuel3->text().toStdString();
    // The arms have no boxes on this form, so they are added from the loading to the texts
    // gathered above.
    values = StationFileArmsFromLoading(values, state_.wbLoading, extra_);
    values.seatStations = extra_.SeatStations;
    values.baggageStations = extra_.BaggageStations;
    return values;
}

// The row captions are created empty; the station names reach them here. Rows not in use are
// filled too, so CurrentStationValues can later return their values unchanged.
void Form1WB::ShowStationValues(const StationFileValues& values) {
    TextBOW->setText(QString::fromStdString(values.basicOperatingWeightText));
    TextBOWarm->setText(QString::fromStdString(values.basicOperatingArmText));
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        TextSeat1[i]->setText(QString::fromStdString(values.seatWeightTexts[i]));
        LabelSeat1[i]->setText(QString::fromStdString(values.seatNames[i]));
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        TextBagg1[i]->setText(QString::fromStdString(values.baggageWeightTexts[i]));
        LabelBagg1[i]->setText(QString::fromStdString(values.baggageNames[i]));
    }
    TextFuel1->setText(QString::fromStdString(values.rampFuelText));
    TextFuel2->setText(QString::fromStdString(values.taxiFuelText));
    TextFuel3->setText(QString::fromStdString(values.fuelBurnedText));
}

// Does nothing without a program folder. A failed write is reported but does not stop the caller,
// so leaving or exiting goes on.
void Form1WB::SaveCurrentSettings() {
    if (state_.appState.ProgramFolder.empty()) return;
    if (!SaveStationFile(ProgramFolder(), CurrentStationValues(), StationArmForm::Bare)) {
        ShowMessage(QStringLiteral("The station file \"%1\" could not be written; the previous one is kept.")
                        .arg(QString::fromLatin1(kStationFileName)));
    }
}

// The values now on the form are handed to the loader along with the folder. Its result goes to
// the boxes and to the loading alike, so that the two agree; the station counts may change on the
// way, and callers that laid out rows must compare them afterwards.
void Form1WB::LoadCurrentSettings() {
    if (state_.appState.ProgramFolder.empty()) return;
    const StationFileValues values = LoadStationFile(ProgramFolder(), CurrentStationValues());
    ShowStationValues(values);
    ApplyStationFileToLoading(values, state_.wbLoading, extra_);
}

// Position and entries are kept before the host is asked to switch forms. The weight text is
// optional, so the host must expect none.
void Form1WB::LeaveFor(bool toTakeoff) {
    KeepPosition();
    SaveCurrentSettings();
    const std::optional<std::string> weightText = TakeHandOverWeightText(extra_, toTakeoff);
    if (host_ != nullptr) host_->LeaveWeightBalance(toTakeoff, weightText);
}

void Form1WB::FormSizeSmallClick() {
    SaveCurrentSettings();
    int& scheme = state_.displayScheme.FontScheme;
    // A form that is already small stops here, but its entries have been saved by then.
    if (scheme == 0 || scheme == 1 || scheme == 10 || scheme == 11) return;
    // Makes resizeEvent return at once while the preset runs. ApplyPreset resizes before LayOut
    // updates the frame's width, so the handler would still find the medium frame, 9745 wide, and
    // stretch the new form of 8600 back to 10245.
    state_.displayScheme.WeightBalanceResizing = 1;
    if (scheme == 2 || scheme == 3 || scheme == 12 || scheme == 13) {
        // Keeps the weight but not the exact scheme: 12 and 13 become 10, and 2 and 3 become 0.
        // `scheme` refers to the shared display scheme, so the change reaches beyond this form.
        scheme = scheme >= 10 ? 10 : 0;
        MakeWBFormsSmall();
    }
    state_.displayScheme.WeightBalanceResizing = 0;
}

void Form1WB::FormSizeLargerClick() {
    SaveCurrentSettings();
    int& scheme = state_.displayScheme.FontScheme;
    if (scheme == 2 || scheme == 3 || scheme == 12 || scheme == 13) return;
    state_.displayScheme.WeightBalanceResizing = 1;
    if (scheme == 0 || scheme == 1 || scheme == 10 || scheme == 11) {
        // The way back leads to 2 or 12, so a form that was at 13 before going small returns at
        // 12.
        scheme = scheme >= 10 ? 12 : 2;
        MakeWBFormsMedium();
    }
    state_.displayScheme.WeightBalanceResizing = 0;
}

// Adds up the rows in use from their boxes and stores each weight in the loading as it goes. Empty
// boxes are filled with "0" so the form shows what was counted. Both totals start from 0, so
// repeated clicks do not build up.
void Form1WB::TotalWeightClick() {
    WeightBalanceLoading& loading = state_.wbLoading;
    extra_.SeatLoadTotal = 0;
    for (int i = 1; i <= SeatsInUse(); ++i) {
        if (TextSeat1[i]->text().isEmpty()) TextSeat1[i]->setText(QStringLiteral("0"));
        loading.SeatStations[i].Weight = ReadLeadingNumber(TextSeat1[i]->text().toStdString());
        extra_.SeatLoadTotal = extra_.SeatLoadTotal + loading.SeatStations[i].Weight;
    }
    extra_.BaggageLoadTotal = 0;
    for (int j = 1; j <= BaggageInUse(); ++j) {
        if (TextBagg1[j]->text().isEmpty()) TextBagg1[j]->setText(QStringLiteral("0"));
        loading.BaggageStations[j].Weight = ReadLeadingNumber(TextBagg1[j]->text().toStdString());
        extra_.BaggageLoadTotal = extra_.BaggageLoadTotal + loading.BaggageStations[j].Weight;
    }
    // The fuel figures come from the loading and not from the fuel boxes, so fuel typed since the
    // loading was last updated is not in the message.
    ShowMessage(QString::fromStdString(TotalWeightSummary(extra_.SeatLoadTotal, extra_.BaggageLoadTotal,
                                                          loading.RampFuel, loading.TaxiFuel, loading.FuelBurned)));
}

void Form1WB::WBConfigurationClick() {
    // Emptied first, so that rows not in use hold no text and SavedSeatText and SavedBaggageText
    // fall back on the saved numbers for them.
    savedSeatTexts_ = {};
    savedBaggageTexts_ = {};
    for (int i = 1; i <= SeatsInUse(); ++i) {
        // Each weight is kept twice: as a number for the shared loading data and as the text
        // exactly as typed.
        extra_.SavedSeatWeight[i] = ReadLeadingNumber(TextSeat1[i]->text().toStdString());
        savedSeatTexts_[i] = TextSeat1[i]->text();
    }
    for (int j = 1; j <= BaggageInUse(); ++j) {
        extra_.SavedBaggageWeight[j] = ReadLeadingNumber(TextBagg1[j]->text().toStdString());
        savedBaggageTexts_[j] = TextBagg1[j]->text();
    }
    setEnabled(false);
    // The configuration form is made at the first use and then kept. It takes over messageSink at
    // that moment, so a sink set later does not reach it.
    if (!config_) {
        config_ = std::make_unique<FormWBconfig>(state_, extra_, *this, host_);
        config_->messageSink = messageSink;
    }
    config_->FormLoad();
    config_->show();
    config_->raise();
    config_->LoadWBsettings();
}

WeightBalanceSheetInput Form1WB::SheetInput() const {
    WeightBalanceSheetInput sheet;
    // isVisibleTo tells whether the label would show if this form did. isVisible would give false
    // whenever the form itself is hidden and drop the warning from the sheet.
    sheet.warningVisible = LabelWarning->isVisibleTo(this);
    for (int i = 1; i <= SeatsInUse(); ++i) {
        sheet.seats.push_back({LabelSeat1[i]->text().toStdString(), TextSeat1[i]->text().toStdString()});
    }
    for (int j = 1; j <= BaggageInUse(); ++j) {
        sheet.baggage.push_back({LabelBagg1[j]->text().toStdString(), TextBagg1[j]->text().toStdString()});
    }
    sheet.fuel = {LabelFuel1->text().toStdString(), TextFuel1->text().toStdString()};
    sheet.taxiFuel = {LabelFuel2->text().toStdString(), TextFuel2->text().toStdString()};
    return sheet;
}

// The typed text wins over the number, so a box left empty comes back empty. `seat` must be a
// valid row, as no check is made here.
QString Form1WB::SavedSeatText(int seat) const {
    if (savedSeatTexts_[seat]) return *savedSeatTexts_[seat];
    return QString::fromStdString(FormatGeneral(extra_.SavedSeatWeight[seat]));
}

QString Form1WB::SavedBaggageText(int area) const {
    if (savedBaggageTexts_[area]) return *savedBaggageTexts_[area];
    return QString::fromStdString(FormatGeneral(extra_.SavedBaggageWeight[area]));
}

// Stored in twips, the unit in which FormLoad and SameAsFormLoad read it back. x() and y() include
// the window frame, as move() does, so the form returns to the same spot.
void Form1WB::KeepPosition() {
    state_.appState.MainFormTop = PixelsToTwips(y());
    state_.appState.MainFormLeft = PixelsToTwips(x());
}

void Form1WB::ExitClick() {
    // Both steps must come before ExitProgram, which ends the program.
    KeepPosition();
    SaveCurrentSettings();
    if (host_ != nullptr) host_->ExitProgram();
}

// Scrolls by moving the whole frame up by `value` twips, and sets the range afresh from the form's
// present height.
void Form1WB::VScroll1Change(int value) {
    const double formHeight = PixelsToTwips(height());
    // A new maximum can pull the slider's value in and signal a change, which would call this
    // method again from within itself.
    VScroll1->blockSignals(true);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(1000);
    VScroll1->setMinimum(0);
    // The added 800 matches the height the layout takes off the form for the visible part. A frame
    // of 8225 in a form of 7900 scrolls to 1125, which puts its bottom edge at 7100, the end of
    // the scroll bar.
    VScroll1->setMaximum(static_cast<int>(RoundHalfEven(frame1HeightTwips_ - formHeight + 800)));
    VScroll1->blockSignals(false);
    Place(Frame1, 0, -value, frame1WidthTwips_, frame1HeightTwips_);
    Command1->setFocus();
}

// With a sink set, the text goes there and the call returns without a dialog; otherwise the box is
// modal and holds the caller until it is dismissed.
void Form1WB::ShowMessage(const QString& text) {
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("TesRV5"), text, QMessageBox::Ok, this);
    box.exec();
}

void Form1WB::closeEvent(QCloseEvent* event) {
    // Closing keeps the entries as File > Exit does; the program ends when no other main
    // window is left.
    event->accept();
    KeepPosition();
    SaveCurrentSettings();
    if (host_ != nullptr && host_->IsLastWindow(this)) host_->ExitProgram();
}

// Fits the frame and scroll bar to a size set by the user. The layout itself is not redone: the
// frame keeps the measures of its last preset, and only scrolling and the form's width adjust.
void Form1WB::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isMinimized() || state_.displayScheme.WeightBalanceResizing == 1) return;
    const double formWidth = PixelsToTwips(width());
    const double formHeight = PixelsToTwips(height());
    // The frame plus 500 twips must fit across, so the small form is held to about 8145 + 500 =
    // 8645 and the medium one to about 10245. Both exceed the presets' minimum widths, so the
    // early return below skips no limit that matters.
    if (frame1WidthTwips_ + 500 > formWidth) resize(TwipsToPixels(frame1WidthTwips_ + 500), height());
    if (frame1HeightTwips_ - formHeight + 400 <= 0) {
        // A frame that fits goes back to the top; it may still be scrolled up from when the form
        // was lower.
        Place(Frame1, 0, 0, frame1WidthTwips_, frame1HeightTwips_);
        VScroll1->hide();
        return;
    }
    VScroll1->show();
    Place(VScroll1, frame1WidthTwips_ + 20, 0, kScrollBarWidth, formHeight - 800);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(1000);
    VScroll1->setMinimum(0);
    VScroll1->setMaximum(static_cast<int>(RoundHalfEven(std::fabs(frame1HeightTwips_ - formHeight))));
    if (formWidth < state_.displayScheme.MinFormWidth) {
        resize(TwipsToPixels(state_.displayScheme.MinFormWidth), height());
    }
}

}  // namespace rv5
