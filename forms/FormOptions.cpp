/*
 * Builds the options window, tries colours on the active panel while it is open, then keeps or
 * undoes the choice. Load copies the panel's colour pair and the font and orientation codes into
 * the Dum fields before it selects the matching buttons, because selecting them writes to the
 * shared display scheme. Swatch clicks put the current choice in TempPozadina and TempPrednja and
 * paint it at once; Save paints and stores that pair, while Cancel by day paints the Dum pair
 * again. While NightView is -1, swatch clicks do nothing. The event filter turns mouse releases on
 * swatches into clicks and lets the window be dragged.
 */
#include "forms/FormOptions.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "engine/PanelColors.h"
#include "engine/ProgramState.h"
#include "forms/ControlColours.h"
#include "forms/FontFamilies.h"
#include "forms/NightView.h"
#include "forms/PerformanceForm.h"
#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

// The cast through int makes the value negative before it widens, so it is the same number whether
// long has 32 or 64 bits. Cast straight to a 64-bit long it would be positive.
constexpr long kButtonFace = static_cast<long>(static_cast<int>(0x8000000FU));
constexpr long kBlue = 0x00FF0000L;

// Palette and paired text colour of swatches 1 to 15 (red in the low byte).
constexpr std::array<long, kSwatchCount> kPalette{0x00FFFFFFL, 0x00DBEDF4L, kButtonFace, 0x00808080L, 0x00000000L,
                                                  0x00FAF4DAL, 0x00C9F9FAL, 0x00423F1CL, 0x00ECECFFL, 0x00404080L,
                                                  0x004A2B13L, 0x0099B3C6L, 0x00556671L, 0x000C2141L, 0x00B3C8C5L};
// Which palette colour each swatch's text takes: black (5), white (1), or pale yellow (7)
// on the mid grey.
constexpr std::array<int, kSwatchCount> kPairedWith{5, 5, 5, 7, 1, 5, 5, 1, 5, 1, 1, 5, 1, 1, 5};

// Measures are in twips, relative to the control's parent, and each of the four is converted on
// its own.
void Place(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void Pair(QWidget* control, long back, long fore) {
    SetBackColor(control, back);
    SetForeColor(control, fore);
}

}  // namespace

// Swatches count from 1, the array from 0. A number outside 1 to 15 makes at() throw
// std::out_of_range; 0 does too, since -1 turns into a huge unsigned index.
long SwatchColour(int swatch) { return kPalette.at(static_cast<std::size_t>(swatch - 1)); }
// The paired entry is itself a swatch number, looked up a second time. Swatch 4, the mid grey,
// holds 7, so its text takes the colour of swatch 7, 0x00C9F9FA; swatch 8 holds 1 and gets white.
long SwatchTextColour(int swatch) { return SwatchColour(kPairedWith.at(static_cast<std::size_t>(swatch - 1))); }

// Paints both forms, whichever is in use, and touches the widgets alone: the stored scheme changes
// in CommandSaveClick.
void ApplyPanelColors(PerformanceForm& takeoff, PerformanceForm& landing, int panel, long backColour, long foreColour) {
    if (panel < 1 || panel > kPanelCount) return;
    for (PerformanceForm* form : {&takeoff, &landing}) {
        const std::vector<QWidget*> controls = form->Panel(panel).PanelColourControls();
        // The frames and options take the ground first, then the text; the last three
        // (verdict, airport name, "Use") each take both in turn.
        const std::size_t pairs = controls.size() - 3;
        // Two separate passes: these controls all have their new ground before the first text
        // colour changes. The split relies on the list ending with its three special controls, so
        // a control added to it belongs before them.
        for (std::size_t i = 0; i < pairs; ++i) SetBackColor(controls[i], backColour);
        for (std::size_t i = 0; i < pairs; ++i) SetForeColor(controls[i], foreColour);
        for (std::size_t i = pairs; i < controls.size(); ++i) Pair(controls[i], backColour, foreColour);
    }
}

// State and both forms are held by reference and must outlive the window. The controls must exist
// before Load runs, since Load checks buttons and places swatches. Constructing the window already
// acts on the program: Load may write the font and orientation codes and repaint the forms.
FormOptions::FormOptions(ProgramState& state, PerformanceForm& takeoff, PerformanceForm& landing,
                         std::function<bool()> saveSettings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      takeoff_(takeoff),
      landing_(landing),
      saveSettings_(std::move(saveSettings)) {
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(TwipsToPixels(6105), TwipsToPixels(5985));
    CreateControls();
    Load();
}

// Radio buttons exclude one another within one parent. That gives three independent groups: the
// sizes in FrameFonts, the weights in Frame2 and the orientations in Frame1. Moving a button to
// another parent would change which choices can stand together.
void FormOptions::CreateControls() {
    const QFont option = FormFont("MS Sans Serif", 9.75, true);
    auto caption = [this](QWidget* parent, const char* text, const char* name, std::string_view family, double size) {
        auto* label = new QLabel(QString::fromLatin1(text), parent);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(FormFont(family, size, true));
        // A caption lies over its frame and gets the mouse first, so it needs the filter itself
        // for a drag to start on its text.
        label->installEventFilter(this);
        return label;
    };
    auto radio = [&option](QWidget* parent, const char* text, const char* name) {
        auto* button = new QRadioButton(QString::fromLatin1(text), parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(option);
        return button;
    };
    Label4 = caption(this, "Form Options", "Label4", "MS Sans Serif", 12);
    Place(Label4, 150, 60, 5775, 375);

    FrameFonts = new QGroupBox(this);
    FrameFonts->setObjectName(QStringLiteral("FrameFonts"));
    FrameFonts->installEventFilter(this);
    Place(FrameFonts, 2520, 480, 3255, 1875);
    Label3 = caption(FrameFonts, "Form Fonts", "Label3", "Verdana", 9.75);
    SetForeColor(Label3, kBlue);
    Place(Label3, 795, 240, 1395, 255);
    OptionOriginal = radio(FrameFonts, "Original", "OptionOriginal");
    Place(OptionOriginal, 150, 660, 1275, 240);
    OptionSmall = radio(FrameFonts, "Small", "OptionSmall");
    Place(OptionSmall, 150, 960, 1155, 240);
    OptionMedium = radio(FrameFonts, "Medium", "OptionMedium");
    Place(OptionMedium, 150, 1260, 1275, 240);
    OptionLarge = radio(FrameFonts, "Large", "OptionLarge");
    Place(OptionLarge, 150, 1560, 1035, 240);
    Frame2 = new QFrame(FrameFonts);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Place(Frame2, 1680, 660, 1455, 975);
    OptionRegular = radio(Frame2, "Regular", "OptionRegular");
    Place(OptionRegular, 120, 240, 1250, 240);
    OptionBold = radio(Frame2, "Bold", "OptionBold");
    Place(OptionBold, 120, 540, 960, 240);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->installEventFilter(this);
    Place(Frame3, 120, 2520, 4320, 3135);
    Label2 = caption(Frame3, "Form Background Color", "Label2", "MS Sans Serif", 9.75);
    SetForeColor(Label2, kBlue);
    Place(Label2, 120, 180, 2595, 315);
    for (int k = 1; k <= kSwatchCount; ++k) {
        Picture[k] = new QLabel(Frame3);
        Picture[k]->setObjectName(QStringLiteral("Picture%1").arg(k));
        // A label takes no focus by default; this lets the Tab key and showEvent reach the swatch.
        // Position and colour come later, in Load.
        Picture[k]->setFocusPolicy(Qt::StrongFocus);
        Picture[k]->installEventFilter(this);
    }

    CommandSave = new QPushButton(QStringLiteral("Save"), this);
    CommandSave->setObjectName(QStringLiteral("CommandSave"));
    CommandSave->setFont(option);
    Place(CommandSave, 4750, 3800, 975, 450);
    CommandCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    CommandCancel->setFont(option);
    Place(CommandCancel, 4740, 4500, 975, 450);

    // The orientation group is never shown; the load selects its options all the same.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Place(Frame1, 120, 500, 2235, 1275);
    Frame1->hide();
    Label1 = caption(Frame1, "Form Orientation", "Label1", "Verdana", 9.75);
    SetForeColor(Label1, kBlue);
    Place(Label1, 130, 220, 1935, 255);
    OptionLandscape = radio(Frame1, "Lanscape", "OptionLandscape");
    Place(OptionLandscape, 420, 540, 1395, 255);
    OptionPortrait = radio(Frame1, "Portrait", "OptionPortrait");
    Place(OptionPortrait, 420, 840, 1155, 255);

    // The window filters its own events too, so that a drag can begin on its bare background.
    installEventFilter(this);
    // The clicked signal fires for a user's click and not for setChecked, which is why Load calls
    // the steps itself. Regular and Bold have no step: a change of weight alone reaches FontScheme
    // when a size is clicked next or when Save reads the buttons.
    connect(OptionOriginal, &QRadioButton::clicked, this, [this] { SizeStep(0); });
    connect(OptionSmall, &QRadioButton::clicked, this, [this] { SizeStep(1); });
    connect(OptionMedium, &QRadioButton::clicked, this, [this] { SizeStep(2); });
    connect(OptionLarge, &QRadioButton::clicked, this, [this] { SizeStep(3); });
    connect(OptionLandscape, &QRadioButton::clicked, this, [this] { OrientationStep(kLandscape); });
    connect(OptionPortrait, &QRadioButton::clicked, this, [this] { OrientationStep(kPortrait); });
    connect(CommandSave, &QPushButton::clicked, this, &FormOptions::CommandSaveClick);
    connect(CommandCancel, &QPushButton::clicked, this, &FormOptions::CommandCancelClick);
}

// Works in a fixed order: snapshot, weight, size, orientation, swatches, night view. The snapshot
// has to come first, because the steps further down overwrite the scheme fields that Cancel needs.
void FormOptions::Load() {
    AppState& app = state_.appState;
    DisplayScheme& scheme = state_.displayScheme;
    ColorChanged = false;
    const bool takeoffMode = app.MainMode == "Takeoff";
    if (takeoffMode || app.MainMode == "Landing") {
        PerformanceForm& form = takeoffMode ? takeoff_ : landing_;
        // Without a known mode and a panel from 1 to 3 the Dum pair keeps its previous value, 0 in
        // a new window, and the caption stays "Form Options".
        if (app.ActivePanel >= 1 && app.ActivePanel <= kPanelCount) {
            DumColor = BackColor(&form.Panel(app.ActivePanel));
            DumForeColor = ForeColor(&form.Panel(app.ActivePanel));
            Label4->setText(QStringLiteral("%1 - %2 Form Options")
                                .arg(takeoffMode ? QStringLiteral("Takeoff") : QStringLiteral("Landing"))
                                .arg(app.ActivePanel));
        }
    }
    TempPozadina = DumColor;
    TempPrednja = DumForeColor;
    DumSchemeForm = scheme.Orientation;
    DumSchemeFont = scheme.FontScheme;
    // Selecting an option from here runs its step, as a click would.
    auto select = [](QRadioButton* option, const std::function<void()>& step) {
        option->setChecked(true);
        step();
    };
    // In a new window neither weight is checked yet, so SizeStep(0) finds Regular off and stores 0
    // + 10 = 10. Checking Bold afterwards agrees with that code, and the lines below read 10 as
    // well.
    if (app.ShowAgreementAtStart) {
        select(OptionLandscape, [this] { OrientationStep(kLandscape); });
        select(OptionOriginal, [this] { SizeStep(0); });
        OptionBold->setChecked(true);
    }
    const int code = scheme.FontScheme;
    // The weight must be checked before the size loop, because SizeStep reads it. With code 2,
    // Regular is checked here and SizeStep(2) stores 2 again; were it still unchecked, the step
    // would store 12. A code outside 0 to 3 and 10 to 13 selects neither a weight nor a size.
    if (code >= 10 && code <= 13) OptionBold->setChecked(true);
    if (code >= 0 && code <= 3) OptionRegular->setChecked(true);
    const std::array<QRadioButton*, 4> sizes{OptionOriginal, OptionSmall, OptionMedium, OptionLarge};
    for (int size = 0; size < 4; ++size) {
        if (scheme.FontScheme == size || scheme.FontScheme == size + 10) {
            select(sizes[static_cast<std::size_t>(size)], [this, size] { SizeStep(size); });
        }
    }
    // The step writes the same code back, but also runs DoSchemeFont on the takeoff form.
    if (scheme.Orientation == kLandscape) {
        select(OptionLandscape, [this] { OrientationStep(kLandscape); });
    } else if (scheme.Orientation == kPortrait) {
        select(OptionPortrait, [this] { OrientationStep(kPortrait); });
    }
    for (int k = 1; k <= kSwatchCount; ++k) Color[k] = SwatchColour(k);
    constexpr std::array<double, 5> kColumns{100, 900, 1700, 2500, 3300};
    for (int k = 1; k <= kSwatchCount; ++k) {
        // Five swatches to a row, without gaps. Swatch 7 has (7 - 1) % 5 = 1 and (7 - 1) / 5 = 1,
        // so its left is 900 and its top 500 + 400 = 900.
        Place(Picture[k], kColumns[static_cast<std::size_t>((k - 1) % 5)], 500 + 400 * ((k - 1) / 5), 800, 400);
        SetBackColor(Picture[k], Color[k]);
        Picture[k]->setFrameShape(QFrame::Box);  // every swatch opens with its border
    }
    firstInTabOrder = 0;
    // Stops at the first swatch whose colour equals the panel's ground as read on opening. A
    // ground outside the palette leaves 0, and showEvent then moves no focus.
    for (int k = 1; k <= kSwatchCount && firstInTabOrder == 0; ++k) {
        if (Color[k] == DumColor) firstInTabOrder = k;
    }
    // NightView is -1 while night view is on. The night colours are then painted again and the
    // Temp pair keeps the snapshot; by day the pair is read afresh from the takeoff form.
    if (scheme.NightView == -1) {
        DoCommandInvertBlack(takeoff_, landing_, app);
    } else {
        SaveColorsBeforeNite();
    }
}

void FormOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstInTabOrder != 0) Picture[firstInTabOrder]->setFocus(Qt::TabFocusReason);
}

// The code carries size and weight together: 0 to 3 are the sizes in regular and 10 to 13 the same
// sizes in bold, so Large with Bold gives 3 + 10 = 13. Anything but a checked Regular counts as
// bold. No form is refreshed here; that is left to later DoSchemeFont calls.
void FormOptions::SizeStep(int regularCode) {
    state_.displayScheme.FontScheme = OptionRegular->isChecked() ? regularCode : regularCode + 10;
}

void FormOptions::OrientationStep(int code) {
    state_.displayScheme.Orientation = code;
    takeoff_.DoSchemeFont();
}

// Sets the Temp pair that a Save without a swatch click will paint and store. ActivePanelIndex
// counts from 0 and Panel from 1, hence the + 1; an index out of range leaves the pair as Load set
// it.
void FormOptions::SaveColorsBeforeNite() {
    const int index = state_.appState.ActivePanelIndex;
    if (index < 0 || index >= kPanelCount) return;
    const PerformancePanel& frame = takeoff_.Panel(index + 1);
    TempPozadina = BackColor(&frame);
    TempPrednja = ForeColor(&frame);
}

// Paints a preview and remembers it without storing it in the scheme. Under night view it returns
// before ColorChanged is set, which is how CommandSaveClick can tell that the day colours were
// left alone.
void FormOptions::SwatchClick(int swatch) {
    if (state_.displayScheme.NightView == -1) return;
    TempPozadina = Color[swatch];
    ColorChanged = true;
    TempPrednja = SwatchTextColour(swatch);
    const int panel = state_.appState.ActivePanel;
    if (panel >= 1 && panel <= kPanelCount) ApplyPanelColors(takeoff_, landing_, panel, TempPozadina, TempPrednja);
    // Leaves a border on the chosen swatch alone; until the first click all fifteen have one.
    for (int k = 1; k <= kSwatchCount; ++k) Picture[k]->setFrameShape(k == swatch ? QFrame::Box : QFrame::NoFrame);
}

// A mode that is neither "Takeoff" nor "Landing" gives the landing form too.
PerformanceForm& FormOptions::MainForm() { return state_.appState.MainMode == "Takeoff" ? takeoff_ : landing_; }

// The active panel's controls that "Save" colours; the takeoff form's verdict keeps the
// colour of its verdict.
void FormOptions::ColourForSave(PerformanceForm& form, bool takeoff) {
    const int p = state_.appState.ActivePanel;
    if (p < 1 || p > kPanelCount) return;
    PerformancePanel& panel = form.Panel(p);
    std::vector<QWidget*> controls{&panel};
    // FrameSID, LabelAttn and CheckWeight join the list for the takeoff form and are left out for
    // landing.
    if (takeoff) controls.push_back(panel.FrameSID);
    controls.insert(controls.end(), {panel.FrameWX, panel.FrameAirportInfo, panel.FrameACconfig,
                                     panel.FrameRWYcondition, panel.FrameFlaps, panel.FrameEAI, panel.OptionEAI1,
                                     panel.OptionEAI2, panel.OptionFlaps1, panel.OptionFlaps2, panel.LabelASK});
    if (takeoff) controls.push_back(panel.LabelAttn);
    controls.push_back(panel.LabelInches);
    if (takeoff) controls.push_back(panel.CheckWeight);
    for (QWidget* control : controls) Pair(control, TempPozadina, TempPrednja);
    // The verdict takes the new ground, but on the takeoff form its text colour is worked out from
    // the displayed string: exactly "Weight Not Limited!" gives green, anything else red, an empty
    // label included. Rewording that verdict elsewhere must be matched here.
    SetBackColor(panel.LabelWarning, TempPozadina);
    if (takeoff) {
        SetForeColor(panel.LabelWarning,
                     panel.LabelWarning->text() == QStringLiteral("Weight Not Limited!") ? kColorGreen : kColorRed);
    } else {
        SetForeColor(panel.LabelWarning, TempPrednja);
    }
    Pair(static_cast<QWidget*>(panel.TextInfo), TempPozadina, TempPrednja);
}

// Paints the Dum pair, read before a swatch could be tried, and not the Temp pair that follows the
// clicks. An active panel outside 1 to 3 leaves the form alone.
void FormOptions::ColourForCancel(PerformanceForm& form, bool takeoff) {
    const int p = state_.appState.ActivePanel;
    if (p < 1 || p > kPanelCount) return;
    PerformancePanel& panel = form.Panel(p);
    std::vector<QWidget*> controls{&panel};
    if (takeoff) controls.push_back(panel.FrameSID);
    controls.insert(controls.end(), {panel.FrameWX, panel.FrameAirportInfo, panel.FrameACconfig,
                                     panel.FrameRWYcondition, panel.FrameFlaps, panel.FrameEAI, panel.OptionEAI1,
                                     panel.OptionEAI2, panel.OptionFlaps1, panel.OptionFlaps2, panel.LabelASK});
    if (takeoff) controls.push_back(panel.LabelAttn);
    controls.insert(controls.end(), {static_cast<QWidget*>(panel.LabelInches),
                                     static_cast<QWidget*>(panel.LabelWarning), static_cast<QWidget*>(panel.TextInfo)});
    for (QWidget* control : controls) Pair(control, DumColor, DumForeColor);
}

// Paints first, then settles the scheme codes, refreshes the fonts and stores the colours; the
// settings are written after that, so that the callback finds the finished scheme.
void FormOptions::CommandSaveClick() {
    DisplayScheme& scheme = state_.displayScheme;
    const bool night = scheme.NightView == -1;
    if (!night || ColorChanged) {
        ColourForSave(takeoff_, true);
        ColourForSave(landing_, false);
    } else {
        DoCommandInvertBlack(takeoff_, landing_, state_.appState);
    }
    if (OptionLandscape->isChecked()) scheme.Orientation = kLandscape;
    if (OptionPortrait->isChecked()) scheme.Orientation = kPortrait;
    const std::array<QRadioButton*, 4> sizes{OptionOriginal, OptionSmall, OptionMedium, OptionLarge};
    // The buttons are read again because a change of weight alone has run no step. Medium with
    // Bold gives 2 + 10 = 12; with neither weight checked the code stays as it is.
    for (int size = 0; size < 4; ++size) {
        if (!sizes[static_cast<std::size_t>(size)]->isChecked()) continue;
        if (OptionRegular->isChecked()) scheme.FontScheme = size;
        if (OptionBold->isChecked()) scheme.FontScheme = size + 10;
    }
    MainForm().DoSchemeFont();
    // Under night view the panels show black and white, not the pilot's colours: the stored
    // day pair stays, so that day view later brings back the colours chosen by day.
    const int p = state_.appState.ActivePanel;
    if ((!night || ColorChanged) && p >= 1 && p <= kPanelCount) {
        scheme.PanelBackColor[p] = TempPozadina;
        scheme.PanelForeColor[p] = TempPrednja;
    }
    if (night && !ColorChanged) DoCommandInvertBlack(takeoff_, landing_, state_.appState);
    // An empty callback is allowed and skipped.
    if (saveSettings_) saveSettings_();
    if (state_.appState.MainMode == "Takeoff") takeoff_.setEnabled(true);
    if (state_.appState.MainMode == "Landing") landing_.setEnabled(true);
    CloseWindow();
}

// Under night view swatch clicks are ignored, so there is no day preview to replace, and
// repainting the night colours takes the place of ColourForCancel.
void FormOptions::CommandCancelClick() {
    DisplayScheme& scheme = state_.displayScheme;
    const bool takeoffMode = state_.appState.MainMode == "Takeoff";
    if (scheme.NightView == -1) {
        DoCommandInvertBlack(takeoff_, landing_, state_.appState);
        MainForm().setEnabled(true);
        CloseWindow();
        return;
    }
    ColourForCancel(MainForm(), takeoffMode);
    // The codes go back before DoSchemeFont runs, so that the call meets the old scheme and not
    // the one being tried.
    scheme.Orientation = DumSchemeForm;
    scheme.FontScheme = DumSchemeFont;
    takeoff_.DoSchemeFont();
    MainForm().setEnabled(true);
    CloseWindow();
}

// Nothing here deletes the window, so its lifetime stays with whoever made it.
void FormOptions::CloseWindow() { hide(); }

// Sees the events of the filtered widgets before they do; returning true swallows an event. A
// swatch acts on the release of a mouse button, whichever button it is.
bool FormOptions::eventFilter(QObject* watched, QEvent* event) {
    for (int k = 1; k <= kSwatchCount; ++k) {
        if (watched == Picture[k] && event->type() == QEvent::MouseButtonRelease) {
            SwatchClick(k);
            return true;
        }
    }
    const bool dragSurface = watched == this || watched == Frame3 || watched == FrameFonts || watched == Label2 ||
                             watched == Label3 || watched == Label4;
    if (!dragSurface) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The position is relative to the widget that took the press, and Qt sends the
            // following moves to that same widget. Pressed at (10, 10) and moved to (14, 12), the
            // window shifts by (4, 2), which brings the pointer back to (10, 10) on the widget, so
            // the next difference starts from zero.
            grabbed_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            dragging_ = true;
            setCursor(Qt::SizeAllCursor);
            return true;
        case QEvent::MouseMove:
            if (dragging_) move(pos() + static_cast<QMouseEvent*>(event)->position().toPoint() - grabbed_);
            return true;
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            setCursor(Qt::ArrowCursor);
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace rv5
