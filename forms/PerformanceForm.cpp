#include "forms/PerformanceForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <filesystem>

#include "engine/Numbers.h"
#include "files/RunwayFile.h"
#include "forms/FormHost.h"
#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

constexpr double kOriginalFormWidth = 8250;   // twips
constexpr double kOriginalFormHeight = 7800;  // twips
constexpr const char* kRunwayFileFilter = "Airport (*.a3c)";

std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace

PerformanceForm::PerformanceForm(PanelKind kind, ProgramState& state, FormHost* host)
    : state_(state), host_(host), kind_(kind) {
    setObjectName(kind == PanelKind::Takeoff ? QStringLiteral("Form1T") : QStringLiteral("Form1L"));
    central_ = new QWidget(this);
    setCentralWidget(central_);
    for (int p = 1; p <= kPanelCount; ++p) {
        panels_[p] = new PerformancePanel(kind, p, central_);
        ConnectPanel(p);
        panels_[p]->ShowSidRows(false);
        panels_[p]->ShowObstacleRows(false);
    }
    CreateMenus();
    resize(TwipsToPixels(kOriginalFormWidth), TwipsToPixels(kOriginalFormHeight));
}

void PerformanceForm::CreateMenus() {
    const bool takeoff = kind_ == PanelKind::Takeoff;
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    mnuFileOpen = fileMenu->addAction(QStringLiteral("&Open..."));
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    mnuFileSave = fileMenu->addAction(QStringLiteral("&Save..."));
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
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

    mnuSwitch = menuBar()->addAction(takeoff ? QStringLiteral("&Landing") : QStringLiteral("&Takeoff"));
    mnuSwitch->setObjectName(takeoff ? QStringLiteral("mnuLanding") : QStringLiteral("mnuTakeoff"));

    if (takeoff) {
        QMenu* optionsMenu = menuBar()->addMenu(QStringLiteral("&Options"));
        optionsMenu->setObjectName(QStringLiteral("mnuOptions"));
        MnuUnusedRwy = optionsMenu->addAction(QStringLiteral("Account for Unused Runway"));
        MnuUnusedRwy->setObjectName(QStringLiteral("MnuUnusedRwy"));
        MnuUnusedRwy->setCheckable(true);
        connect(MnuUnusedRwy, &QAction::triggered, this, [this] {
            state_.performanceOptions.AccountUnusedRunway = state_.performanceOptions.AccountUnusedRunway == 1 ? 0 : 1;
            MnuUnusedRwy->setChecked(state_.performanceOptions.AccountUnusedRunway == 1);
        });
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
        if (!path.isEmpty()) OpenRunwayFile(path);
    });
    connect(mnuFileSave, &QAction::triggered, this, [this] {
        QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save"),
                                                    QString::fromStdString(state_.appState.ProgramFolder),
                                                    QString::fromLatin1(kRunwayFileFilter));
        if (path.isEmpty()) return;
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".a3c");
        SaveRunwayFileAs(path);
    });
    if (host_ != nullptr) {
        connect(mnuFileExit, &QAction::triggered, this, [this] { host_->ExitProgram(); });
        connect(mnuSwitch, &QAction::triggered, this, [this, takeoff] {
            if (takeoff) {
                host_->SwitchToLanding();
            } else {
                host_->SwitchToTakeoff();
            }
        });
        connect(mnuHelpUsing, &QAction::triggered, this, [this] { host_->ShowHelp(); });
        connect(mnuHelpLicense, &QAction::triggered, this, [this] { host_->ShowLicence(); });
        connect(mnuHelpAbout, &QAction::triggered, this, [this] { host_->ShowAbout(); });
    }
}

void PerformanceForm::ConnectPanel(int p) {
    PerformancePanel& panel = *panels_[p];
    const bool takeoff = kind_ == PanelKind::Takeoff;
    PanelOptions& options = state_.panelOptions;

    connect(panel.CommandPrevious, &QPushButton::clicked, this, [this] { CommandPreviousClick(); });
    connect(panel.CommandNext, &QPushButton::clicked, this, [this] { CommandNextClick(); });
    connect(panel.CommandGo, &QPushButton::clicked, this, [this, p] { CommandGoClick(p); });
    connect(panel.CommandClear, &QPushButton::clicked, this, [this, p] { CommandClearClick(p); });

    connect(panel.Combo, &QComboBox::currentIndexChanged, this, [&options, &panel, p, takeoff](int index) {
        if (index < 0) return;
        options.RunwayCondition[p][takeoff ? 1 : 2] = index;
        panel.ShowDepthFor(index);
    });
    connect(panel.ComboASK, &QComboBox::currentIndexChanged, this, [&options, p, takeoff](int index) {
        if (index < 0) return;
        (takeoff ? options.TakeoffAntiskidIndex : options.LandingAntiskidIndex)[p] = index;
    });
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
    connect(panel.OptionFlaps1, &QRadioButton::toggled, this,
            [&options, p](bool on) { options.TakeoffFlaps[p] = on ? 1 : 0; });
    connect(panel.OptionEAI2, &QRadioButton::toggled, this, [&options, p, takeoff](bool on) {
        (takeoff ? options.TakeoffAntiIce : options.LandingAntiIce)[p] = on ? 1 : 0;
    });
    if (panel.CommandVref != nullptr) {
        connect(panel.CommandVref, &QPushButton::clicked, this,
                [this] { state_.performanceOptions.ApproachSpeedChoice = 1; });
        connect(panel.CommandVref10, &QPushButton::clicked, this,
                [this] { state_.performanceOptions.ApproachSpeedChoice = 2; });
    }
}

void PerformanceForm::SameAsFormLoad() {
    const AppState& app = state_.appState;
    QPoint position(TwipsToPixels(app.MainFormLeft), TwipsToPixels(app.MainFormTop));
    // A position kept from a screen that is no longer there would hide the form.
    if (QGuiApplication::screenAt(position) == nullptr && QGuiApplication::primaryScreen() != nullptr) {
        position = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    }
    move(position);
    for (int p = 1; p <= kPanelCount; ++p) {
        PerformancePanel& panel = *panels_[p];
        const bool takeoff = kind_ == PanelKind::Takeoff;
        panel.Combo->setCurrentIndex(state_.panelOptions.RunwayCondition[p][takeoff ? 1 : 2]);
        panel.ShowDepthFor(panel.Combo->currentIndex());
        panel.LabelIdent->setText(QString::fromStdString(app.TailNumber + "  " + app.ModelName));
        panel.LabelNames();
        ColourPanel(p);
    }
    if (MnuUnusedRwy != nullptr) MnuUnusedRwy->setChecked(state_.performanceOptions.AccountUnusedRunway == 1);
    ShowActivePanel();
    DoSchemeFont();
}

void PerformanceForm::Unload() {
    hide();
    for (PerformancePanel* panel : panels_) panel->ShowDesignValues();
}

void PerformanceForm::DoSchemeFont() {
    DisplayScheme& scheme = state_.displayScheme;
    if (scheme.MinFormWidth <= 0) scheme.MinFormWidth = kOriginalFormWidth;
    if (scheme.MinFormHeight <= 0) scheme.MinFormHeight = kOriginalFormHeight;
    setMinimumSize(TwipsToPixels(scheme.MinFormWidth), TwipsToPixels(scheme.MinFormHeight));
}

void PerformanceForm::ShowActivePanel() {
    AppState& app = state_.appState;
    if (app.ActivePanelIndex < 0 || app.ActivePanelIndex >= kPanelCount) app.ActivePanelIndex = 0;
    app.ActivePanel = app.ActivePanelIndex + 1;
    for (int p = 1; p <= kPanelCount; ++p) panels_[p]->setVisible(p == app.ActivePanel);
    const char* formName = kind_ == PanelKind::Takeoff ? "Takeoff" : "Landing";
    setWindowTitle(QStringLiteral("%1 - Panel %2%3")
                       .arg(QString::fromLatin1(formName))
                       .arg(app.ActivePanel)
                       .arg(QString::fromStdString(app.PanelTitleSuffix[app.ActivePanel])));
}

void PerformanceForm::ColourPanel(int p) {
    const DisplayScheme& scheme = state_.displayScheme;
    PerformancePanel& panel = *panels_[p];
    const bool night = scheme.NightView == -1;
    if (night) {
        panel.ApplyNightColours();
    } else {
        panel.ApplyColours(scheme.PanelBackColor[p], scheme.PanelForeColor[p]);
    }
    // On the takeoff form the verdict keeps its own colour, green only when not limited; the
    // landing form's verdict takes the panel's text colour.
    const std::string verdict = panel.LabelWarning->text().toStdString();
    if (kind_ == PanelKind::Takeoff) {
        panel.ShowVerdict(verdict, verdict == "Weight Not Limited!" ? kColorGreen : kColorRed);
    } else {
        panel.ShowVerdict(verdict, night ? kColorWhite : scheme.PanelForeColor[p]);
    }
}

void PerformanceForm::CommandPreviousClick() {
    AppState& app = state_.appState;
    if (app.ActivePanelIndex <= 0) return;  // already the first panel
    --app.ActivePanelIndex;
    ShowActivePanel();
    ColourPanel(app.ActivePanel);
    DoSchemeFont();
}

void PerformanceForm::CommandNextClick() {
    AppState& app = state_.appState;
    if (app.ActivePanelIndex >= kPanelCount - 1) return;  // already the last panel
    ++app.ActivePanelIndex;
    ShowActivePanel();
    ColourPanel(app.ActivePanel);
    DoSchemeFont();
}

void PerformanceForm::CommandClearClick(int p) {
    PerformancePanel& panel = *panels_[p];
    for (QLineEdit* row : panel.Text) row->clear();
    panel.ShowOutputs("", 0, "");
    panel.ShowVerdict("", kind_ == PanelKind::Takeoff ? kColorRed : kColorBlack);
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
    for (int i = 1; i <= 4; ++i) panel.Text[10 + i]->setText(QString::fromStdString(runway->rows11To14[i]));
    return true;
}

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

void PerformanceForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isMinimized()) return;
    for (PerformancePanel* panel : panels_) {
        panel->setGeometry(0, 0, central_->width(), central_->height());
        panel->FitOutputBoxes();
    }
}

void PerformanceForm::MnuFilePrintClick() {
    state_.appState.MainMode = kind_ == PanelKind::Takeoff ? "Takeoff" : "Landing";
    if (host_ != nullptr && host_->ShowPrintWindow(*this)) setEnabled(false);
}

void PerformanceForm::MnuFileSaveOutputClick() {
    state_.appState.MainMode = kind_ == PanelKind::Takeoff ? "Takeoff" : "Landing";
    if (host_ != nullptr) host_->ShowSaveOutput();
}

}  // namespace rv5
