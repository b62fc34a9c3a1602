#pragma once

// The design the takeoff form (Form1T) and the landing form (Form1L) share: three panels
// (Frame0 to Frame2), one shown at a time, the "<<" and ">>" navigation with the panel
// number in the window title, the lists and boxes that keep the shared panel options
// current, "Clear", runway input files and the menus. The "Go" of a panel is the form's own.

#include <QMainWindow>
#include <functional>

#include "common/OneBased.h"
#include "engine/ProgramState.h"
#include "forms/PerformancePanel.h"

class QAction;

namespace rv5 {

class FormHost;

class PerformanceForm : public QMainWindow {
    Q_OBJECT

  public:
    PerformanceForm(PanelKind kind, ProgramState& state, FormHost* host);

    PanelKind kind() const { return kind_; }
    PerformancePanel& Panel(int panel) { return *panels_[panel]; }

    // Re-initialises the form each time it is shown: position, lists, colours, the active
    // panel with its caption, and the scheme.
    void SameAsFormLoad();
    // Hides the form and returns every panel to its design values, as when the form is
    // unloaded: shown again, it holds only what the settings give it, never results that
    // were computed for other inputs.
    void Unload();
    // Applies the display scheme's size to the form (the font schemes come later).
    void DoSchemeFont();

    void CommandPreviousClick();
    void CommandNextClick();
    virtual void CommandGoClick(int panel) = 0;
    void CommandClearClick(int panel);
    // "&Print": the print window for this form, which stays disabled while it is open.
    void MnuFilePrintClick();
    // "Save Output / Print": the editor, without blocking this form.
    void MnuFileSaveOutputClick();

    // Runway input files of the active panel. Opening a file that is not a runway file
    // changes nothing and says so; both return whether the file was read or written.
    bool OpenRunwayFile(const QString& path);
    bool SaveRunwayFileAs(const QString& path);

    // Where the form's messages go (a message box unless a test listens instead).
    std::function<void(const QString& text)> messageSink;

    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuFilePrint = nullptr;       // "&Print"
    QAction* MnuFileSaveOutput = nullptr;  // "Save Output / Print"
    QAction* mnuSwitch = nullptr;     // mnuLanding on the takeoff form, mnuTakeoff on the landing form
    QAction* MnuUnusedRwy = nullptr;  // takeoff form only
    QAction* mnuHelpUsing = nullptr;
    QAction* mnuHelpLicense = nullptr;
    QAction* mnuHelpAbout = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    ProgramState& state_;
    FormHost* host_;

    void ShowMessage(const QString& text);

  private:
    void CreateMenus();
    void ConnectPanel(int panel);
    void ShowActivePanel();
    void ColourPanel(int panel);

    PanelKind kind_;
    QWidget* central_ = nullptr;
    OneBased<PerformancePanel*, kPanelCount> panels_{};
};

}  // namespace rv5
