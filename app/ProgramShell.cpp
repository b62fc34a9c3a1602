#include "app/ProgramShell.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <system_error>
#include <vector>

#include "airports/DatabaseUpdate.h"
#include "app/ProgramFiles.h"
#include "app/ShellWindows.h"
#include "forms/Form1L.h"
#include "forms/Form1T.h"
#include "forms/Form1WB.h"
#include "forms/PanelMapping.h"
#include "forms/WindowUnits.h"
#include "reports/ui/ReportWindows.h"

namespace rv5 {

ProgramShell::ProgramShell() : reports_(std::make_unique<ReportWindows>(state_)) {}
ProgramShell::~ProgramShell() = default;

void ProgramShell::Main(const std::filesystem::path& programFolder, const std::filesystem::path& installedFiles) {
    state_ = ProgramState{};
    exiting_ = false;
    mainForm_ = nullptr;
    AppState& app = state_.appState;
    app.ProgramFolder = programFolder.string();
    app.VersionText = "1.0.4";
    app.TailNumber = "N105RV";
    app.ModelName = "RV-5";
    for (int p = 1; p <= kPanelCount; ++p) app.PanelTitleSuffix[p] = " - " + app.ModelName;
    app.TakeoffRowCount = 15;
    app.LandingRowCount = 15;
    state_.wbLoading.MaxSeatStations = 24;
    state_.wbLoading.MaxBaggageStations = 10;
    state_.weightLimits = kAircraftWeightLimits;

    CopyMissingFiles(programFolder, installedFiles, ProgramDocumentNames());
    InstallMissingProgramDocuments(programFolder);
    // The shipped airport database sits with the installed files, or beside the program that
    // was started without them (the tests).
    InstallMissingAirportDatabase(programFolder, installedFiles.empty()
                                                     ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String())
                                                     : installedFiles);

    form1T_ = std::make_unique<Form1T>(state_, this);
    form1L_ = std::make_unique<Form1L>(state_, this);
    for (PerformanceForm* form :
         {static_cast<PerformanceForm*>(form1T_.get()), static_cast<PerformanceForm*>(form1L_.get())}) {
        form->messageSink = [this](const QString& text) { ShowMessage(text); };
    }
    wbExtra_ = WeightBalanceLoadingExtra{};
    form1WB_ = std::make_unique<Form1WB>(state_, wbExtra_, this);
    form1WB_->messageSink = [this](const QString& text) { ShowMessage(text); };
    reports_->weightBalanceSheet = [this] { return form1WB_->SheetInput(); };
    splash_ = std::make_unique<FormSplash>(state_, [this] { ShowMainForm(); });
    about_ = std::make_unique<FormSplash2>(state_);
    // A main form closed while the About window showed left the program running; closing
    // the About window then ends it, through the exit routine so the settings are kept.
    about_->onClosed = [this] {
        if (!form1T_->isVisible() && !form1L_->isVisible() && !form1WB_->isVisible() && !splash_->isVisible() &&
            !licence_->isVisible()) {
            ExitProgram();
        }
    };
    licence_ = std::make_unique<FormLicence2>(state_);
    help_ = std::make_unique<FormHelp1>(state_);

    LoadSettings();
    // Until the station file says otherwise, every seat and baggage row is in use.
    wbExtra_.SeatStations = state_.wbLoading.MaxSeatStations;
    wbExtra_.BaggageStations = state_.wbLoading.MaxBaggageStations;
    if (app.ShowAgreementAtStart) {
        licence_->ShowAgreement([this] { splash_->Start(); });
    } else {
        splash_->Start();
    }
}

void ProgramShell::ShowMainForm() {
    AppState& app = state_.appState;
    if (app.MainMode != "Takeoff" && app.MainMode != "Landing") {
        form1WB_->FormLoad();
        form1WB_->show();
        return;
    }
    PerformanceForm& form =
        app.MainMode == "Landing" ? static_cast<PerformanceForm&>(*form1L_) : static_cast<PerformanceForm&>(*form1T_);
    form.SameAsFormLoad();
    form.show();
    mainForm_ = &form;
}

void ProgramShell::LoadSettings() { ApplySettings(LoadSettingsFile(state_.appState.ProgramFolder, SettingsRecord{})); }

PerformanceForm& ProgramShell::TakeoffForm() { return *form1T_; }
PerformanceForm& ProgramShell::LandingForm() { return *form1L_; }

bool ProgramShell::SaveSettings() { return WriteSettings(CollectSettings()); }

bool ProgramShell::WriteSettings(const SettingsRecord& settings) {
    if (SaveSettingsFile(state_.appState.ProgramFolder, settings)) return true;
    ShowMessage(QStringLiteral("The settings file \"%1\" could not be written; the previous settings are kept.")
                    .arg(QString::fromLatin1(kSettingsFileName)));
    return false;
}

SettingsRecord ProgramShell::CollectSettings() {
    AppState& app = state_.appState;
    if (app.ActivePanelIndex >= 0 && app.ActivePanelIndex < kPanelCount) app.ActivePanel = app.ActivePanelIndex + 1;
    const DisplayScheme& scheme = state_.displayScheme;
    SettingsRecord s;
    s.mainMode = app.MainMode;
    s.showAgreementAtStart = app.ShowAgreementAtStart;
    s.mainFormTop = app.MainFormTop;
    s.mainFormLeft = app.MainFormLeft;
    s.nightView = scheme.NightView == -1;
    s.fontScheme = scheme.FontScheme;
    s.orientation = scheme.Orientation;
    s.panelBackColor = scheme.PanelBackColor;
    s.panelForeColor = scheme.PanelForeColor;
    s.activePanel = app.ActivePanel;
    for (int p = 1; p <= kPanelCount; ++p) {
        s.takeoff[p] = TakeoffSettingsOf(form1T_->Panel(p));
        s.landing[p] = LandingSettingsOf(form1L_->Panel(p));
    }
    s.accountUnusedRunway = state_.performanceOptions.AccountUnusedRunway;
    s.landingConfigCode = state_.performanceOptions.LandingConfigCode;
    s.approachSpeedChoice = state_.performanceOptions.ApproachSpeedChoice;
    s.minFormWidth = scheme.MinFormWidth;
    s.minFormHeight = scheme.MinFormHeight;
    s.seatStations = state_.wbLoading.MaxSeatStations;
    s.baggageStations = state_.wbLoading.MaxBaggageStations;
    s.lastAirportId = app.LastAirportId;
    s.databaseUpdateHost = app.DatabaseUpdateHost;
    return s;
}

void ProgramShell::ApplySettings(const SettingsRecord& s) {
    AppState& app = state_.appState;
    DisplayScheme& scheme = state_.displayScheme;
    PanelOptions& options = state_.panelOptions;
    app.MainMode = s.mainMode;
    app.ShowAgreementAtStart = s.showAgreementAtStart;
    app.MainFormTop = s.mainFormTop;
    app.MainFormLeft = s.mainFormLeft;
    scheme.NightView = s.nightView ? -1 : 0;
    scheme.FontScheme = s.fontScheme;
    scheme.Orientation = s.orientation;
    scheme.PanelBackColor = s.panelBackColor;
    scheme.PanelForeColor = s.panelForeColor;
    app.ActivePanel = s.activePanel;
    app.ActivePanelIndex = s.activePanel - 1;

    for (int p = 1; p <= kPanelCount; ++p) {
        PerformancePanel& takeoffPanel = form1T_->Panel(p);
        PerformancePanel& landingPanel = form1L_->Panel(p);
        ApplyTakeoffSettings(takeoffPanel, s.takeoff[p]);
        ApplyLandingSettings(landingPanel, s.landing[p]);
        landingPanel.SetContaminationOption(ContaminationOptionOf(takeoffPanel));  // shared by both forms
        // The lists' and boxes' handlers keep the options current; an unchanged control raises none.
        StoreTakeoffOptions(options, p, ReadTakeoffPanel(takeoffPanel));
        StoreLandingOptions(options, p, ReadLandingPanel(landingPanel));
    }
    state_.performanceOptions.AccountUnusedRunway = s.accountUnusedRunway == 1 ? 1 : 0;
    if (form1T_->MnuUnusedRwy != nullptr) {
        form1T_->MnuUnusedRwy->setChecked(state_.performanceOptions.AccountUnusedRunway == 1);
    }
    state_.performanceOptions.LandingConfigCode = s.landingConfigCode == "AM" ? "AM" : "AL";
    state_.performanceOptions.ApproachSpeedChoice = s.approachSpeedChoice;
    scheme.MinFormWidth = s.minFormWidth;
    scheme.MinFormHeight = s.minFormHeight;
    state_.wbLoading.MaxSeatStations = s.seatStations;
    state_.wbLoading.MaxBaggageStations = s.baggageStations;
    app.LastAirportId = s.lastAirportId;
    app.DatabaseUpdateHost = s.databaseUpdateHost;
}

void ProgramShell::SwitchToTakeoff() { SwitchForms(*form1L_, *form1T_, "Takeoff"); }

void ProgramShell::SwitchToLanding() { SwitchForms(*form1T_, *form1L_, "Landing"); }

// Switching keeps the position and the panel in use, carries the panel's runway and weather
// over, and unloads the form left: it comes back with what the settings file holds, so it
// never shows results next to rows that have changed since.
void ProgramShell::SwitchForms(PerformanceForm& from, PerformanceForm& to, const char* mode) {
    CarryActivePanel(from, to);
    KeepFormPosition(from);
    const SettingsRecord current = CollectSettings();
    const bool saved = WriteSettings(current);
    to.SameAsFormLoad();
    to.show();
    mainForm_ = &to;
    from.Unload();
    // A file that could not be written is not read back: it holds older values than those
    // the pilot has entered since.
    ApplySettings(saved ? LoadSettingsFile(state_.appState.ProgramFolder, SettingsRecord{}) : current);
    state_.appState.MainMode = mode;
}

void ProgramShell::KeepFormPosition(const PerformanceForm& form) {
    state_.appState.MainFormTop = PixelsToTwips(form.y());
    state_.appState.MainFormLeft = PixelsToTwips(form.x());
}

namespace {

// Rows 1 to 10 and the anti-ice option, which both forms' records hold alike.
template <class From, class To>
void CarryWeatherAndRunway(const From& source, To& target) {
    for (int row = 1; row <= 10; ++row) target.rows[row] = source.rows[row];
    target.antiIceOn = source.antiIceOn;
}

}  // namespace

// Rows 1 to 10, the anti-ice and contamination options, and from takeoff the weight row
// when its "Use" box is ticked and it holds more than "0".
void ProgramShell::CarryActivePanel(PerformanceForm& from, PerformanceForm& to) {
    const int p = state_.appState.ActivePanel;
    PerformancePanel& source = from.Panel(p);
    PerformancePanel& target = to.Panel(p);
    if (from.kind() == PanelKind::Takeoff) {
        const TakeoffPanelState takeoff = ReadTakeoffPanel(source);
        LandingPanelState landing = ReadLandingPanel(target);
        CarryWeatherAndRunway(takeoff, landing);
        if (takeoff.useWeight && takeoff.rows[15] != "0") landing.rows[15] = takeoff.rows[15];
        ShowLandingPanel(target, landing);
    } else {
        const LandingPanelState landing = ReadLandingPanel(source);
        TakeoffPanelState takeoff = ReadTakeoffPanel(target);
        CarryWeatherAndRunway(landing, takeoff);
        ShowTakeoffPanel(target, takeoff);
    }
    target.SetContaminationOption(ContaminationOptionOf(source));
}

void ProgramShell::ExitProgram() {
    if (exiting_) return;
    exiting_ = true;
    if (mainForm_ != nullptr) KeepFormPosition(*mainForm_);
    SaveSettings();
    for (QWidget* window : std::initializer_list<QWidget*>{form1T_.get(), form1L_.get(), form1WB_.get(), splash_.get(),
                                                           about_.get(), licence_.get(), help_.get()}) {
        if (window != nullptr) window->hide();
    }
    QCoreApplication::exit(0);
}

// The performance form in use hides, the weight-and-balance form opens where it stood.
void ProgramShell::SwitchToWeightBalance() {
    PerformanceForm& from =
        form1L_->isVisible() ? static_cast<PerformanceForm&>(*form1L_) : static_cast<PerformanceForm&>(*form1T_);
    KeepFormPosition(from);
    const SettingsRecord current = CollectSettings();
    const bool saved = WriteSettings(current);
    form1WB_->FormLoad();
    form1WB_->show();
    mainForm_ = nullptr;  // the weight-and-balance form keeps its own position
    from.Unload();
    ApplySettings(saved ? LoadSettingsFile(state_.appState.ProgramFolder, SettingsRecord{}) : current);
    state_.appState.MainMode = "WB";
}

// The position is already kept and the station file written; the weight of the last Go,
// when there is one, goes into row 15 of the active panel after the settings are read back.
void ProgramShell::LeaveWeightBalance(bool toTakeoff, const std::optional<std::string>& weightRow15) {
    const SettingsRecord current = CollectSettings();
    const bool saved = WriteSettings(current);
    PerformanceForm& to = toTakeoff ? static_cast<PerformanceForm&>(*form1T_) : static_cast<PerformanceForm&>(*form1L_);
    to.show();
    to.SameAsFormLoad();
    mainForm_ = &to;
    form1WB_->hide();
    ApplySettings(saved ? LoadSettingsFile(state_.appState.ProgramFolder, SettingsRecord{}) : current);
    const int p = state_.appState.ActivePanel;
    if (weightRow15 && p >= 1 && p <= kPanelCount) to.Panel(p).Text[15]->setText(QString::fromStdString(*weightRow15));
    state_.appState.MainMode = toTakeoff ? "Takeoff" : "Landing";
}

void ProgramShell::KeepSettings() { SaveSettings(); }

void ProgramShell::ShowHelp() { help_->ShowFirstTopic(); }

void ProgramShell::ShowLicence() { licence_->ShowAgreement(nullptr); }

void ProgramShell::ShowAbout() {
    about_->show();
    about_->raise();
}

bool ProgramShell::ShowPrintWindow(QWidget& form) {
    reports_->ShowPrintWindow(form);
    return true;
}

void ProgramShell::ShowSaveOutput() { reports_->ShowSaveOutput(); }

bool ProgramShell::IsLastWindow(const QWidget* form) const {
    if (exiting_) return false;
    for (const QWidget* other :
         std::initializer_list<const QWidget*>{form1T_.get(), form1L_.get(), form1WB_.get(), about_.get()}) {
        if (other != form && other != nullptr && other->isVisible()) return false;
    }
    return true;
}

void ProgramShell::ShowMessage(const QString& text) {
    if (messageSink) {
        messageSink(text);
    } else {
        QMessageBox::warning(nullptr, QStringLiteral("RV-5"), text);
    }
}

int RunProgram(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rv5"));
    // Settings and documents live in the user's own data folder, so that a program installed
    // read-only works and deleting a build loses nothing.
    const std::filesystem::path programFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU16String());
    std::error_code error;
    std::filesystem::create_directories(programFolder, error);
    const std::filesystem::path installedFiles =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()) / RV5_INSTALLED_FILES_DIR;
    ProgramShell shell;
    shell.Main(programFolder, installedFiles.lexically_normal());
    return application.exec();
}

}  // namespace rv5
