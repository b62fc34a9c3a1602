#include "app/ProgramShell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "app/ProgramFiles.h"
#include "app/ShellWindows.h"
#include "engine/Numbers.h"
#include "forms/Form1L.h"
#include "forms/Form1T.h"
#include "forms/Form1WB.h"
#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

// A list index from the settings (already range-checked by the reader) into a list.
void SelectIndex(QComboBox* list, int index) {
    if (list != nullptr && index >= 0 && index < list->count()) list->setCurrentIndex(index);
}

}  // namespace

ProgramShell::ProgramShell() = default;
ProgramShell::~ProgramShell() = default;

void ProgramShell::Main(const std::filesystem::path& programFolder) {
    state_ = ProgramState{};
    exiting_ = false;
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

    InstallMissingSplashPicture(programFolder);
    InstallMissingHelpTopics(programFolder);

    form1T_ = std::make_unique<Form1T>(state_, this);
    form1L_ = std::make_unique<Form1L>(state_, this);
    for (PerformanceForm* form :
         {static_cast<PerformanceForm*>(form1T_.get()), static_cast<PerformanceForm*>(form1L_.get())}) {
        form->messageSink = [this](const QString& text) { ShowMessage(text); };
    }
    wbExtra_ = WeightBalanceLoadingExtra{};
    form1WB_ = std::make_unique<Form1WB>(state_, wbExtra_, this);
    form1WB_->messageSink = [this](const QString& text) { ShowMessage(text); };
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
}

void ProgramShell::LoadSettings() { ApplySettings(LoadSettingsFile(state_.appState.ProgramFolder, SettingsRecord{})); }

bool ProgramShell::SaveSettings() {
    AppState& app = state_.appState;
    if (app.ActivePanelIndex >= 0 && app.ActivePanelIndex < kPanelCount) app.ActivePanel = app.ActivePanelIndex + 1;
    if (SaveSettingsFile(app.ProgramFolder, CollectSettings())) return true;
    ShowMessage(QStringLiteral("The settings file \"%1\" could not be written; the previous settings are kept.")
                    .arg(QString::fromLatin1(kSettingsFileName)));
    return false;
}

SettingsRecord ProgramShell::CollectSettings() {
    const AppState& app = state_.appState;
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
        const PerformancePanel& panel = form1T_->Panel(p);
        TakeoffPanelSettings& t = s.takeoff[p];
        for (int row = 1; row <= kStoredRowCount; ++row) t.rows[row] = panel.Text[row]->text().toStdString();
        t.flaps15 = panel.OptionFlaps1->isChecked();
        t.antiIceOn = panel.OptionEAI2->isChecked();
        t.sidChecked = panel.CheckSID->isChecked();
        t.obstacleChecked = panel.CheckObs->isChecked();
        t.useWeight = panel.CheckWeight->isChecked();
        t.runwayCondition = panel.Combo->currentIndex();
        t.antiskidIndex = panel.ComboASK->currentIndex();
        t.attenuatorIndex = panel.ComboAttn->currentIndex();
        t.depthText = panel.TextDepth->text().toStdString();
        t.contaminationOptions[1] = panel.OptionCntam[1]->isChecked();
        t.contaminationOptions[2] = panel.OptionCntam[2]->isChecked();
        t.airportText = panel.TextInfo->text().toStdString();

        const PerformancePanel& landingPanel = form1L_->Panel(p);
        LandingPanelSettings& l = s.landing[p];
        for (int row = 1; row <= kStoredRowCount; ++row) l.rows[row] = landingPanel.Text[row]->text().toStdString();
        l.antiIceOn = landingPanel.OptionEAI2->isChecked();
        l.runwayCondition = landingPanel.Combo->currentIndex();
        l.antiskidIndex = landingPanel.ComboASK->currentIndex();
        l.depthText = landingPanel.TextDepth->text().toStdString();
        l.airportText = landingPanel.TextInfo->text().toStdString();
    }
    s.accountUnusedRunway = state_.performanceOptions.AccountUnusedRunway;
    s.landingConfigCode = state_.performanceOptions.LandingConfigCode;
    s.approachSpeedChoice = state_.performanceOptions.ApproachSpeedChoice;
    s.minFormWidth = scheme.MinFormWidth;
    s.minFormHeight = scheme.MinFormHeight;
    s.seatStations = state_.wbLoading.MaxSeatStations;
    s.baggageStations = state_.wbLoading.MaxBaggageStations;
    s.lastAirportId = app.LastAirportId;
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
        PerformancePanel& panel = form1T_->Panel(p);
        const TakeoffPanelSettings& t = s.takeoff[p];
        for (int row = 1; row <= kStoredRowCount; ++row) panel.Text[row]->setText(QString::fromStdString(t.rows[row]));
        (t.flaps15 ? panel.OptionFlaps1 : panel.OptionFlaps2)->setChecked(true);
        (t.antiIceOn ? panel.OptionEAI2 : panel.OptionEAI1)->setChecked(true);
        panel.CheckSID->setChecked(t.sidChecked);
        panel.CheckObs->setChecked(t.obstacleChecked);
        panel.ShowSidRows(t.sidChecked);
        panel.ShowObstacleRows(t.obstacleChecked);
        panel.CheckWeight->setChecked(t.useWeight);
        SelectIndex(panel.Combo, t.runwayCondition);
        SelectIndex(panel.ComboASK, t.antiskidIndex);
        SelectIndex(panel.ComboAttn, t.attenuatorIndex);
        panel.TextDepth->setText(QString::fromStdString(t.depthText));
        const int contamination = t.contaminationOptions[1] ? 1 : t.contaminationOptions[2] ? 2 : 0;
        panel.SetContaminationOption(contamination);
        panel.TextInfo->setText(QString::fromStdString(t.airportText));
        // The lists' and boxes' handlers keep these current; an unchanged control raises none.
        options.TakeoffFlaps[p] = t.flaps15 ? 1 : 0;
        options.TakeoffAntiIce[p] = t.antiIceOn ? 1 : 0;
        options.UseEnteredWeight[p] = t.useWeight ? 1 : 0;
        options.RunwayCondition[p][1] = t.runwayCondition;
        options.TakeoffAntiskidIndex[p] = t.antiskidIndex;
        options.AttenuatorsIndex[p] = t.attenuatorIndex;
        options.TakeoffDepth[p] = ReadLeadingNumber(t.depthText);
        panel.ShowDepthFor(t.runwayCondition);

        PerformancePanel& landingPanel = form1L_->Panel(p);
        const LandingPanelSettings& l = s.landing[p];
        for (int row = 1; row <= kStoredRowCount; ++row) {
            landingPanel.Text[row]->setText(QString::fromStdString(l.rows[row]));
        }
        (l.antiIceOn ? landingPanel.OptionEAI2 : landingPanel.OptionEAI1)->setChecked(true);
        SelectIndex(landingPanel.Combo, l.runwayCondition);
        SelectIndex(landingPanel.ComboASK, l.antiskidIndex);
        landingPanel.TextDepth->setText(QString::fromStdString(l.depthText));
        landingPanel.SetContaminationOption(contamination);  // the two forms share these
        landingPanel.TextInfo->setText(QString::fromStdString(l.airportText));
        options.LandingAntiIce[p] = l.antiIceOn ? 1 : 0;
        options.RunwayCondition[p][2] = l.runwayCondition;
        options.LandingAntiskidIndex[p] = l.antiskidIndex;
        options.LandingDepth[p] = ReadLeadingNumber(l.depthText);
        landingPanel.ShowDepthFor(l.runwayCondition);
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
}

void ProgramShell::SwitchToTakeoff() { SwitchForms(*form1L_, *form1T_, "Takeoff"); }

void ProgramShell::SwitchToLanding() { SwitchForms(*form1T_, *form1L_, "Landing"); }

// Switching keeps the position and the panel in use, carries the panel's runway and weather
// over, and goes through the settings file so that both forms start from what it holds.
void ProgramShell::SwitchForms(PerformanceForm& from, PerformanceForm& to, const char* mode) {
    CarryActivePanel(from, to);
    AppState& app = state_.appState;
    app.MainFormTop = PixelsToTwips(from.y());
    app.MainFormLeft = PixelsToTwips(from.x());
    const bool saved = SaveSettings();
    to.SameAsFormLoad();
    to.show();
    from.hide();
    // Reading back a file that could not be written would bring back older values over
    // what the pilot has entered since; the forms already hold the current state.
    if (saved) LoadSettings();
    app.MainMode = mode;
}

// Rows 1 to 10, the anti-ice and contamination options, and from takeoff the weight row
// when its "Use" box is ticked and it holds more than "0".
void ProgramShell::CarryActivePanel(PerformanceForm& from, PerformanceForm& to) {
    const int p = state_.appState.ActivePanel;
    PerformancePanel& source = from.Panel(p);
    PerformancePanel& target = to.Panel(p);
    for (int row = 1; row <= 10; ++row) target.Text[row]->setText(source.Text[row]->text());
    (source.OptionEAI2->isChecked() ? target.OptionEAI2 : target.OptionEAI1)->setChecked(true);
    target.SetContaminationOption(source.OptionCntam[1]->isChecked() ? 1 : source.OptionCntam[2]->isChecked() ? 2 : 0);
    if (from.kind() == PanelKind::Takeoff && source.CheckWeight->isChecked() &&
        source.Text[15]->text() != QStringLiteral("0")) {
        target.Text[15]->setText(source.Text[15]->text());
    }
}

void ProgramShell::ExitProgram() {
    if (exiting_) return;
    exiting_ = true;
    SaveSettings();
    for (QWidget* window : std::initializer_list<QWidget*>{form1T_.get(), form1L_.get(), form1WB_.get(), splash_.get(),
                                                           about_.get(), licence_.get(), help_.get()}) {
        if (window != nullptr) window->hide();
    }
    QCoreApplication::exit(0);
}

// The performance form in use stays where it is, the weight-and-balance form opens there.
void ProgramShell::SwitchToWeightBalance() {
    PerformanceForm& from =
        form1L_->isVisible() ? static_cast<PerformanceForm&>(*form1L_) : static_cast<PerformanceForm&>(*form1T_);
    AppState& app = state_.appState;
    app.MainFormTop = PixelsToTwips(from.y());
    app.MainFormLeft = PixelsToTwips(from.x());
    const bool saved = SaveSettings();
    form1WB_->FormLoad();
    form1WB_->show();
    form1WB_->move(TwipsToPixels(app.MainFormLeft), TwipsToPixels(app.MainFormTop));
    from.hide();
    if (saved) LoadSettings();
    app.MainMode = "WB";
}

// The position is already kept and the station file written; the weight of the last Go,
// when there is one, goes into row 15 of the active panel after the settings are read back.
void ProgramShell::LeaveWeightBalance(bool toTakeoff, const std::optional<std::string>& weightRow15) {
    const bool saved = SaveSettings();
    PerformanceForm& to = toTakeoff ? static_cast<PerformanceForm&>(*form1T_) : static_cast<PerformanceForm&>(*form1L_);
    to.show();
    to.SameAsFormLoad();
    form1WB_->hide();
    if (saved) LoadSettings();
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
    const std::filesystem::path programFolder =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
    ProgramShell shell;
    shell.Main(programFolder);
    return application.exec();
}

}  // namespace rv5
