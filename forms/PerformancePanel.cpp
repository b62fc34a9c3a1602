/*
 * Builds and runs one panel of the takeoff or landing form: its input rows, option buttons, lists,
 * output boxes and verdict label. The constructor creates the controls, fills in their design
 * values and captions, then places and colours them. Layouts address controls by object name, so
 * the names given in CreateControls must match those in the layout. The colours of output box A
 * and of the verdict are kept in members because recolouring the panel overwrites them. An event
 * filter on the input rows and the Go button handles Enter and the arrow keys.
 */
#include "forms/PerformancePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "forms/ControlColours.h"
#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

// The row captions, rows 1 to 15; row 16 has none and stays hidden.
constexpr std::array<const char*, 15> kRowCaptions{"Field Elevation (ft)",
                                                   "Runway Heading (deg)",
                                                   "Runway Length (ft)",
                                                   "Stopway (ft)",
                                                   "Clearway(ft)",
                                                   "Runway Slope (%)",
                                                   "Altimeter Setting",
                                                   "Temperature (deg C)",
                                                   "Wind Direction (deg)",
                                                   "Wind Speed (Kts)",
                                                   "Reqired SID Gradient (ft/Nm)",
                                                   "To Altitude (msl)",
                                                   "Obstacle True Height (ft)",
                                                   "Obstacle Distance (ft)",
                                                   "Weight (lb)"};

// The order matters: an entry's position is its index in Combo, and ShowDepthFor picks out
// conditions 2 to 4 by number, which are Water Covered, Slush Covered and Snow here.
constexpr std::array<const char*, 7> kRunwayConditions{"Dry Runway", "Wet Runway",   "Water Covered", "Slush Covered",
                                                       "Snow",       "Compact Snow", "Wet Ice"};

constexpr int kStoredRows = 15;  // rows 1 to 15; row 16 keeps its colours

// Places a control in its container's client area, all in twips.
void Place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The name a control has on panel `panel`, from its names on panels 1, 2 and 3.
QString NameOn(int panel, const char* first, const char* second, const char* third) {
    // Any number other than 1 or 2 gets the third name, so callers must pass 1 to 3.
    return QString::fromLatin1(panel == 1 ? first : panel == 2 ? second : third);
}

}  // namespace

// The order of the calls counts. The controls must exist before anything touches them,
// ShowDesignValues sets the box A colour that ApplyColours reads back, and ApplyLayout can find a
// control only once it has its object name.
PerformancePanel::PerformancePanel(PanelKind kind, int panelNumber, QWidget* parent)
    : QFrame(parent), kind_(kind), panelNumber_(panelNumber) {
    // Frame names count from 0 and panels from 1: panel 1 is Frame0, panel 3 is Frame2.
    setObjectName(QStringLiteral("Frame%1").arg(panelNumber - 1));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    CreateControls();
    ShowDesignValues();
    LabelNames();
    ApplyLayout(DesignLayout(kind, panelNumber));
    ApplyColours(kColorPanelBack, kColorBlack);
}

// Replaces the placeholder captions that CreateControls gives the flaps and anti-ice buttons, and
// fills the row labels, which are created empty.
void PerformancePanel::LabelNames() {
    for (int row = 1; row <= static_cast<int>(kRowCaptions.size()); ++row) {
        // Labels count from 1 and the array from 0: row 1 takes entry 0 and row 15 takes entry 14.
        Label[row]->setText(QString::fromLatin1(kRowCaptions[static_cast<std::size_t>(row - 1)]));
    }
    OptionFlaps1->setText(QStringLiteral("Flaps 15 deg."));
    // The second flaps button stands for a different setting on each form, 0 degrees for takeoff
    // and 10 for landing, so code that reads it must take the panel kind into account.
    OptionFlaps2->setText(kind_ == PanelKind::Takeoff ? QStringLiteral("Flaps  0 deg.")
                                                      : QStringLiteral("Flaps 10 deg."));
    OptionEAI1->setText(QStringLiteral("Anti-Ice Off"));
    OptionEAI2->setText(QStringLiteral("Anti-Ice On"));
}

// Every control gets a parent widget, which owns and deletes it. The parent also sets the origin
// of the control's layout position, so moving a control to another container changes what its
// coordinates mean. ComboAttn and LabelAttn are made for takeoff only, the two Vref buttons for
// landing only.
void PerformancePanel::CreateControls() {
    const int p = panelNumber_;
    const bool takeoff = kind_ == PanelKind::Takeoff;

    CommandPrevious = new QPushButton(QStringLiteral("<<"), this);
    // Two numbers go to each panel: Command1 and Command2 on panel 1, Command3 and Command4 on
    // panel 2, Command5 and Command6 on panel 3.
    CommandPrevious->setObjectName(QStringLiteral("Command%1").arg(2 * p - 1));
    CommandNext = new QPushButton(QStringLiteral(">>"), this);
    CommandNext->setObjectName(QStringLiteral("Command%1").arg(2 * p));
    LabelIdent = new QLabel(this);
    LabelIdent->setObjectName(QStringLiteral("LabelIdent%1").arg(p));
    CommandClear = new QPushButton(QStringLiteral("Clear"), this);
    CommandClear->setObjectName(QStringLiteral("CommandClear%1").arg(p));

    FrameAirportInfo = new QGroupBox(QStringLiteral("Airport Information:"), this);
    FrameAirportInfo->setObjectName(NameOn(p, "FrameAirportInfo", "FrameAirportInfo2", "FrameAirportInfo3"));
    FrameWX = new QGroupBox(QStringLiteral("Weather Info."), this);
    // This name counts from 0 like the panel's own (Frame0WX on panel 1), whereas the flaps and
    // anti-ice frames below count from 1 (Frame1Flaps).
    FrameWX->setObjectName(QStringLiteral("Frame%1WX").arg(p - 1));
    FrameSID = new QGroupBox(QStringLiteral("Obstacle/SID"), this);
    FrameSID->setObjectName(NameOn(p, "FrameSID", "FrameSID2", "FrameSID3"));
    FrameACconfig = new QGroupBox(QStringLiteral("Aircraft Configuration"), this);
    FrameACconfig->setObjectName(NameOn(p, "FrameACconfig", "FrameACconfig2", "FrameACconfig3"));
    FrameRWYcondition = new QGroupBox(QStringLiteral("Runway Condition"), this);
    FrameRWYcondition->setObjectName(NameOn(p, "FrameRWYcondition", "FrameRWYcondition2", "FrameRWYcondition3"));

    for (int row = 1; row <= kInputRowCount; ++row) {
        // Rows 1 to 6 belong to the airport frame, 7 to 10 to the weather frame, 11 to 14 to the
        // obstacle frame, and 15 and 16 to the panel itself. The arrow keys in eventFilter use the
        // same limits, so both places must change together.
        QWidget* container = row <= 6    ? FrameAirportInfo
                             : row <= 10 ? static_cast<QWidget*>(FrameWX)
                             : row <= 14 ? static_cast<QWidget*>(FrameSID)
                                         : static_cast<QWidget*>(this);
        Label[row] = new QLabel(container);
        Label[row]->setObjectName(QStringLiteral("Label%1(%2)").arg(p).arg(row));
        Label[row]->setFrameShape(QFrame::Box);
        Label[row]->setAutoFillBackground(true);
        Text[row] = new QLineEdit(container);
        Text[row]->setObjectName(QStringLiteral("Text%1(%2)").arg(p).arg(row));
    }
    // Row 16 has no use on either form yet.
    Label[16]->hide();
    // Hiding the box also takes it out of the Enter sequence, because NextRowShown passes over
    // hidden rows.
    Text[16]->hide();

    CheckSID = new QCheckBox(FrameSID);
    CheckSID->setObjectName(QStringLiteral("CheckSID%1").arg(p));
    CheckObs = new QCheckBox(FrameSID);
    CheckObs->setObjectName(QStringLiteral("CheckObs%1").arg(p));

    // Radio buttons with the same parent exclude one another, so flaps and anti-ice each need a
    // frame of their own; in a single frame, choosing a flaps setting would clear the anti-ice
    // choice.
    FrameFlaps = new QFrame(FrameACconfig);
    FrameFlaps->setObjectName(QStringLiteral("Frame%1Flaps").arg(p));
    FrameEAI = new QFrame(FrameACconfig);
    FrameEAI->setObjectName(QStringLiteral("Frame%1EAI").arg(p));
    OptionFlaps1 = new QRadioButton(QStringLiteral("Flaps 1"), FrameFlaps);
    OptionFlaps1->setObjectName(NameOn(p, "OptionFlaps1", "Option2Flaps1", "Option3Flaps1"));
    OptionFlaps2 = new QRadioButton(QStringLiteral("Flaps 2"), FrameFlaps);
    OptionFlaps2->setObjectName(NameOn(p, "OptionFlaps2", "Option2Flaps2", "Option3Flaps2"));
    OptionEAI1 = new QRadioButton(QStringLiteral("EAI 1"), FrameEAI);
    OptionEAI1->setObjectName(NameOn(p, "OptionEAI1", "Option2EAI1", "Option3EAI1"));
    OptionEAI2 = new QRadioButton(QStringLiteral("EAI 2"), FrameEAI);
    OptionEAI2->setObjectName(NameOn(p, "OptionEAI2", "Option2EAI2", "Option3EAI2"));

    ComboASK = new QComboBox(FrameACconfig);
    ComboASK->setObjectName(QStringLiteral("ComboASK%1").arg(p));
    ComboASK->addItems({QStringLiteral("Operative"), QStringLiteral("Inoperative")});
    LabelASK = new QLabel(QStringLiteral("Antiskid"), FrameACconfig);
    LabelASK->setObjectName(NameOn(p, "LabelASK", "LabelASK2", "LabelASK3"));
    if (takeoff) {
        ComboAttn = new QComboBox(FrameACconfig);
        ComboAttn->setObjectName(QStringLiteral("ComboAttn%1").arg(p));
        ComboAttn->addItems({QStringLiteral("Auto"), QStringLiteral("Stowed")});
        LabelAttn = new QLabel(QStringLiteral("Attenuators"), FrameACconfig);
        LabelAttn->setObjectName(NameOn(p, "LabelAttn", "LabelAttn2", "LabelAttn3"));
    }

    Combo = new QComboBox(FrameRWYcondition);
    Combo->setObjectName(QStringLiteral("Combo%1").arg(p));
    for (const char* condition : kRunwayConditions) Combo->addItem(QString::fromLatin1(condition));
    TextDepth = new QLineEdit(FrameRWYcondition);
    TextDepth->setObjectName(QStringLiteral("TextDepth%1").arg(p));
    LabelInches = new QLabel(QStringLiteral("In."), FrameRWYcondition);
    LabelInches->setObjectName(QStringLiteral("LabelInches%1").arg(p));
    for (int item = 1; item <= 2; ++item) {
        OptionCntam[item] = new QRadioButton(QStringLiteral("Option1"), FrameRWYcondition);
        OptionCntam[item]->setObjectName(QStringLiteral("OptionCntam%1(%2)").arg(p).arg(item));
        OptionCntam[item]->hide();  // state only, copied between the forms
    }

    TextInfo = new QLineEdit(this);
    TextInfo->setObjectName(QStringLiteral("TextInfo(%1)").arg(p));
    TextInfo->setAlignment(Qt::AlignCenter);
    CheckWeight = new QCheckBox(QStringLiteral("Use"), this);
    CheckWeight->setObjectName(QStringLiteral("CheckWeight(%1)").arg(p));
    CommandGo = new QPushButton(QStringLiteral("Go"), this);
    CommandGo->setObjectName(QStringLiteral("CommandGo%1").arg(p));
    if (!takeoff) {
        CommandVref = new QPushButton(QStringLiteral("Vref"), this);
        CommandVref->setObjectName(QStringLiteral("Command%1Vref").arg(p));
        CommandVref10 = new QPushButton(QStringLiteral("Vref + 10"), this);
        CommandVref10->setObjectName(QStringLiteral("Command%1Vref10").arg(p));
    }

    const QFont outputFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    TextOutputA = new QPlainTextEdit(this);
    TextOutputA->setObjectName(NameOn(p, "TextOutputA", "TextOutputA2", "TextOutputA3"));
    TextOutputB = new QPlainTextEdit(this);
    TextOutputB->setObjectName(NameOn(p, "TextOutputB", "TextOutputB2", "TextOutputB3"));
    for (QPlainTextEdit* box : {TextOutputA, TextOutputB}) {
        box->setReadOnly(true);
        box->setFont(outputFont);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    LabelWarning = new QLabel(this);
    LabelWarning->setObjectName(NameOn(p, "LabelWarning", "LabelWarning2", "LabelWarning3"));
    LabelWarning->setFrameShape(QFrame::Box);
    LabelWarning->setWordWrap(true);
    LabelWarning->setAlignment(Qt::AlignCenter);

    // Keys pressed in these controls reach eventFilter before the controls themselves see them.
    for (QLineEdit* row : Text) row->installEventFilter(this);
    CommandGo->installEventFilter(this);

    if (!takeoff) {
        // The landing form keeps these in its design but never shows them.
        FrameSID->hide();
        // Hiding a frame hides what it holds, so on the landing form rows 11 to 14 stay out of
        // sight and out of the Enter sequence even if ShowSidRows or ShowObstacleRows turns them
        // on.
        FrameFlaps->hide();
        CheckWeight->hide();
    }
}

// Keeps the layout in layout_, where FitOutputBoxes later adjusts it, then places the controls and
// sets their font sizes. Names with no control on this panel are skipped.
void PerformancePanel::ApplyLayout(const PanelLayout& layout) {
    layout_ = layout;
    for (const auto& [name, box] : layout_.boxes) {
        QWidget* control = Control(name);
        if (control == nullptr) continue;
        const double height = box.height;
        // A list's height follows its font, as the toolkit's lists always have.
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // The layout's height is a minimum here: a list whose size hint is taller gets the
            // hint, converted from pixels because Place expects twips.
            Place(control, box.left, box.top, box.width, std::max(height, PixelsToTwips(list->sizeHint().height())));
        } else {
            Place(control, box.left, box.top, box.width, height);
        }
    }
    for (const auto& [name, size] : layout_.fontSizes) {
        QWidget* control = Control(name);
        if (control == nullptr) continue;
        // Changing a copy of the current font alters the size alone; family and weight stay as
        // they were.
        QFont font = control->font();
        font.setPointSizeF(size);
        control->setFont(font);
    }
}

// Returns nullptr when no control has the name. The panel is compared first because findChild
// searches a widget's descendants, at any depth, but not the widget itself.
QWidget* PerformancePanel::Control(const std::string& name) const {
    const QString objectName = QString::fromStdString(name);
    if (objectName == this->objectName()) return const_cast<PerformancePanel*>(this);
    return findChild<QWidget*>(objectName);
}

// Stretches both output boxes down to the bottom margin of the panel's current height, so it has
// to run again when that height changes.
void PerformancePanel::FitOutputBoxes() {
    const double frameHeight = PixelsToTwips(height());
    const bool takeoff = kind_ == PanelKind::Takeoff;
    const PanelNames names(kind_, panelNumber_);
    // These are references, so the new heights are stored in layout_ as well as applied to the
    // widgets.
    ControlBox& boxA = layout_[names.TextOutputA];
    ControlBox& boxB = layout_[names.TextOutputB];
    // With a panel 9000 twips high and box A at 5000, takeoff gives 9000 - 5000 - 450 = 3550 and
    // landing 9000 - 5000 - 720 = 3280. On a panel only 5300 high the result would be negative,
    // and the floor of 300 applies.
    boxA.height = std::max(300.0, frameHeight - boxA.top - (takeoff ? 450 : 720));
    boxB.height = boxA.height;
    Place(TextOutputA, boxA.left, boxA.top, boxA.width, boxA.height);
    Place(TextOutputB, boxB.left, boxB.top, boxB.width, boxB.height);
}

// Returns the panel to its starting state whatever it showed before, results and verdict included.
void PerformancePanel::ShowDesignValues() {
    for (QLineEdit* row : Text) row->clear();
    OptionFlaps2->setChecked(true);
    OptionEAI1->setChecked(true);
    CheckSID->setChecked(false);
    CheckObs->setChecked(false);
    // The rows are hidden directly rather than through the check boxes' signals: clearing a box
    // that is already clear emits none, as happens when the constructor calls this.
    ShowSidRows(false);
    ShowObstacleRows(false);
    CheckWeight->setChecked(true);
    for (QComboBox* list : {Combo, ComboASK, ComboAttn}) {
        // ComboAttn is null on the landing form.
        if (list != nullptr) list->setCurrentIndex(0);
    }
    ShowDepthFor(0);
    TextDepth->setText(QStringLiteral("Depth"));
    // Item 0 matches neither button, so both end up cleared.
    SetContaminationOption(0);
    TextInfo->setText(QStringLiteral("Airport Name, Location"));
    ShowOutputs("", kColorBlack, "");
    ShowVerdict("", kColorBlack);
    QFont verdictFont = font();
    verdictFont.setBold(true);
    LabelWarning->setFont(verdictFont);
}

// Returning true consumes the key; returning false leaves it to the control, so ordinary typing in
// a row works as usual.
bool PerformancePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == CommandGo) {
        // Other keys, Space included, keep the button's normal behaviour.
        if (!enter) return false;
        CommandGo->click();
        return true;
    }
    int row = 0;
    for (int r = 1; r <= kInputRowCount; ++r) {
        if (watched == Text[r]) row = r;
    }
    if (row == 0) return false;
    if (enter) {
        // With rows 11 to 14 hidden, Enter goes from row 10 to row 15. From row 15 nothing
        // follows, since row 16 is hidden, so Go gets the focus and a second Enter runs it.
        const int next = NextRowShown(row);
        if (next != 0) {
            FocusRow(next);
        } else if (CommandGo->isVisibleTo(this) && CommandGo->isEnabled()) {
            CommandGo->setFocus(Qt::OtherFocusReason);  // without running it
        }
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // The rows of one frame form a column: 1 to 6, 7 to 10, 11 to 14.
        const int first = row <= 6 ? 1 : row <= 10 ? 7 : row <= 14 ? 11 : row;
        // Row 15 is a column by itself, so the arrow keys do not leave it.
        const int last = row <= 6 ? 6 : row <= 10 ? 10 : row <= 14 ? 14 : row;
        const int step = key == Qt::Key_Up ? -1 : 1;
        // Hidden rows are stepped over and the search stops at the column's end: Down in row 6
        // would reach 7, past last, so the focus stays. The key is consumed either way.
        for (int r = row + step; r >= first && r <= last; r += step) {
            if (Text[r]->isVisibleTo(this)) {
                FocusRow(r);
                break;
            }
        }
        return true;
    }
    return false;
}

// The next input row after `row` that the panel shows, or 0 when there is none.
int PerformancePanel::NextRowShown(int row) const {
    for (int r = row + 1; r <= kInputRowCount; ++r) {
        // isVisibleTo asks whether the row would show if the panel did, so the answer does not
        // depend on the panel itself being on screen.
        if (Text[r]->isVisibleTo(this) && Text[r]->isEnabled()) return r;
    }
    return 0;
}

void PerformancePanel::FocusRow(int row) {
    Text[row]->setFocus(Qt::TabFocusReason);
    // With the old value selected, typing replaces it.
    Text[row]->selectAll();
}

// Conditions 2 to 4 ask for a depth; 1 (Wet Runway) and 5 (Compact Snow) do not. Hiding the box
// leaves its text in place.
void PerformancePanel::ShowDepthFor(int runwayCondition) {
    const bool depthAsked = runwayCondition >= 2 && runwayCondition <= 4;
    TextDepth->setVisible(depthAsked);
    LabelInches->setVisible(depthAsked);
}

// Affects the entry boxes alone: the captions are not touched, and a hidden box keeps its text.
void PerformancePanel::ShowSidRows(bool shown) {
    Text[11]->setVisible(shown);
    Text[12]->setVisible(shown);
}

void PerformancePanel::ShowObstacleRows(bool shown) {
    Text[13]->setVisible(shown);
    Text[14]->setVisible(shown);
}

// The given colours go to the controls listed by PanelColourControls, while rows 1 to 15 and the
// output boxes get fixed colours. The verdict label is among the listed controls and so takes
// foreColour; verdictColour_ still holds the verdict's own colour and must be applied again for it
// to show.
void PerformancePanel::ApplyColours(long backColour, long foreColour) {
    for (QWidget* control : PanelColourControls()) {
        SetBackColor(control, backColour);
        SetForeColor(control, foreColour);
    }
    for (int row = 1; row <= kStoredRows; ++row) {
        SetBackColor(Label[row], kColorWhite);
        SetForeColor(Label[row], kSystemColorFlag | 18);  // button text
        SetBackColor(Text[row], kColorWhite);
        SetForeColor(Text[row], kColorBlack);
    }
    for (QWidget* box : {static_cast<QWidget*>(TextOutputA), static_cast<QWidget*>(TextOutputB)}) {
        SetBackColor(box, kColorWhite);
        SetForeColor(box, kColorBlack);
    }
    ShowTextAColour();  // box A keeps the colour its run gave it
}

// FrameSID is left out for landing, where it is hidden. The row labels, entry boxes and output
// boxes are absent because ApplyColours gives them colours of their own.
std::vector<QWidget*> PerformancePanel::PanelColourControls() const {
    std::vector<QWidget*> controls{const_cast<PerformancePanel*>(this)};
    if (kind_ == PanelKind::Takeoff) controls.push_back(FrameSID);
    controls.insert(controls.end(), {FrameWX, FrameAirportInfo, FrameACconfig, FrameRWYcondition, FrameFlaps, FrameEAI,
                                     OptionEAI1, OptionEAI2, OptionFlaps1, OptionFlaps2, OptionCntam[1], OptionCntam[2],
                                     LabelWarning, TextInfo, CheckWeight});
    return controls;
}

void PerformancePanel::ShowVerdict(const std::string& caption, long colour) {
    // Remembered because ApplyColours later overwrites the label's text colour.
    verdictColour_ = colour;
    LabelWarning->setText(QString::fromStdString(caption));
    SetForeColor(LabelWarning, colour);
}

namespace {

// Output texts end their lines in CR LF; the boxes break lines at LF.
QString BoxText(const std::string& text) {
    QString boxText = QString::fromStdString(text);
    // Only the pair is replaced: "A\r\nB" becomes "A\nB", and a lone LF passes unchanged.
    boxText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return boxText;
}

}  // namespace

// Replaces the text of both boxes, so an empty string clears a box. The colour applies to box A
// and is stored first, because ShowTextAColour reads the member.
void PerformancePanel::ShowOutputs(const std::string& textA, long colourA, const std::string& textB) {
    TextOutputA->setPlainText(BoxText(textA));
    textAColour_ = colourA;
    ShowTextAColour();
    TextOutputB->setPlainText(BoxText(textB));
}

void PerformancePanel::ShowTextAColour() { SetForeColor(TextOutputA, textAColour_); }

void PerformancePanel::SetContaminationOption(int item) {
    for (int i = 1; i <= 2; ++i) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
        // while the state is set. Going from item 1 to item 0, button 1 would otherwise stay
        // checked.
        OptionCntam[i]->setAutoExclusive(false);
        OptionCntam[i]->setChecked(i == item);
        OptionCntam[i]->setAutoExclusive(true);
    }
}

}  // namespace rv5
