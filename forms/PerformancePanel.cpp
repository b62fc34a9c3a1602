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

constexpr std::array<const char*, 7> kRunwayConditions{"Dry Runway", "Wet Runway",   "Water Covered", "Slush Covered",
                                                       "Snow",       "Compact Snow", "Wet Ice"};

// Places a control in its container's client area, all in twips.
void Place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// The name a control has on panel `panel`, from its names on panels 1, 2 and 3.
QString NameOn(int panel, const char* first, const char* second, const char* third) {
    return QString::fromLatin1(panel == 1 ? first : panel == 2 ? second : third);
}

// Row layout of the original scheme: caption height 300, box width 1100, caption width 2400,
// rows 300 apart from 220.
constexpr double kBoxHeight = 300;
constexpr double kBoxWidth = 1100;
constexpr double kCaptionWidth = 2400;
constexpr double kRowPitch = 300;

}  // namespace

PerformancePanel::PerformancePanel(PanelKind kind, int panelNumber, QWidget* parent)
    : QFrame(parent), kind_(kind), panelNumber_(panelNumber) {
    setObjectName(QStringLiteral("Frame%1").arg(panelNumber - 1));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    CreateControls();
    ShowDesignValues();
    LabelNames();
    LayOutOriginal();
    ApplyColours(kColorPanelBack, kColorBlack);
}

void PerformancePanel::LabelNames() {
    for (int row = 1; row <= static_cast<int>(kRowCaptions.size()); ++row) {
        Label[row]->setText(QString::fromLatin1(kRowCaptions[static_cast<std::size_t>(row - 1)]));
    }
    OptionFlaps1->setText(QStringLiteral("Flaps 15 deg."));
    OptionFlaps2->setText(kind_ == PanelKind::Takeoff ? QStringLiteral("Flaps  0 deg.")
                                                      : QStringLiteral("Flaps 10 deg."));
    OptionEAI1->setText(QStringLiteral("Anti-Ice Off"));
    OptionEAI2->setText(QStringLiteral("Anti-Ice On"));
}

void PerformancePanel::CreateControls() {
    const int p = panelNumber_;
    const bool takeoff = kind_ == PanelKind::Takeoff;

    CommandPrevious = new QPushButton(QStringLiteral("<<"), this);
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
    FrameWX->setObjectName(QStringLiteral("Frame%1WX").arg(p - 1));
    FrameSID = new QGroupBox(QStringLiteral("Obstacle/SID"), this);
    FrameSID->setObjectName(NameOn(p, "FrameSID", "FrameSID2", "FrameSID3"));
    FrameACconfig = new QGroupBox(QStringLiteral("Aircraft Configuration"), this);
    FrameACconfig->setObjectName(NameOn(p, "FrameACconfig", "FrameACconfig2", "FrameACconfig3"));
    FrameRWYcondition = new QGroupBox(QStringLiteral("Runway Condition"), this);
    FrameRWYcondition->setObjectName(NameOn(p, "FrameRWYcondition", "FrameRWYcondition2", "FrameRWYcondition3"));

    for (int row = 1; row <= kInputRowCount; ++row) {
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
    Text[16]->hide();

    CheckSID = new QCheckBox(FrameSID);
    CheckSID->setObjectName(QStringLiteral("CheckSID%1").arg(p));
    CheckObs = new QCheckBox(FrameSID);
    CheckObs->setObjectName(QStringLiteral("CheckObs%1").arg(p));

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

    for (QLineEdit* row : Text) row->installEventFilter(this);
    CommandGo->installEventFilter(this);

    if (!takeoff) {
        // The landing form keeps these in its design but never shows them.
        FrameSID->hide();
        FrameFlaps->hide();
        CheckWeight->hide();
    }
}

// The original landscape layout, in twips (the later font schemes replace it).
void PerformancePanel::LayOutOriginal() {
    const bool takeoff = kind_ == PanelKind::Takeoff;

    Place(CommandPrevious, 0, 0, 435, 315);
    Place(CommandNext, 435, 0, 435, 315);
    Place(LabelIdent, 1000, 40, 4000, 255);
    Place(CommandClear, 7200, 0, 800, 315);

    Place(FrameAirportInfo, 0, 355, 3600, 2050);
    Place(FrameWX, 4150, 355, 3600, 1470);
    Place(FrameSID, 3620, 1875, 4400, takeoff ? 1470 : 100);
    for (int row = 1; row <= 14; ++row) {
        const int inFrame = row <= 6 ? row - 1 : row <= 10 ? row - 7 : row - 11;
        const double top = 220 + inFrame * kRowPitch;
        const double captionWidth = row <= 10 ? kCaptionWidth : kCaptionWidth + 800;
        const double gap = (row >= 7 && row <= 10) ? 20 : 0;
        Place(Label[row], 50, top, captionWidth, kBoxHeight);
        Place(Text[row], 50 + captionWidth + gap, top, kBoxWidth, kBoxHeight);
    }
    Place(CheckSID, 3025, 250, 200, 240);
    Place(CheckObs, 3025, 850, 200, 240);

    const double row15Top = takeoff ? 3445 : 2075;
    Place(Label[15], 3670, row15Top, 0.6 * kCaptionWidth, kBoxHeight);
    Place(Text[15], 3670 + 0.6 * kCaptionWidth + 20, row15Top, kBoxWidth, kBoxHeight);
    Place(Label[16], 3670, row15Top + kBoxHeight, kCaptionWidth, kBoxHeight);
    Place(Text[16], 3670 + kCaptionWidth + 20, row15Top + kBoxHeight, kBoxWidth, kBoxHeight);
    Place(CheckWeight, 6280, row15Top, 700, 230);
    Place(CommandGo, 7080, row15Top, 700, 315);

    if (takeoff) {
        Place(FrameACconfig, 0, 2455, 3520, 1670);
        Place(FrameFlaps, 50, 240, 1910, 670);
        Place(FrameEAI, 50, 910, 1910, 670);
        Place(OptionFlaps1, 100, 120, 1710, 260);
        Place(OptionFlaps2, 100, 370, 1660, 260);
        Place(OptionEAI1, 100, 120, 1660, 260);
        Place(OptionEAI2, 100, 370, 1660, 260);
        Place(ComboASK, 1960, 590, 1500, 315);
        Place(ComboAttn, 1960, 1260, 1500, 315);
        Place(LabelASK, 2060, 305, 1500, 255);
        Place(LabelAttn, 2060, 975, 1500, 255);
        Place(FrameRWYcondition, 0, 4125, 3520, 615);
        Place(LabelWarning, 3600, 4195, 4400, 545);
        Place(TextInfo, 3600, 3838, 4400, 327);
    } else {
        Place(FrameACconfig, 0, 2455, 3520, 1141);
        Place(FrameFlaps, 200, 250, 1910, 670);
        Place(FrameEAI, 50, 300, 1860, 670);
        Place(OptionFlaps1, 150, 120, 910, 260);
        Place(OptionFlaps2, 150, 370, 910, 260);
        Place(OptionEAI1, 50, 120, 1700, 260);
        Place(OptionEAI2, 50, 370, 1700, 260);
        Place(ComboASK, 1960, 600, 1500, 315);
        Place(LabelASK, 2060, 315, 1500, 255);
        Place(CommandVref, 4320, 2955, 1095, 315);
        Place(CommandVref10, 5415, 2955, 1095, 315);
        Place(FrameRWYcondition, 0, 3696, 3520, 615);
        Place(LabelWarning, 3600, 3766, 4400, 545);
        Place(TextInfo, 3600, 3409, 4400, 327);
    }
    Place(Combo, 100, 240, 1900, 315);
    Place(TextDepth, 2100, 240, 900, 315);
    Place(LabelInches, 3100, 300, 350, 255);
    Place(OptionCntam[1], 100, 240, 900, 255);
    Place(OptionCntam[2], 1100, 240, 900, 255);
    FitOutputBoxes();
}

void PerformancePanel::FitOutputBoxes() {
    const double frameWidth = PixelsToTwips(width());
    const double frameHeight = PixelsToTwips(height());
    const bool takeoff = kind_ == PanelKind::Takeoff;
    const double top = takeoff ? 4800 : 4431;
    const double widthA = frameWidth / 1.7 - 70;
    const double boxHeight = std::max(600.0, frameHeight - top - (takeoff ? 450 : 720));
    Place(TextOutputA, 20, top, widthA, boxHeight);
    Place(TextOutputB, 20 + widthA + 20, top, frameWidth - widthA - 160, boxHeight);
}

void PerformancePanel::ShowDesignValues() {
    for (QLineEdit* row : Text) row->clear();
    OptionFlaps2->setChecked(true);
    OptionEAI1->setChecked(true);
    CheckSID->setChecked(false);
    CheckObs->setChecked(false);
    ShowSidRows(false);
    ShowObstacleRows(false);
    CheckWeight->setChecked(true);
    for (QComboBox* list : {Combo, ComboASK, ComboAttn}) {
        if (list != nullptr) list->setCurrentIndex(0);
    }
    ShowDepthFor(0);
    TextDepth->setText(QStringLiteral("Depth"));
    SetContaminationOption(0);
    TextInfo->setText(QStringLiteral("Airport Name, Location"));
    ShowOutputs("", kColorBlack, "");
    ShowVerdict("", kColorBlack);
    LabelWarning->setPalette(QPalette());
    QFont verdictFont = font();
    verdictFont.setBold(true);
    LabelWarning->setFont(verdictFont);
}

bool PerformancePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == CommandGo) {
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
        const int last = row <= 6 ? 6 : row <= 10 ? 10 : row <= 14 ? 14 : row;
        const int step = key == Qt::Key_Up ? -1 : 1;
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
        if (Text[r]->isVisibleTo(this) && Text[r]->isEnabled()) return r;
    }
    return 0;
}

void PerformancePanel::FocusRow(int row) {
    Text[row]->setFocus(Qt::TabFocusReason);
    Text[row]->selectAll();
}

void PerformancePanel::ShowDepthFor(int runwayCondition) {
    const bool depthAsked = runwayCondition >= 2 && runwayCondition <= 4;
    TextDepth->setVisible(depthAsked);
    LabelInches->setVisible(depthAsked);
}

void PerformancePanel::ShowSidRows(bool shown) {
    Text[11]->setVisible(shown);
    Text[12]->setVisible(shown);
}

void PerformancePanel::ShowObstacleRows(bool shown) {
    Text[13]->setVisible(shown);
    Text[14]->setVisible(shown);
}

void PerformancePanel::ApplyColours(long backColour, long foreColour) {
    SetColours(this, QPalette::Window, backColour, QPalette::WindowText, foreColour);
    // The row captions keep their white ground and button-text colour; the boxes the system's.
    for (QLabel* caption : Label) {
        SetColours(caption, QPalette::Window, kColorWhite, QPalette::WindowText, kSystemColorFlag | 18);
    }
    for (QWidget* box : BoxesWithOwnGround()) box->setPalette(QPalette());
    ShowTextAColour();  // box A keeps the colour its run gave it
}

void PerformancePanel::ApplyNightColours() {
    SetColours(this, QPalette::Window, kColorBlack, QPalette::WindowText, kColorWhite);
    for (QLabel* caption : Label) SetColours(caption, QPalette::Window, kColorBlack, QPalette::WindowText, kColorWhite);
    for (QWidget* box : BoxesWithOwnGround()) SetColours(box, QPalette::Base, kColorBlack, QPalette::Text, kColorWhite);
    ShowTextAColour();
}

std::vector<QWidget*> PerformancePanel::BoxesWithOwnGround() const {
    std::vector<QWidget*> boxes(Text.begin(), Text.end());
    boxes.insert(boxes.end(), {TextDepth, TextInfo, TextOutputA, TextOutputB});
    return boxes;
}

void PerformancePanel::SetColours(QWidget* widget, QPalette::ColorRole groundRole, long ground,
                                  QPalette::ColorRole textRole, long text) {
    QPalette colours = widget->palette();
    colours.setColor(groundRole, ColorFromBgr(ground));
    colours.setColor(textRole, ColorFromBgr(text));
    widget->setPalette(colours);
}

void PerformancePanel::ShowVerdict(const std::string& caption, long colour) {
    verdictColour_ = colour;
    LabelWarning->setText(QString::fromStdString(caption));
    QPalette verdictPalette = LabelWarning->palette();
    verdictPalette.setColor(QPalette::WindowText, ColorFromBgr(colour));
    LabelWarning->setPalette(verdictPalette);
}

namespace {

// Output texts end their lines in CR LF; the boxes break lines at LF.
QString BoxText(const std::string& text) {
    QString boxText = QString::fromStdString(text);
    boxText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return boxText;
}

}  // namespace

void PerformancePanel::ShowOutputs(const std::string& textA, long colourA, const std::string& textB) {
    TextOutputA->setPlainText(BoxText(textA));
    textAColour_ = colourA;
    ShowTextAColour();
    TextOutputB->setPlainText(BoxText(textB));
}

void PerformancePanel::ShowTextAColour() {
    QPalette boxPalette = TextOutputA->palette();
    boxPalette.setColor(QPalette::Text, ColorFromBgr(textAColour_));
    TextOutputA->setPalette(boxPalette);
}

void PerformancePanel::SetContaminationOption(int item) {
    for (int i = 1; i <= 2; ++i) {
        OptionCntam[i]->setAutoExclusive(false);
        OptionCntam[i]->setChecked(i == item);
        OptionCntam[i]->setAutoExclusive(true);
    }
}

}  // namespace rv5
