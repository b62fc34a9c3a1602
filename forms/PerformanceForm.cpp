/*
 * Runs the main window of either the takeoff or the landing side, with its menus and its stack of
 * panels, one visible at a time. The constructor builds the widgets and wires them so that changes
 * flow into the shared ProgramState; SameAsFormLoad later fills the window from that state.
 * Showing a panel follows a fixed order: the active panel number is settled first, and the font
 * scheme, which lays out only that panel, comes last. Both forms work on the same state, so the
 * active panel and the colours are common to them. Work that reaches beyond the window goes
 * through the host, which may be null.
 */
#include "forms/PerformanceForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cmath>
#include <filesystem>

#include "airports/ui/FrmArptDB.h"
#include "airports/ui/FrmDbUpdate.h"
#include "engine/Numbers.h"
#include "files/RunwayFile.h"
#include "forms/ControlColours.h"
#include "forms/FontFamilies.h"
#include "forms/FormHost.h"
#include "forms/FormOptions.h"
#include "forms/NightView.h"
#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

// A twip is 1/1440 inch, so this width is about 5.7 inches.
constexpr double kOriginalFormWidth = 8250;   // twips
constexpr double kOriginalFormHeight = 7800;  // twips
constexpr const char* kRunwayFileFilter = "Airport (*.a3c)";

// Goes through UTF-16 so that names with non-ASCII letters survive; a narrow string would be read
// in the system's own encoding on Windows.
std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace

// The panels are created before the menus and the resize, because resizeEvent walks through them.
// A panel must also exist before ConnectPanel runs, as the handlers keep a reference to it.
PerformanceForm::PerformanceForm(PanelKind kind, ProgramState& state, FormHost* host)
    : state_(state), host_(host), kind_(kind) {
    setObjectName(kind == PanelKind::Takeoff ? QStringLiteral("Form1T") : QStringLiteral("Form1L"));
    central_ = new QWidget(this);
    setCentralWidget(central_);
    for (int p = 1; p <= kPanelCount; ++p) {
        panels_[p] = new PerformancePanel(kind, p, central_);
        ConnectPanel(p);
        // The check boxes drive these rows only through toggled, which needs a change, so the
        // hidden starting state is set by hand.
        panels_[p]->ShowSidRows(false);
        panels_[p]->ShowObstacleRows(false);
    }
    CreateMenus();
    resize(TwipsToPixels(kOriginalFormWidth), TwipsToPixels(kOriginalFormHeight));
}

// Defaulted here, where FormOptions is a complete type, because optionsWindow_ owns one and has to
// be able to delete it.
PerformanceForm::~PerformanceForm() = default;

// Builds the menu bar in display order. The object names differ between the two forms in places,
// even in letter case, so code that looks up an action by name has to use the name of the right
// form.
void PerformanceForm::CreateMenus() {
    const bool takeoff = kind_ == PanelKind::Takeoff;
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    mnuFileOpen = fileMenu->addAction(QStringLiteral("&Open..."));
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    mnuFileSave = fileMenu->addAction(QStringLiteral("&Save..."));
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    CreateAirportMenus(fileMenu);
    fileMenu->addSeparator();
    mnuFilePrint = fileMenu->addAction(QStringLiteral("&Print"));
    mnuFilePrint->setObjectName(QStringLiteral("mnuFilePrint"));
    MnuFileSaveOutput = fileMenu->addAction(QStringLiteral("Save Output / Print"));
    MnuFileSaveOutput->setObjectName(QStringLiteral("MnuFileSaveOutput"));
    connect(mnuFilePrint, &QAction::triggered, this, &PerformanceForm::MnuFilePrintClick);
    connect(MnuFileSaveOutput, &QAction::triggered, this, &PerformanceForm::MnuFileSaveOutputClick);
    fileMenu->addSeparator();
    mnuFileExit = fileMenu->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    // This is an action placed directly on the menu bar, so one click switches. It carries the
    // name of the other form, not of this one.
    mnuSwitch = menuBar()->addAction(takeoff ? QStringLiteral("&Landing") : QStringLiteral("&Takeoff"));
    mnuSwitch->setObjectName(takeoff ? QStringLiteral("mnuLanding") : QStringLiteral("mnuTakeoff"));
    // The doubled ampersand shows as a plain one, so the caption reads "Weight & Bal." with W as
    // its shortcut.
    mnuWB = menuBar()->addAction(QStringLiteral("&Weight && Bal."));
    mnuWB->setObjectName(QStringLiteral("mnuWB"));

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(takeoff ? QStringLiteral("mnuOptions") : QStringLiteral("MnuOptions"));
    // "Form Si&ze" and "&Fonts" are in the design but never shown.
    mnuOptionsFormSize = mnuOptions->addAction(QStringLiteral("Form Si&ze"));
    mnuOptionsFormSize->setObjectName(QStringLiteral("mnuOptionsFormSize"));
    mnuOptionsFormSize->setVisible(false);
    mnuOptionsColors = mnuOptions->addMenu(QStringLiteral("&Colors and Text"));
    mnuOptionsColors->setObjectName(QStringLiteral("mnuOptionsColors"));
    mnuOptionsSelectColor = mnuOptionsColors->addAction(QStringLiteral("&Select Size and Color"));
    mnuOptionsSelectColor->setObjectName(QStringLiteral("mnuOptionsSelectColor"));
    mnuOptionsResetColor = mnuOptionsColors->addAction(QStringLiteral("&Reset to Original Color"));
    mnuOptionsResetColor->setObjectName(QStringLiteral("mnuOptionsResetColor"));
    mnuOptionsFonts = mnuOptions->addMenu(QStringLiteral("&Fonts"));
    mnuOptionsFonts->setObjectName(QStringLiteral("mnuOptionsFonts"));
    // A submenu's entry is hidden through its menuAction; the visibility of the QMenu itself
    // concerns the popup.
    mnuOptionsFonts->menuAction()->setVisible(false);
    connect(mnuOptionsSelectColor, &QAction::triggered, this, &PerformanceForm::SelectColorClick);
    connect(mnuOptionsResetColor, &QAction::triggered, this, &PerformanceForm::ResetColorClick);
    if (takeoff) {
        QMenu* optionsMenu = mnuOptions;
        MnuUnusedRwy = optionsMenu->addAction(QStringLiteral("Account for Unused Runway"));
        MnuUnusedRwy->setObjectName(QStringLiteral("MnuUnusedRwy"));
        MnuUnusedRwy->setCheckable(true);
        connect(MnuUnusedRwy, &QAction::triggered, this, [this] {
            // The stored value flips between 1 and 0, and a value other than 1 becomes 1. The tick
            // is then set from the stored value rather than left to Qt's own toggling, so the menu
            // cannot drift away from the state.
            state_.performanceOptions.AccountUnusedRunway = state_.performanceOptions.AccountUnusedRunway == 1 ? 0 : 1;
            MnuUnusedRwy->setChecked(state_.performanceOptions.AccountUnusedRunway == 1);
        });
    } else {
        // The landing configuration code picks the landing WAT charts; one of the two is
        // always ticked.
        const auto addConfigItem = [this](const char* caption, const char* name, const char* code) {
            QAction* item = mnuOptions->addAction(QString::fromLatin1(caption));
            item->setObjectName(QString::fromLatin1(name));
            item->setCheckable(true);
            // The handler keeps the bare pointer, so the code passed in must live as long as the
            // action. The string literals passed below do.
            connect(item, &QAction::triggered, this, [this, code] {
                state_.performanceOptions.LandingConfigCode = code;
                // Qt has already toggled the clicked item by now. Clicking the item that was
                // ticked would leave neither ticked, so both are set again from the stored code.
                ShowLandingConfigCode();
            });
            return item;
        };
        MnuConfigAL = addConfigItem("Landing Configuration Code - AL", "MnuConfigAL", "AL");
        MnuConfigAM = addConfigItem("Landing Configuration Code - AM", "MnuConfigAM", "AM");
    }

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpUsing = helpMenu->addAction(QStringLiteral("Main Help"));
    mnuHelpLicense = helpMenu->addAction(QStringLiteral("View License"));
    mnuHelpAbout = helpMenu->addAction(QStringLiteral("&About This Software"));

    connect(mnuFileOpen, &QAction::triggered, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"),
                                                          QString::fromStdString(state_.appState.ProgramFolder),
                                                          QString::fromLatin1(kRunwayFileFilter));
        // A cancelled dialog returns an empty path.
        if (!path.isEmpty()) OpenRunwayFile(path);
    });
    connect(mnuFileSave, &QAction::triggered, this, [this] {
        QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save"),
                                                    QString::fromStdString(state_.appState.ProgramFolder),
                                                    QString::fromLatin1(kRunwayFileFilter));
        if (path.isEmpty()) return;
        // The extension is added only when the name has none: "field" becomes "field.a3c", while
        // "field.txt" is kept as typed.
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".a3c");
        SaveRunwayFileAs(path);
    });
    // Without a host these actions still exist, so the menus look the same, but triggering them
    // does nothing.
    if (host_ != nullptr) {
        connect(mnuFileExit, &QAction::triggered, this, [this] { host_->ExitProgram(); });
        connect(mnuSwitch, &QAction::triggered, this, [this, takeoff] {
            if (takeoff) {
                host_->SwitchToLanding();
            } else {
                host_->SwitchToTakeoff();
            }
        });
        connect(mnuWB, &QAction::triggered, this, [this] { host_->SwitchToWeightBalance(); });
        connect(mnuHelpUsing, &QAction::triggered, this, [this] { host_->ShowHelp(); });
        connect(mnuHelpLicense, &QAction::triggered, this, [this] { host_->ShowLicence(); });
        connect(mnuHelpAbout, &QAction::triggered, this, [this] { host_->ShowAbout(); });
    }
}

// Offers the same two commands twice, under File and under Airports, with one handler shared by
// each pair. The landing form says "Updates" where takeoff says "Update".
void PerformanceForm::CreateAirportMenus(QMenu* fileMenu) {
    const bool takeoff = kind_ == PanelKind::Takeoff;
    const QString update = takeoff ? QStringLiteral("Update") : QStringLiteral("Updates");
    fileMenu->addSeparator();
    mnuFileDatabase = fileMenu->addAction(QStringLiteral("Database"));
    mnuFileDatabase->setObjectName(takeoff ? QStringLiteral("mnuFileDatabase") : QStringLiteral("mnuFileData"));
    mnuFileUpdate = fileMenu->addAction(update);
    // The name is built from the caption, giving mnuFileUpdate on takeoff and mnuFileUpdates on
    // landing. Changing the caption therefore changes the object name too.
    mnuFileUpdate->setObjectName(QStringLiteral("mnuFile") + update);
    QMenu* airportsMenu = menuBar()->addMenu(QStringLiteral("Airports"));
    airportsMenu->setObjectName(QStringLiteral("mnuAirports"));
    mnuAirportsData = airportsMenu->addAction(QStringLiteral("Database"));
    mnuAirportsData->setObjectName(QStringLiteral("mnuAirportsData"));
    mnuAirportsUpdate = airportsMenu->addAction(update);
    mnuAirportsUpdate->setObjectName(QStringLiteral("mnuAirports") + update);

    // The panel is looked up when the command is chosen, not when the menu is built, so the
    // airport window gets the boxes of the panel active at that moment: rows 1, 2, 3 and 6 and the
    // airport text.
    const auto openAirports = [this] {
        PerformancePanel& panel = Panel(state_.appState.ActivePanel);
        FrmArptDB::Open(state_, this,
                        PanelBoxes{panel.Text[1], panel.Text[2], panel.Text[3], panel.Text[6], panel.TextInfo});
    };
    const auto openUpdate = [this] {
        FrmDbUpdate::Open(state_, QString::fromStdString(state_.appState.DatabaseUpdateHost));
    };
    connect(mnuAirportsData, &QAction::triggered, this, openAirports);
    connect(mnuFileDatabase, &QAction::triggered, this, openAirports);
    connect(mnuAirportsUpdate, &QAction::triggered, this, openUpdate);
    connect(mnuFileUpdate, &QAction::triggered, this, openUpdate);
}

// Wires one panel so that its option changes land in slot p of the shared panel options. Most
// handlers listen to change signals rather than clicks, so values set by code, such as loaded
// settings, reach the state as well. The handlers hold references into state_, which must outlive
// this form.
void PerformanceForm::ConnectPanel(int p) {
    PerformancePanel& panel = *panels_[p];
    const bool takeoff = kind_ == PanelKind::Takeoff;
    PanelOptions& options = state_.panelOptions;

    connect(panel.CommandPrevious, &QPushButton::clicked, this, [this] { CommandPreviousClick(); });
    connect(panel.CommandNext, &QPushButton::clicked, this, [this] { CommandNextClick(); });
    connect(panel.CommandGo, &QPushButton::clicked, this, [this, p] { CommandGoClick(p); });
    connect(panel.CommandClear, &QPushButton::clicked, this, [this, p] { CommandClearClick(p); });

    // A negative index is Qt's "nothing selected", and the last real choice is then kept. The
    // second subscript is 1 for takeoff and 2 for landing: choosing entry 3 on landing panel 2
    // sets RunwayCondition[2][2] to 3.
    connect(panel.Combo, &QComboBox::currentIndexChanged, this, [&options, &panel, p, takeoff](int index) {
        if (index < 0) return;
        options.RunwayCondition[p][takeoff ? 1 : 2] = index;
        panel.ShowDepthFor(index);
    });
    connect(panel.ComboASK, &QComboBox::currentIndexChanged, this, [&options, p, takeoff](int index) {
        if (index < 0) return;
        (takeoff ? options.TakeoffAntiskidIndex : options.LandingAntiskidIndex)[p] = index;
    });
    // A panel can come without an attenuator list, in which case the pointer is null and there is
    // nothing to wire.
    if (panel.ComboAttn != nullptr) {
        connect(panel.ComboAttn, &QComboBox::currentIndexChanged, this, [&options, p](int index) {
            if (index >= 0) options.AttenuatorsIndex[p] = index;
        });
    }
    // The depth is kept also while its box is hidden; "Depth" reads as 0.
    connect(panel.TextDepth, &QLineEdit::textChanged, this, [&options, p, takeoff](const QString& text) {
        (takeoff ? options.TakeoffDepth : options.LandingDepth)[p] = ReadLeadingNumber(text.toStdString());
    });
    connect(panel.CheckSID, &QCheckBox::toggled, &panel, &PerformancePanel::ShowSidRows);
    connect(panel.CheckObs, &QCheckBox::toggled, &panel, &PerformancePanel::ShowObstacleRows);
    // Watching one button of the pair is enough, because toggled fires when it goes off as well as
    // when it goes on. The stored 1 stands for the same button that ReadTakeoffPanel reports as
    // flaps15.
    connect(panel.OptionFlaps1, &QRadioButton::toggled, this,
            [&options, p](bool on) { options.TakeoffFlaps[p] = on ? 1 : 0; });
    connect(panel.OptionEAI2, &QRadioButton::toggled, this, [&options, p, takeoff](bool on) {
        (takeoff ? options.TakeoffAntiIce : options.LandingAntiIce)[p] = on ? 1 : 0;
    });
    // One test covers both buttons, so a panel must have both of them or neither.
    if (panel.CommandVref != nullptr) {
        connect(panel.CommandVref, &QPushButton::clicked, this,
                [this] { state_.performanceOptions.ApproachSpeedChoice = 1; });
        connect(panel.CommandVref10, &QPushButton::clicked, this,
                [this] { state_.performanceOptions.ApproachSpeedChoice = 2; });
    }
}

// Brings the window in line with the shared state, and can run again after Unload. Colours come
// before ShowActivePanel and DoSchemeFont, because the layout step recolours the row labels and
// must have the last word on them.
void PerformanceForm::SameAsFormLoad() {
    const AppState& app = state_.appState;
    QPoint position(TwipsToPixels(app.MainFormLeft), TwipsToPixels(app.MainFormTop));
    // A position kept from a screen that is no longer there would hide the form.
    if (QGuiApplication::screenAt(position) == nullptr && QGuiApplication::primaryScreen() != nullptr) {
        // The available area leaves out task bars and docks, so the title bar stays within reach.
        position = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    }
    move(position);
    for (int p = 1; p <= kPanelCount; ++p) {
        PerformancePanel& panel = *panels_[p];
        const bool takeoff = kind_ == PanelKind::Takeoff;
        // Setting the index fires the handler from ConnectPanel, which stores the same value back.
        // If the index was already right no signal comes, hence the direct ShowDepthFor call after
        // it.
        panel.Combo->setCurrentIndex(state_.panelOptions.RunwayCondition[p][takeoff ? 1 : 2]);
        panel.ShowDepthFor(panel.Combo->currentIndex());
        panel.LabelIdent->setText(QString::fromStdString(app.TailNumber + "  " + app.ModelName));
        panel.LabelNames();
        if (state_.displayScheme.NightView != -1) ColourPanel(p);
    }
    // Night view, marked by -1, is applied once after the loop, since it treats both forms
    // together instead of panel by panel.
    if (state_.displayScheme.NightView == -1) NightView();
    if (MnuUnusedRwy != nullptr) MnuUnusedRwy->setChecked(state_.performanceOptions.AccountUnusedRunway == 1);
    ShowLandingConfigCode();
    ShowActivePanel();
    // Has to follow ShowActivePanel, which corrects an out-of-range panel index. AdjustTOboxes
    // would otherwise lay out the wrong panel or return without doing anything.
    DoSchemeFont();
}

// The window is only hidden and its panels put back to their design values; the object and its
// connections stay, ready for another SameAsFormLoad.
void PerformanceForm::Unload() {
    hide();
    for (PerformancePanel* panel : panels_) panel->ShowDesignValues();
}

// A scheme code that is not found for this kind of form leaves size, fonts and layout as they are.
void PerformanceForm::DoSchemeFont() {
    if (const std::optional<FontScheme> scheme = FindFontScheme(kind_, state_.displayScheme.FontScheme)) {
        ApplyFontScheme(*scheme);
    }
}

// Applies size, fonts and box positions in turn. The code is stored first because AdjustTOfonts
// and AdjustTOboxes both read it from the state. MakeForms comes before the layout, which measures
// the frame that MakeForms may have resized.
void PerformanceForm::ApplyFontScheme(const FontScheme& scheme) {
    state_.displayScheme.FontScheme = scheme.code;
    // A copy, because the layout writes Delta and Separation1 into it and the scheme is const.
    LayoutMetrics metrics = scheme.metrics;
    const FontSpec font = scheme.panelFont;
    MakeForms(scheme.preset);
    const QFont outputFont = FormFont(scheme.outputFont.family, scheme.outputFont.size, scheme.outputFont.bold);
    for (PerformancePanel* panel : panels_) {
        panel->TextOutputA->setFont(outputFont);
        panel->TextOutputB->setFont(outputFont);
    }
    // The order changes the result. AdjustTOboxes reads the font size of row 1 and gives it,
    // rounded, to the rows. With fonts first, the rows end with the scheme's size rounded; with
    // the layout first, the fonts set afterwards stand as given.
    if (scheme.layOutBeforeFonts) {
        AdjustTOboxes(metrics);
        AdjustTOfonts(font);
    } else {
        AdjustTOfonts(font);
        AdjustTOboxes(metrics);
    }
}

// Wraps the free function of the same name, which works out the new size and the minimum in twips;
// the rv5 prefix is needed because this member hides it. A false result leaves the window alone.
void PerformanceForm::MakeForms(SizePreset preset) {
    DisplayScheme& scheme = state_.displayScheme;
    FormSize size{PixelsToTwips(width()), PixelsToTwips(height())};
    // Kept for comparison, so that an unchanged size is not sent back through the conversion from
    // twips to pixels, where rounding could shift it.
    const FormSize before = size;
    if (!rv5::MakeForms(kind_, preset, scheme, isMaximized(), size)) return;
    setMinimumSize(TwipsToPixels(scheme.MinFormWidth), TwipsToPixels(scheme.MinFormHeight));
    if (size.width != before.width || size.height != before.height) {
        resize(TwipsToPixels(size.width), TwipsToPixels(size.height));
    }
    // The frames take the form's size at once, also while the form is hidden.
    if (layout() != nullptr) layout()->activate();
    for (PerformancePanel* panel : panels_) panel->setGeometry(0, 0, central_->width(), central_->height());
}

// Measured on the central widget, so the menu bar is not counted. The layout works in twips, hence
// the conversion.
double PerformanceForm::FrameWidth() const { return PixelsToTwips(central_->width()); }
double PerformanceForm::FrameHeight() const { return PixelsToTwips(central_->height()); }

// The result is used as the last subscript into the row boxes and labels, which count from 1, so
// the configured number must not exceed the rows a panel has.
int PerformanceForm::RowCount() const {
    return kind_ == PanelKind::Takeoff ? state_.appState.TakeoffRowCount : state_.appState.LandingRowCount;
}

// A control name belongs to a single panel, so the panels are searched until one knows it. A name
// that none of them has is skipped. Hidden panels get their fonts too, unlike the layout, which
// handles only the active one.
void PerformanceForm::AdjustTOfonts(const FontSpec& font) {
    for (const auto& [name, spec] : FontApplication(kind_, state_.displayScheme.FontScheme, font, RowCount())) {
        for (PerformancePanel* panel : panels_) {
            if (QWidget* control = panel->Control(name)) {
                control->setFont(FormFont(spec.family, spec.size, spec.bold));
                break;
            }
        }
    }
}

// Lays out the active panel only, which is why the Previous and Next handlers apply the scheme
// again after switching. An invalid panel number returns before it is used as a subscript.
void PerformanceForm::AdjustTOboxes(LayoutMetrics& metrics) {
    const DisplayScheme& scheme = state_.displayScheme;
    const int p = state_.appState.ActivePanel;
    if (scheme.Orientation != kLandscape || p < 1 || p > kPanelCount) return;  // portrait: nothing moves
    PerformancePanel& panel = *panels_[p];
    const int rows = RowCount();
    // The row boxes end with the size row 1 had, as a whole number (halves to even).
    const double rowSize = std::nearbyint(panel.Text[1]->font().pointSizeF());
    // The row size had to be taken before this point, as the layout gives the rows a temporary
    // font. With rounding of halves to even, 10.5 points becomes 10 and 11.5 becomes 12.
    PanelLayout layout = panel.Layout();
    LayOutLandscape(kind_, p, scheme.FontScheme, metrics, FrameWidth(), FrameHeight(), rows, layout);
    panel.ApplyLayout(layout);
    // Gives the rows their final font size and colours once the boxes are in place. Only the first
    // RowCount() rows are touched.
    for (int row = 1; row <= rows; ++row) {
        QFont font = panel.Text[row]->font();
        font.setPointSizeF(rowSize);
        panel.Text[row]->setFont(font);
        panel.Label[row]->setFrameShape(QFrame::Box);
        // The same colour serves as the background of rows at night and as the label text by day.
        constexpr long kButtonText = kSystemColorFlag | 18;
        if (scheme.NightView == -1) {
            SetBackColor(panel.Text[row], kButtonText);
            SetForeColor(panel.Text[row], kColorWhite);
            SetBackColor(panel.Label[row], kButtonText);
            SetForeColor(panel.Label[row], kColorWhite);
        } else {
            // By day only the labels are recoloured; the entry boxes keep the colours they already
            // have.
            SetBackColor(panel.Label[row], kColorWhite);
            SetForeColor(panel.Label[row], kButtonText);
        }
    }
}

// Without a host this form stands in for both, so callers that need a takeoff and a landing form
// still get valid references.
PerformanceForm& PerformanceForm::TakeoffForm() { return host_ != nullptr ? host_->TakeoffForm() : *this; }

PerformanceForm& PerformanceForm::LandingForm() { return host_ != nullptr ? host_->LandingForm() : *this; }

void PerformanceForm::NightView() { DoCommandInvertBlack(TakeoffForm(), LandingForm(), state_.appState); }

// Puts the active panel back to the standard colours, in the stored scheme as well as on the
// widgets; the other panels keep theirs. Night view has to be cancelled first, while its flag is
// still set, because cancelling recolours widgets that are then given their standard colours
// below.
void PerformanceForm::ResetColorClick() {
    DisplayScheme& scheme = state_.displayScheme;
    if (scheme.NightView == -1) DoCommandCancelInvertBlack(TakeoffForm(), LandingForm(), state_.appState);
    const int index = state_.appState.ActivePanelIndex;
    if (index >= 0 && index < kPanelCount) {
        // The index counts from 0, while the panels and their stored colours count from 1: index 1
        // means panel 2.
        const int n = index + 1;
        scheme.PanelBackColor[n] = kColorPanelBack;
        scheme.PanelForeColor[n] = kColorBlack;
        PerformancePanel& panel = *panels_[n];
        for (int row = 1; row <= RowCount(); ++row) {
            for (QWidget* control : {static_cast<QWidget*>(panel.Label[row]), static_cast<QWidget*>(panel.Text[row])}) {
                SetBackColor(control, kColorWhite);
                SetForeColor(control, kColorBlack);
            }
        }
        const std::vector<QWidget*> frames{&panel,
                                           panel.FrameSID,
                                           panel.FrameWX,
                                           panel.FrameAirportInfo,
                                           panel.FrameACconfig,
                                           panel.FrameRWYcondition,
                                           panel.FrameFlaps,
                                           panel.FrameEAI,
                                           panel.OptionEAI1,
                                           panel.OptionEAI2,
                                           panel.OptionFlaps1,
                                           panel.OptionFlaps2};
        for (QWidget* control : frames) SetBackColor(control, kColorPanelBack);
        for (QWidget* control : frames) SetForeColor(control, kColorBlack);
        std::vector<QWidget*> captions{panel.LabelASK};
        // The attenuator caption can be null, so it joins the list only when the panel has one.
        if (panel.LabelAttn != nullptr) captions.push_back(panel.LabelAttn);
        captions.push_back(panel.LabelInches);
        for (QWidget* control : captions) SetBackColor(control, kColorPanelBack);
        for (QWidget* control : captions) SetForeColor(control, kColorBlack);
        for (QWidget* control : {static_cast<QWidget*>(panel.LabelWarning), static_cast<QWidget*>(panel.TextInfo),
                                 static_cast<QWidget*>(panel.CheckWeight)}) {
            SetBackColor(control, kColorPanelBack);
            SetForeColor(control, kColorBlack);
        }
        for (QWidget* control : {static_cast<QWidget*>(panel.TextOutputA), static_cast<QWidget*>(panel.TextOutputB)}) {
            SetBackColor(control, kColorWhite);
            SetForeColor(control, kColorBlack);
        }
    }
    // Cleared even when the index was out of range, since night view has been cancelled by then in
    // either case.
    scheme.NightView = 0;
    if (host_ != nullptr) host_->SaveSettings();
}

// The options window receives both forms, because colours and sizes are shared between them. Its
// save callback reports failure when there is no host to do the saving.
void PerformanceForm::SelectColorClick() {
    if (state_.displayScheme.NightView == -1) DoCommandInvert(TakeoffForm(), state_.appState);
    // Each opening starts afresh from the window's load.
    optionsWindow_ = std::make_unique<FormOptions>(state_, TakeoffForm(), LandingForm(),
                                                   [this] { return host_ != nullptr && host_->SaveSettings(); });
    optionsWindow_->show();
    // Keeps the user out of this form while the options window is open. The form stays disabled
    // until it is explicitly enabled again.
    setEnabled(false);
}

// ActivePanelIndex, counted from 0, is the leading value, and ActivePanel is derived from it here.
// An index outside the range falls back to the first panel. Code that changes the index must call
// this before using ActivePanel.
void PerformanceForm::ShowActivePanel() {
    AppState& app = state_.appState;
    if (app.ActivePanelIndex < 0 || app.ActivePanelIndex >= kPanelCount) app.ActivePanelIndex = 0;
    app.ActivePanel = app.ActivePanelIndex + 1;
    for (int p = 1; p <= kPanelCount; ++p) panels_[p]->setVisible(p == app.ActivePanel);
    const char* formName = kind_ == PanelKind::Takeoff ? "Takeoff" : "Landing";
    // Index 1 on the takeoff form gives "Takeoff - Panel 2" followed by that panel's suffix. The
    // suffix is filled in last, so a percent sign in it is not taken for a placeholder.
    setWindowTitle(QStringLiteral("%1 - Panel %2%3")
                       .arg(QString::fromLatin1(formName))
                       .arg(app.ActivePanel)
                       .arg(QString::fromStdString(app.PanelTitleSuffix[app.ActivePanel])));
}

// The panel from the stored colours (day view).
void PerformanceForm::ColourPanel(int p) {
    // The verdict comes after the general colours so that its own colour is the one that remains.
    const DisplayScheme& scheme = state_.displayScheme;
    panels_[p]->ApplyColours(scheme.PanelBackColor[p], scheme.PanelForeColor[p]);
    ShowVerdictColour(p);
}

// On the takeoff form the verdict keeps its own colour, green only when not limited; the
// landing form's verdict takes the panel's text colour.
void PerformanceForm::ShowVerdictColour(int p) {
    // The text is compared exactly, punctuation included, so rewording the message where it is
    // produced would turn it red here. An empty verdict counts as red too. On landing at night the
    // verdict is left as night view coloured it.
    PerformancePanel& panel = *panels_[p];
    const std::string verdict = panel.LabelWarning->text().toStdString();
    if (kind_ == PanelKind::Takeoff) {
        panel.ShowVerdict(verdict, verdict == "Weight Not Limited!" ? kColorGreen : kColorRed);
    } else if (state_.displayScheme.NightView != -1) {
        panel.ShowVerdict(verdict, state_.displayScheme.PanelForeColor[p]);
    }
}

// Steps back one panel, stopping at index 0. ShowActivePanel must run first because the colouring
// and the layout both go by the updated ActivePanel.
void PerformanceForm::CommandPreviousClick() {
    AppState& app = state_.appState;
    if (app.ActivePanelIndex <= 0) return;  // already the first panel
    --app.ActivePanelIndex;
    ShowActivePanel();
    if (state_.displayScheme.NightView == -1) {
        NightView();
    } else {
        ColourPanel(app.ActivePanel);
    }
    DoSchemeFont();
    // Repeated at the end because in night view nothing earlier in this handler sets the takeoff
    // verdict back to red or green.
    if (kind_ == PanelKind::Takeoff) ShowVerdictColour(app.ActivePanel);
}

// Mirror of CommandPreviousClick, stopping at index kPanelCount - 1; a change in the order of
// steps belongs in both.
void PerformanceForm::CommandNextClick() {
    AppState& app = state_.appState;
    if (app.ActivePanelIndex >= kPanelCount - 1) return;  // already the last panel
    ++app.ActivePanelIndex;
    ShowActivePanel();
    if (state_.displayScheme.NightView == -1) {
        NightView();
    } else {
        ColourPanel(app.ActivePanel);
    }
    DoSchemeFont();
    if (kind_ == PanelKind::Takeoff) ShowVerdictColour(app.ActivePanel);
}

// Empties the entry rows, the outputs and the verdict. The airport text, the lists and the option
// buttons keep their values.
void PerformanceForm::CommandClearClick(int p) {
    PerformancePanel& panel = *panels_[p];
    for (QLineEdit* row : panel.Text) row->clear();
    panel.ShowOutputs("", 0, "");
    panel.ShowVerdict("", kind_ == PanelKind::Takeoff ? kColorRed : kColorBlack);
    // The results are also held in the shared state, apart from the boxes, so clearing only the
    // widgets would leave the old texts there.
    PanelOutputs& outputs = state_.panelOutputs;
    if (kind_ == PanelKind::Takeoff) {
        outputs.TakeoffTextA[p].clear();
        outputs.TakeoffTextB[p].clear();
    } else {
        outputs.LandingTextA[p].clear();
        outputs.LandingTextB[p].clear();
    }
    panel.Text[1]->setFocus();
}

// The file is loaded completely before a widget is touched, so a failed load cannot leave the
// panel half filled. Rows 7 to 10 and those after 14 are not part of the file and stay as they
// are.
bool PerformanceForm::OpenRunwayFile(const QString& path) {
    const std::optional<RunwayFileData> runway = LoadRunwayFile(PathOf(path));
    if (!runway) {
        ShowMessage(
            QStringLiteral("\"%1\" is not a runway input file. Nothing was changed.").arg(QFileInfo(path).fileName()));
        return false;
    }
    PerformancePanel& panel = *panels_[state_.appState.ActivePanel];
    panel.TextInfo->setText(QString::fromStdString(runway->airportText));
    for (int row = 1; row <= 6; ++row) panel.Text[row]->setText(QString::fromStdString(runway->rows1To6[row]));
    // The file's second group counts from 1, so entry 1 goes to row 11 and entry 4 to row 14.
    // SaveRunwayFileAs uses the same mapping, and the two must change together.
    for (int i = 1; i <= 4; ++i) panel.Text[10 + i]->setText(QString::fromStdString(runway->rows11To14[i]));
    return true;
}

// Takes the texts as typed, without checking them as numbers. Returns false, after a message, when
// the file cannot be written.
bool PerformanceForm::SaveRunwayFileAs(const QString& path) {
    const PerformancePanel& panel = *panels_[state_.appState.ActivePanel];
    RunwayFileData runway;
    runway.airportText = panel.TextInfo->text().toStdString();
    for (int row = 1; row <= 6; ++row) runway.rows1To6[row] = panel.Text[row]->text().toStdString();
    for (int i = 1; i <= 4; ++i) runway.rows11To14[i] = panel.Text[10 + i]->text().toStdString();
    if (!SaveRunwayFile(PathOf(path), runway)) {
        ShowMessage(QStringLiteral("\"%1\" could not be written.").arg(QFileInfo(path).fileName()));
        return false;
    }
    return true;
}

// An installed messageSink receives the text instead of the message box, which would otherwise
// block until someone answers it.
void PerformanceForm::ShowMessage(const QString& text) {
    if (messageSink) {
        messageSink(text);
    } else {
        QMessageBox::warning(this, QStringLiteral("RV-5"), text);
    }
}

void PerformanceForm::closeEvent(QCloseEvent* event) {
    // Closing the last main window ends the program through the exit routine, which keeps
    // the settings; with another main window still showing it only hides this one.
    event->accept();
    if (host_ != nullptr && host_->IsLastWindow(this)) host_->ExitProgram();
}

// The panels are placed by hand rather than by a Qt layout, so they follow the window here. Hidden
// ones are resized too, ready for switching. A minimised window is skipped, as its size says
// nothing about the layout wanted. FitOutputBoxes runs after the panel has its new size.
void PerformanceForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isMinimized()) return;
    for (PerformancePanel* panel : panels_) {
        panel->setGeometry(0, 0, central_->width(), central_->height());
        panel->FitOutputBoxes();
    }
}

// MainMode is set before the host is called, so that the mode already names this form when the
// print window opens. The form is disabled only if that window really opened; otherwise the user
// would be locked out.
void PerformanceForm::MnuFilePrintClick() {
    state_.appState.MainMode = kind_ == PanelKind::Takeoff ? "Takeoff" : "Landing";
    if (host_ != nullptr && host_->ShowPrintWindow(*this)) setEnabled(false);
}

void PerformanceForm::MnuFileSaveOutputClick() {
    state_.appState.MainMode = kind_ == PanelKind::Takeoff ? "Takeoff" : "Landing";
    if (host_ != nullptr) host_->ShowSaveOutput();
}

// The two items exist only on the landing form, so takeoff returns at once. A code other than "AM"
// ticks AL, which keeps exactly one item ticked.
void PerformanceForm::ShowLandingConfigCode() {
    if (MnuConfigAL == nullptr) return;
    const bool am = state_.performanceOptions.LandingConfigCode == "AM";
    MnuConfigAL->setChecked(!am);
    MnuConfigAM->setChecked(am);
}

}  // namespace rv5
