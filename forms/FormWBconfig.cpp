/*
 * Lets the user edit the basic operating weight and arm, the station counts and the stations'
 * names and arms, with the text boxes as the working copy. FormLoad fills the boxes from the
 * station file; that also overwrites the weights shown in Form1WB, so both Save and Cancel put
 * those back with PutSavedWeightsBack. Save checks the input, writes the station file and has
 * UpdateFormWB read it again to refresh Form1WB. The backup commands move the box texts to and
 * from a separate file. Enter in one of the four upper boxes stores a readable value ahead of
 * Save.
 */
#include "forms/FormWBconfig.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "engine/Numbers.h"
#include "forms/FontFamilies.h"
#include "forms/Form1WB.h"
#include "forms/FormHost.h"
#include "forms/WbBoxKeys.h"
#include "forms/WindowUnits.h"
#include "wb/StationFiles.h"

namespace rv5 {

namespace {

constexpr long kWindowBack = 0xCED5D2;
// Blue sits in the high byte in this order, so this is pure blue.
constexpr long kFrameCaption = 0xFF0000;
constexpr const char* kBaggageTip = "MAX TAILCONE BAGGAGE WEIGHT  1000 lb";

void Place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Sets both the Window and the Button role so that one helper serves frames and push buttons,
// which fill from different roles. Without autoFillBackground a child widget would let its
// parent's ground show through.
void Colour(QWidget* widget, long back, long fore) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(back));
    palette.setColor(QPalette::Button, ColorFromBgr(back));
    palette.setColor(QPalette::WindowText, ColorFromBgr(fore));
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

QFont Font(double pointSize, bool bold) { return FormFont("MS Sans Serif", pointSize, bold); }

// Backspace passes as a character too, so that a key filter built on this test does not block
// deleting. The test sees one character at a time, so "1.2.3" gets through key by key.
bool IsDigitOrPoint(char16_t c) { return (c >= '0' && c <= '9') || c == '.' || c == u'\b'; }
// Used for the station arms, which may be negative; the B.O.W. and count boxes use the plain test.
bool IsArmCharacter(char16_t c) { return IsDigitOrPoint(c) || c == '-'; }

// An arm for the backup: at most one "." or "-" in all, so that it reads back as one number.
bool IsSingleNumberArm(const QString& text) { return text.count(QLatin1Char('.')) + text.count(QLatin1Char('-')) <= 1; }

// Std and QS convert through UTF-8 in opposite directions, so accented letters in station names
// survive the trip to the file values and back.
std::string Std(const QLineEdit* box) { return box->text().toStdString(); }
QString QS(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The window has no parent, so its lifetime is its owner's concern; state, extra and form1WB are
// held by reference and must outlive it. The host may be null. The boxes stay empty until FormLoad
// is called.
FormWBconfig::FormWBconfig(ProgramState& state, WeightBalanceLoadingExtra& extra, Form1WB& form1WB, FormHost* host)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      state_(state),
      extra_(extra),
      form1WB_(form1WB),
      host_(host) {
    setObjectName(QStringLiteral("FormWBconfig"));
    setWindowTitle(QStringLiteral("W&B Configuration"));
    // It alone takes input while it is open.
    setWindowModality(Qt::ApplicationModal);
    // close() must leave the object alive, so that FormLoad can prepare the same window for
    // another opening.
    setAttribute(Qt::WA_DeleteOnClose, false);
    CreateControls();
    ConnectKeys();
}

void FormWBconfig::CreateControls() {
    Colour(this, kWindowBack, kColorBlack);
    resize(TwipsToPixels(9000), TwipsToPixels(8900));

    LabelTitle = new QLabel(QStringLiteral("Weight & Balance Configuration Setup"), this);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setFont(Font(12, true));
    QPalette titlePalette = LabelTitle->palette();
    titlePalette.setColor(QPalette::WindowText, ColorFromBgr(kColorRed));
    LabelTitle->setPalette(titlePalette);
    Place(LabelTitle, 300, 120, 5745, 375);

    auto button = [this](const char* name, const char* caption, long back, double left, double top, double width,
                         double height) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        Colour(b, back, kColorBlack);
        Place(b, left, top, width, height);
        return b;
    };
    CommandCancel = button("CommandCancel", "Cancel", 0xD8FBFC, 5000, 150, 975, 315);
    CommandDone = button("CommandDone", "Save", 0xD8FBFC, 6000, 150, 975, 315);
    CommandBackup = button("CommandBackup", "Create a Backup File", 0xC0FFC0, 7140, 120, 1755, 300);
    CommandRetrieve = button("CommandRetrieve", "Retrieve from Backup", 0xC0C0FF, 7140, 435, 1755, 300);
    connect(CommandCancel, &QPushButton::clicked, this, &FormWBconfig::CommandCancelClick);
    connect(CommandDone, &QPushButton::clicked, this, &FormWBconfig::CommandDoneClick);
    connect(CommandBackup, &QPushButton::clicked, this, &FormWBconfig::CommandBackupClick);
    connect(CommandRetrieve, &QPushButton::clicked, this, &FormWBconfig::CommandRetrieveClick);

    auto frame = [this](const char* name, const char* caption) {
        auto* f = new QGroupBox(QString::fromLatin1(caption), this);
        f->setObjectName(QString::fromLatin1(name));
        f->setFont(Font(9.75, true));
        // Children inherit this palette, so the blue of the caption would spread to the labels and
        // boxes inside; the helpers below set their own colours for that reason.
        Colour(f, kWindowBack, kFrameCaption);
        return f;
    };
    auto label = [](QWidget* parent, const char* caption, double left, double top, double width) {
        auto* l = new QLabel(QString::fromLatin1(caption), parent);
        l->setFont(Font(8.25, false));
        QPalette palette = l->palette();  // black, not the frame caption's blue
        palette.setColor(QPalette::WindowText, ColorFromBgr(kColorBlack));
        l->setPalette(palette);
        Place(l, left, top, width, 300);
        return l;
    };
    auto box = [](QWidget* parent, const QString& name, Qt::Alignment alignment) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(name);
        b->setAlignment(alignment | Qt::AlignVCenter);
        QPalette palette = b->palette();
        palette.setColor(QPalette::Text, ColorFromBgr(kColorBlack));
        palette.setColor(QPalette::Base, ColorFromBgr(kColorWhite));
        b->setPalette(palette);
        return b;
    };

    FrameBOW = frame("FrameBOW", "B.O.W. Info.");
    Place(FrameBOW, 250, 600, 2700, 970);
    label(FrameBOW, "B.O.W.    (lb)", 100, 240, 1400);
    label(FrameBOW, "B.O.W. Arm (in)", 100, 570, 1400);
    TextBOW = box(FrameBOW, QStringLiteral("TextBOW"), Qt::AlignRight);
    TextBOWarm = box(FrameBOW, QStringLiteral("TextBOWarm"), Qt::AlignRight);
    Place(TextBOW, 1500, 220, 1100, 325);
    Place(TextBOWarm, 1500, 550, 1100, 325);

    Frame1 = frame("Frame1", "Number of Stations");
    Place(Frame1, 250 + 2700 + 10, 600, 5300, 970);
    label(Frame1, "Number of Seats (including pilots)....", 100, 260, 3150);
    label(Frame1, "Number of Baggage Areas.................", 100, 570, 3150);
    // Text2 holds the seat count and Text1 the baggage count, which is easy to mix up further
    // down.
    Text2 = box(Frame1, QStringLiteral("Text2"), Qt::AlignRight);
    Text1 = box(Frame1, QStringLiteral("Text1"), Qt::AlignRight);
    Place(Text2, 3250, 240, 900, 325);
    Place(Text1, 3250, 550, 900, 325);
    label(Frame1, "(Max. 24)", 4250, 260, 1000);
    label(Frame1, "(Max. 10)", 4250, 570, 1000);
    for (QLineEdit* b : {TextBOW, TextBOWarm, Text2, Text1}) b->setFont(Font(8.25, true));

    FrameLoad1 = frame("FrameLoad1", "Seat-Stations: Names and Arms");
    // The top is built from the frame above: top 600, height 970 and gap 80 give 1650. FrameBags1
    // repeats the sum and adds 4650 + 80, which gives 6380. A new height in one frame must be
    // carried into these sums.
    Place(FrameLoad1, 350, 600 + 970 + 80, 7800, 4650);
    label(FrameLoad1, "Please Enter Seating Area Labels and Seats CG Arms in Inches", 100, 280, 7000);
    FrameBags1 = frame("FrameBags1", "Baggage-Stations: Names and Arms");
    Place(FrameBags1, 350, 600 + 970 + 80 + 4650 + 80, 7800, 2475);
    FrameBags1->setToolTip(QString::fromLatin1(kBaggageTip));
    label(FrameBags1, "Please Enter Baggage Area Labels and Baggage CG Arms in Inches", 100, 280, 7000)
        ->setToolTip(QString::fromLatin1(kBaggageTip));

    // Two columns of rows, numbered, each row a name and an arm.
    auto rows = [&box](QGroupBox* parent, auto& labels, auto& names, auto& arms, int perColumn, const char* prefix) {
        // The left formula knows two columns, so perColumn must be at least half the number of
        // rows. Seat 14 with 12 to a column gives column 1, row 1: label at 50 + 250 + 30 + 1900 +
        // 900 + 800 = 3930, name at 4210, arm at 6110, and the top of both boxes at 600 + 325 =
        // 925.
        for (int i = 1; i <= labels.size(); ++i) {
            const int column = (i - 1) / perColumn;
            const int row = (i - 1) % perColumn;
            const double labelLeft = column == 0 ? 50 : 50 + 250 + 30 + 1900 + 900 + 800;
            const QString number = i < 10 ? QStringLiteral("  %1").arg(i) : QString::number(i);
            labels[i] = new QLabel(number, parent);
            labels[i]->setFont(Font(10, true));
            QPalette numberPalette = labels[i]->palette();
            numberPalette.setColor(QPalette::WindowText, ColorFromBgr(kColorBlack));  // not the frame's blue
            labels[i]->setPalette(numberPalette);
            Place(labels[i], labelLeft, 650 + row * 325, 250, 325);
            names[i] = box(parent, QStringLiteral("Name%1_%2").arg(QString::fromLatin1(prefix)).arg(i), Qt::AlignLeft);
            names[i]->setFont(Font(10, false));
            Place(names[i], labelLeft + 250 + 30, 600 + row * 325, 1900, 325);
            arms[i] = box(parent, QStringLiteral("Text%1_%2").arg(QString::fromLatin1(prefix)).arg(i), Qt::AlignRight);
            arms[i]->setFont(Font(10, false));
            Place(arms[i], labelLeft + 250 + 30 + 1900, 600 + row * 325, 900, 325);
        }
    };
    rows(FrameLoad1, LabelSeat1, NameSeat1, TextSeat1, 12, "Seat1");
    rows(FrameBags1, LabelBagg1, NameBagg1, TextBagg1, 5, "Bagg1");
}

// Gives each box an Enter action, an up and a down action and a character test, in that order. The
// closures made by focus hold the target pointer by value, so they stay usable after this method
// returns; captured references to its locals would not.
void FormWBconfig::ConnectKeys() {
    keys_ = new WbBoxKeys(this);
    auto focus = [](QWidget* target) { return [target] { WbBoxKeys::FocusIfAble(target); }; };
    auto digits = [](char16_t c) { return IsDigitOrPoint(c); };
    auto arms = [](char16_t c) { return IsArmCharacter(c); };

    // Enter stores the weight when the text can be read as a number and keeps the previous one
    // otherwise; the focus moves on in both cases. Typing, or leaving the box by arrow or mouse,
    // stores nothing here.
    keys_->Add(TextBOW, {[this] {
                             if (auto w = ReadWholeNumber(Std(TextBOW))) state_.wbLoading.BasicOperatingWeight = *w;
                             WbBoxKeys::FocusIfAble(TextBOWarm);
                         },
                         nullptr, focus(TextBOWarm), digits});
    keys_->Add(TextBOWarm, {[this] {
                                if (auto a = ReadWholeNumber(Std(TextBOWarm))) state_.wbLoading.BasicOperatingArm = *a;
                                WbBoxKeys::FocusIfAble(Text2);
                            },
                            focus(TextBOW), nullptr, digits});
    // When StationCountFromText yields no count, extra_ stays as it was and the box keeps its text
    // until Save or Backup applies the count rule.
    keys_->Add(Text2, {[this] {
                           if (auto n = StationCountFromText(Std(Text2), kMaxSeatStations)) extra_.SeatStations = *n;
                           WbBoxKeys::FocusIfAble(Text1);
                       },
                       nullptr, focus(Text1), digits});
    // The last of the four upper boxes: Enter stores the count but, unlike in the others, leaves
    // the focus where it is.
    keys_->Add(Text1, {[this] {
                           if (auto n = StationCountFromText(Std(Text1), kMaxBaggageStations)) {
                               extra_.BaggageStations = *n;
                           }
                       },
                       focus(Text2), nullptr, digits});

    // Enter and the arrows stay within one column of boxes; Enter from the last row wraps.
    auto column = [&](auto& boxes, std::function<bool(char16_t)> keeps) {
        // Boxes run in station order across both columns on screen: Enter in seat name 12 goes to
        // 13 at the top of the second column, and in 24 back to 1. The arrows do not wrap, so the
        // first box gets no up action and the last no down action.
        const int last = boxes.size();
        for (int i = 1; i <= last; ++i) {
            std::function<void()> up;
            std::function<void()> down;
            if (i > 1) up = focus(boxes[i - 1]);
            if (i < last) down = focus(boxes[i + 1]);
            keys_->Add(boxes[i], {focus(boxes[i == last ? 1 : i + 1]), up, down, keeps});
        }
    };
    // Names are given no character test; their content is checked later by NamesAreStorable.
    column(NameSeat1, nullptr);
    column(TextSeat1, arms);
    column(NameBagg1, nullptr);
    column(TextBagg1, arms);
}

// Has to run for every opening: it clears saved_, so that closing counts as a Cancel until a Save
// succeeds, and moves the window to Form1WB's position.
void FormWBconfig::FormLoad() {
    saved_ = false;
    move(form1WB_.pos());
    LoadWBsettings();
}

// Reads the station file into the boxes of both windows. What the boxes hold now goes in as
// defaults, and the texts that come back are written over them. The file also carries loading
// weights and fuel, so Form1WB's boxes for these are overwritten here; PutSavedWeightsBack
// restores the station weights later.
void FormWBconfig::LoadWBsettings() {
    StationFileValues defaults;
    defaults.basicOperatingWeightText = Std(TextBOW);
    defaults.basicOperatingArmText = Std(TextBOWarm);
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        defaults.seatWeightTexts[i] = Std(form1WB_.TextSeat1[i]);
        defaults.seatNames[i] = Std(NameSeat1[i]);
        defaults.seatArmTexts[i] = Std(TextSeat1[i]);
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        defaults.baggageWeightTexts[i] = Std(form1WB_.TextBagg1[i]);
        defaults.baggageNames[i] = Std(NameBagg1[i]);
        defaults.baggageArmTexts[i] = Std(TextBagg1[i]);
    }
    defaults.rampFuelText = Std(form1WB_.TextFuel1);
    defaults.taxiFuelText = Std(form1WB_.TextFuel2);
    defaults.fuelBurnedText = Std(form1WB_.TextFuel3);
    // The counts handed in are brought into range: 0 goes in as 1, and a count above the limit as
    // the limit. extra_ itself changes further down, when the result is stored.
    defaults.seatStations = std::clamp(extra_.SeatStations, 1, kMaxSeatStations);
    defaults.baggageStations = std::clamp(extra_.BaggageStations, 1, kMaxBaggageStations);
    const StationFileValues values = LoadStationFile(std::filesystem::path(state_.appState.ProgramFolder), defaults);

    TextBOW->setText(QS(values.basicOperatingWeightText));
    TextBOWarm->setText(QS(values.basicOperatingArmText));
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        form1WB_.TextSeat1[i]->setText(QS(values.seatWeightTexts[i]));
        NameSeat1[i]->setText(QS(values.seatNames[i]));
        TextSeat1[i]->setText(QS(values.seatArmTexts[i]));
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        form1WB_.TextBagg1[i]->setText(QS(values.baggageWeightTexts[i]));
        NameBagg1[i]->setText(QS(values.baggageNames[i]));
        TextBagg1[i]->setText(QS(values.baggageArmTexts[i]));
    }
    form1WB_.TextFuel1->setText(QS(values.rampFuelText));
    form1WB_.TextFuel2->setText(QS(values.taxiFuelText));
    form1WB_.TextFuel3->setText(QS(values.fuelBurnedText));
    extra_.SeatStations = values.seatStations;
    extra_.BaggageStations = values.baggageStations;
    // The count boxes are filled from the stored numbers, so text and count agree after a load.
    Text2->setText(QString::number(extra_.SeatStations));
    Text1->setText(QString::number(extra_.BaggageStations));
}

// Brings Form1WB in line with the station file after a Save. It mirrors LoadWBsettings, but the
// B.O.W. pair and the names go to Form1WB's own boxes and labels, while the arms still go to this
// window's boxes. The station weights are overwritten again, so the caller has to put them back
// afterwards.
void FormWBconfig::UpdateFormWB() {
    StationFileValues defaults;
    defaults.basicOperatingWeightText = Std(form1WB_.TextBOW);
    defaults.basicOperatingArmText = Std(form1WB_.TextBOWarm);
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        defaults.seatWeightTexts[i] = Std(form1WB_.TextSeat1[i]);
        // Form1WB shows a name as a label, so the label's text serves as the default.
        defaults.seatNames[i] = form1WB_.LabelSeat1[i]->text().toStdString();
        defaults.seatArmTexts[i] = Std(TextSeat1[i]);
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        defaults.baggageWeightTexts[i] = Std(form1WB_.TextBagg1[i]);
        defaults.baggageNames[i] = form1WB_.LabelBagg1[i]->text().toStdString();
        defaults.baggageArmTexts[i] = Std(TextBagg1[i]);
    }
    defaults.rampFuelText = Std(form1WB_.TextFuel1);
    defaults.taxiFuelText = Std(form1WB_.TextFuel2);
    defaults.fuelBurnedText = Std(form1WB_.TextFuel3);
    defaults.seatStations = std::clamp(extra_.SeatStations, 1, kMaxSeatStations);
    defaults.baggageStations = std::clamp(extra_.BaggageStations, 1, kMaxBaggageStations);
    const StationFileValues values = LoadStationFile(std::filesystem::path(state_.appState.ProgramFolder), defaults);

    form1WB_.TextBOW->setText(QS(values.basicOperatingWeightText));
    form1WB_.TextBOWarm->setText(QS(values.basicOperatingArmText));
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        form1WB_.TextSeat1[i]->setText(QS(values.seatWeightTexts[i]));
        form1WB_.LabelSeat1[i]->setText(QS(values.seatNames[i]));
        TextSeat1[i]->setText(QS(values.seatArmTexts[i]));
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        form1WB_.TextBagg1[i]->setText(QS(values.baggageWeightTexts[i]));
        form1WB_.LabelBagg1[i]->setText(QS(values.baggageNames[i]));
        TextBagg1[i]->setText(QS(values.baggageArmTexts[i]));
    }
    form1WB_.TextFuel1->setText(QS(values.rampFuelText));
    form1WB_.TextFuel2->setText(QS(values.taxiFuelText));
    form1WB_.TextFuel3->setText(QS(values.fuelBurnedText));
    extra_.SeatStations = values.seatStations;
    extra_.BaggageStations = values.baggageStations;
    // Comes last, when the boxes, labels and counts already hold the new values.
    form1WB_.SameAsFormLoad();
}

// Gathers the texts of both windows into one set of values and writes the station file; the result
// tells whether that worked. Arms go to state_ and counts to extra_ before the write, so these
// hold the new values whatever it returns.
bool FormWBconfig::SaveWBsettings() {
    StationFileValues values;
    values.basicOperatingWeightText = Std(TextBOW);
    values.basicOperatingArmText = Std(TextBOWarm);
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        // An empty arm becomes a visible "0", so that the box, the stored arm and the file agree.
        // This covers all stations up to the limit, also those beyond the current count.
        if (TextSeat1[i]->text().isEmpty()) TextSeat1[i]->setText(QStringLiteral("0"));
        state_.wbLoading.SeatStations[i].Arm = ReadLeadingNumber(Std(TextSeat1[i]));
        // Weights are not edited in this window; they are taken over from Form1WB so that they
        // stay in the file.
        values.seatWeightTexts[i] = Std(form1WB_.TextSeat1[i]);
        values.seatNames[i] = Std(NameSeat1[i]);
        values.seatArmTexts[i] = Std(TextSeat1[i]);
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        if (TextBagg1[i]->text().isEmpty()) TextBagg1[i]->setText(QStringLiteral("0"));
        state_.wbLoading.BaggageStations[i].Arm = ReadLeadingNumber(Std(TextBagg1[i]));
        values.baggageWeightTexts[i] = Std(form1WB_.TextBagg1[i]);
        values.baggageNames[i] = Std(NameBagg1[i]);
        values.baggageArmTexts[i] = Std(TextBagg1[i]);
    }
    values.rampFuelText = Std(form1WB_.TextFuel1);
    values.taxiFuelText = Std(form1WB_.TextFuel2);
    values.fuelBurnedText = Std(form1WB_.TextFuel3);
    // Text that gives no count keeps the number already in extra_, and the file receives the count
    // from there and not from the box.
    if (auto seats = StationCountFromText(Std(Text2), kMaxSeatStations)) extra_.SeatStations = *seats;
    if (auto bags = StationCountFromText(Std(Text1), kMaxBaggageStations)) extra_.BaggageStations = *bags;
    values.seatStations = extra_.SeatStations;
    values.baggageStations = extra_.BaggageStations;
    const bool written =
        SaveStationFile(std::filesystem::path(state_.appState.ProgramFolder), values, StationArmForm::Quoted);
    if (host_ != nullptr) host_->KeepSettings();
    return written;
}

// Checks the names of all stations, not just the counted ones, because SaveWBsettings and
// BackupValues take all of them. It stops at the first bad one, seats before baggage, and leaves
// the focus in that box for correction.
bool FormWBconfig::NamesAreStorable() {
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        if (!IsStorableStationText(Std(NameSeat1[i]))) {
            ShowMessage(QStringLiteral("Please Correct Seat Name #%1 (no double quotes or line breaks)").arg(i));
            NameSeat1[i]->setFocus();
            return false;
        }
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        if (!IsStorableStationText(Std(NameBagg1[i]))) {
            ShowMessage(QStringLiteral("Please Correct Baggage Name #%1 (no double quotes or line breaks)").arg(i));
            NameBagg1[i]->setFocus();
            return false;
        }
    }
    return true;
}

// The counts rule, then the B.O.W. rule; false when the latter stops the command.
bool FormWBconfig::ApplyCountAndBowRules() {
    // The rule works on a local copy of the text, and the box is refilled from that copy, so a
    // change the rule makes to it shows on screen.
    std::string seats = Std(Text2);
    extra_.SeatStations = ApplyStationCountRule(seats, kMaxSeatStations);
    Text2->setText(QS(seats));
    std::string bags = Std(Text1);
    extra_.BaggageStations = ApplyStationCountRule(bags, kMaxBaggageStations);
    Text1->setText(QS(bags));
    // An empty box is filled with 0 and the command stops, so that the user sees the 0. Running
    // the command again passes this check with 0 as the weight. The arm is looked at once the
    // weight box has passed, so one message appears at a time.
    if (TextBOW->text().isEmpty()) {
        TextBOW->setText(QStringLiteral("0"));
        ShowMessage(QStringLiteral("Check BOW!"));
        return false;
    }
    if (TextBOWarm->text().isEmpty()) {
        TextBOWarm->setText(QStringLiteral("0"));
        ShowMessage(QStringLiteral("Check BOW Arm!"));
        return false;
    }
    return true;
}

// Writes back the station weights Form1WB keeps aside, undoing what a file load put in their
// boxes. It covers the stations within the current counts; the clamp keeps the index within the
// limits, and a count of 0 skips the loop.
void FormWBconfig::PutSavedWeightsBack() {
    for (int i = 1; i <= std::clamp(extra_.SeatStations, 0, kMaxSeatStations); ++i) {
        form1WB_.TextSeat1[i]->setText(form1WB_.SavedSeatText(i));
    }
    for (int j = 1; j <= std::clamp(extra_.BaggageStations, 0, kMaxBaggageStations); ++j) {
        form1WB_.TextBagg1[j]->setText(form1WB_.SavedBaggageText(j));
    }
}

// The station file is not written until names, counts and the B.O.W. boxes have passed. If the
// write fails, the window stays open with its entries and saved_ stays false, so closing it
// afterwards still counts as a Cancel.
void FormWBconfig::CommandDoneClick() {
    if (!NamesAreStorable()) return;
    if (!ApplyCountAndBowRules()) return;
    if (!SaveWBsettings()) {
        ShowMessage(QStringLiteral("The station file \"%1\" could not be written; the previous one is kept.")
                        .arg(QString::fromLatin1(kStationFileName)));
        return;
    }
    form1WB_.setEnabled(true);
    // The order matters: UpdateFormWB fills Form1WB from the file, weights included,
    // PutSavedWeightsBack then restores the weights, and SaveCurrentSettings runs on the result.
    // With the first two swapped, the weights from the file would stay on screen.
    UpdateFormWB();
    PutSavedWeightsBack();
    form1WB_.SaveCurrentSettings();
    // SaveWBsettings has already called KeepSettings; this second call comes after Form1WB has
    // been refreshed.
    if (host_ != nullptr) host_->KeepSettings();
    // Set before close(), which runs closeEvent at once and would otherwise handle this as a
    // Cancel.
    saved_ = true;
    close();
}

// Restoring the weights is left to closeEvent, so that this button and a close from elsewhere
// behave alike.
void FormWBconfig::CommandCancelClick() { close(); }

void FormWBconfig::closeEvent(QCloseEvent* event) {
    // Any way of closing but "Save" is a Cancel: the weights the form showed come back.
    if (!saved_) PutSavedWeightsBack();
    // Runs on both paths; after a Save the form is already enabled and this changes nothing.
    form1WB_.setEnabled(true);
    event->accept();
}

// Copies the boxes as raw text, counts included, without parsing. It serves twice: as the content
// of a new backup and as the values a retrieval starts from.
StationBackupValues FormWBconfig::BackupValues() const {
    StationBackupValues values;
    values.basicOperatingWeightText = Std(TextBOW);
    values.basicOperatingArmText = Std(TextBOWarm);
    values.seatCountText = Std(Text2);
    values.baggageCountText = Std(Text1);
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        values.seatNames[i] = Std(NameSeat1[i]);
        values.seatArmTexts[i] = Std(TextSeat1[i]);
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        values.baggageNames[i] = Std(NameBagg1[i]);
        values.baggageArmTexts[i] = Std(TextBagg1[i]);
    }
    return values;
}

// Fills this window's boxes and nothing else. The stored counts, the arms in state_ and the
// station file keep their values until a later command or Enter picks the new texts up.
void FormWBconfig::ShowBackupValues(const StationBackupValues& values) {
    TextBOW->setText(QS(values.basicOperatingWeightText));
    TextBOWarm->setText(QS(values.basicOperatingArmText));
    Text2->setText(QS(values.seatCountText));
    Text1->setText(QS(values.baggageCountText));
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        NameSeat1[i]->setText(QS(values.seatNames[i]));
        TextSeat1[i]->setText(QS(values.seatArmTexts[i]));
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        NameBagg1[i]->setText(QS(values.baggageNames[i]));
        TextBagg1[i]->setText(QS(values.baggageArmTexts[i]));
    }
}

// Asks first, then checks arms, names, counts and B.O.W., and writes last; a failed check ends the
// command and leaves an existing backup as it was.
void FormWBconfig::CommandBackupClick() {
    if (!Ask(QStringLiteral("Warning!"), QStringLiteral("CAUTION!\nTHIS ACTION WILL OVERWRITE ANY EXISTING BACKUP "
                                                        "FILE!\n\n\n       WOULD YOU LIKE TO CONTINUE?"))) {
        return;
    }
    for (int i = 1; i <= std::clamp(extra_.SeatStations, 0, kMaxSeatStations); ++i) {
        // Points and minus signs are counted together: "12.5" and "-12" pass, "1.2.3" is refused,
        // and so is "-12.5", which has one of each.
        if (!IsSingleNumberArm(TextSeat1[i]->text())) {
            ShowMessage(QStringLiteral("Error - Seat Arm #%1").arg(i));
            TextSeat1[i]->setFocus();
            return;
        }
    }
    for (int j = 1; j <= std::clamp(extra_.BaggageStations, 0, kMaxBaggageStations); ++j) {
        if (!IsSingleNumberArm(TextBagg1[j]->text())) {
            ShowMessage(QStringLiteral("Error - Baggage Arm #%1").arg(j));
            TextBagg1[j]->setFocus();
            return;
        }
    }
    if (!NamesAreStorable()) return;
    if (!ApplyCountAndBowRules()) return;
    MakeWBbackup();
}

// Expects its caller to have checked the boxes already. The success message takes its path from
// StationBackupPath with the same folder that was written to.
void FormWBconfig::MakeWBbackup() {
    const std::filesystem::path folder(state_.appState.ProgramFolder);
    if (!SaveStationBackup(folder, BackupValues())) {
        ShowMessage(QStringLiteral("Unable to create backup file!"));
        return;
    }
    ShowMessage(QStringLiteral("Backup file created!\n\nFile Name:  newWBbackup.txt\nFile Locaton: ") +
                QString::fromStdString(StationBackupPath(folder).string()));
}

void FormWBconfig::CommandRetrieveClick() {
    if (!Ask(QStringLiteral("Warning!"), QStringLiteral("YOU ARE ABOUT TO REPLACE THE CURRENT VALUES IN THIS FORM\n"
                                                        "WITH THE ONES FROM A BACKUP FILE!\n\n\n\n"
                                                        "              WOULD YOU LIKE TO CONTINUE?"))) {
        return;
    }
    // The present box texts go in along with the folder, and the boxes take whatever comes back
    // before the whole flag is looked at. The message that follows an incomplete reading does not
    // undo the fill.
    const StationBackupReading reading =
        LoadStationBackup(std::filesystem::path(state_.appState.ProgramFolder), BackupValues());
    ShowBackupValues(reading.values);
    if (!reading.whole) {
        ShowMessage(
            QStringLiteral("No Backup file found\nYou must create a backup file first,\nthen you can retrieve it."));
    }
}

// A messageSink, when set, receives the text in place of the dialog, so nothing waits for a user.
// Without one, exec() blocks until the box is closed.
void FormWBconfig::ShowMessage(const QString& text) {
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("TesRV5"), text, QMessageBox::Ok, this);
    box.exec();
}

// A questionSink, when set, answers in place of the dialog. Otherwise a result other than Yes
// counts as no, closing the box included, and both callers then return without changing anything.
bool FormWBconfig::Ask(const QString& title, const QString& text) {
    if (questionSink) return questionSink(title, text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace rv5
