#pragma once

// The application shell: the start routine, the settings file between the forms' controls
// and the shared state, switching between the main forms, and the exit routine. It owns the
// one ProgramState of the run and every main window.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/ProgramState.h"
#include "files/SettingsFile.h"
#include "forms/FormHost.h"

namespace rv5 {

class Form1L;
class Form1T;
class FormHelp1;
class FormLicence2;
class FormSplash;
class FormSplash2;
class PerformanceForm;
class ReportWindows;

class ProgramShell final : public FormHost {
  public:
    ProgramShell();
    ~ProgramShell();
    ProgramShell(const ProgramShell&) = delete;
    ProgramShell& operator=(const ProgramShell&) = delete;

    // The start routine: fixed values of the aircraft and the program, the documents of the
    // program folder (copied from `installedFiles`, the read-only files installed with the
    // program, where they are missing), the settings file, then the agreement (while it is to
    // be shown at start) or the splash, which opens the main form the settings name.
    void Main(const std::filesystem::path& programFolder, const std::filesystem::path& installedFiles = {});

    // The settings file "Rid82i.ini" of the program folder, from and into the shared state
    // and the controls of both performance forms. Saving says so when it fails.
    void LoadSettings();
    bool SaveSettings() override;

    void SwitchToTakeoff() override;
    void SwitchToLanding() override;
    void ExitProgram() override;
    void ShowHelp() override;
    void ShowLicence() override;
    void ShowAbout() override;
    bool IsLastWindow(const QWidget* form) const override;
    PerformanceForm& TakeoffForm() override;
    PerformanceForm& LandingForm() override;
    bool ShowPrintWindow(QWidget& form) override;
    void ShowSaveOutput() override;
    ReportWindows& reports() { return *reports_; }

    // The splash's second tick: the main form the saved mode names.
    void ShowMainForm();

    ProgramState& state() { return state_; }
    Form1T& form1T() { return *form1T_; }
    Form1L& form1L() { return *form1L_; }
    FormSplash& splash() { return *splash_; }
    FormLicence2& licence() { return *licence_; }
    FormSplash2& about() { return *about_; }
    FormHelp1& help() { return *help_; }
    bool exitRequested() const { return exiting_; }

    // Where the shell's messages go (a message box unless a test listens instead); the
    // performance forms' messages go there too.
    std::function<void(const QString& text)> messageSink;

  private:
    SettingsRecord CollectSettings();
    void ApplySettings(const SettingsRecord& settings);
    bool WriteSettings(const SettingsRecord& settings);
    void KeepFormPosition(const PerformanceForm& form);
    void SwitchForms(PerformanceForm& from, PerformanceForm& to, const char* mode);
    void CarryActivePanel(PerformanceForm& from, PerformanceForm& to);
    void ShowMessage(const QString& text);

    ProgramState state_;
    std::unique_ptr<Form1T> form1T_;
    std::unique_ptr<Form1L> form1L_;
    std::unique_ptr<FormSplash> splash_;
    std::unique_ptr<FormSplash2> about_;
    std::unique_ptr<FormLicence2> licence_;
    std::unique_ptr<FormHelp1> help_;
    std::unique_ptr<ReportWindows> reports_;
    PerformanceForm* mainForm_ = nullptr;  // the main form shown last, whose position is kept
    bool exiting_ = false;
};

// The whole program: the application object, the start routine on the user's own data folder
// (where the program keeps its settings and documents), seeded from the files installed with
// the program, and the event loop. Returns the exit code.
int RunProgram(int argc, char* argv[]);

}  // namespace rv5
