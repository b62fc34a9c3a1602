#pragma once

// What a performance form asks of the application shell that owns it: switching main forms,
// the exit routine and the shell's windows. The shell implements it; a form never reaches
// the other form or the settings file directly.

class QWidget;

namespace rv5 {

class PerformanceForm;

class FormHost {
  public:
    virtual void SwitchToTakeoff() = 0;
    virtual void SwitchToLanding() = 0;
    virtual void ExitProgram() = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowLicence() = 0;
    virtual void ShowAbout() = 0;
    // Whether closing `form` ends the program: only when no other main form, options or
    // About window is showing.
    virtual bool IsLastWindow(const QWidget* form) const = 0;
    // Both performance forms, for what works on both (night view, the options window).
    virtual PerformanceForm& TakeoffForm() = 0;
    virtual PerformanceForm& LandingForm() = 0;
    // Writes the settings file from the current state; false when it could not be written.
    virtual bool SaveSettings() = 0;
    // The print window serving `form`, which disables itself while it is open; false when
    // this host has no print window. The form has set AppState.MainMode first.
    virtual bool ShowPrintWindow(QWidget& form) {
        static_cast<void>(form);
        return false;
    }
    // The save-and-print editor for AppState.MainMode.
    virtual void ShowSaveOutput() {}

  protected:
    ~FormHost() = default;
};

}  // namespace rv5
