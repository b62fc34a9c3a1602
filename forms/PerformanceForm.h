#pragma once

// The design the takeoff form (Form1T) and the landing form (Form1L) share: three panels
// (Frame0 to Frame2), one shown at a time, the "<<" and ">>" navigation with the panel
// number in the window title, the lists and boxes that keep the shared panel options
// current, "Clear", runway input files and the menus. The "Go" of a panel is the form's own.

#include <QMainWindow>
#include <functional>
#include <memory>

#include "common/OneBased.h"
#include "engine/ProgramState.h"
#include "forms/FontSchemes.h"
#include "forms/PerformancePanel.h"

class QAction;
class QMenu;

namespace rv5 {

class FormHost;
class FormOptions;

class PerformanceForm : public QMainWindow {
    Q_OBJECT

  public:
    PerformanceForm(PanelKind kind, ProgramState& state, FormHost* host);
    ~PerformanceForm() override;

    PanelKind kind() const { return kind_; }
    PerformancePanel& Panel(int panel) { return *panels_[panel]; }

    // Re-initialises the form each time it is shown: position, lists, colours, the active
    // panel with its caption, and the scheme.
    void SameAsFormLoad();
    // Hides the form and returns every panel to its design values, as when the form is
    // unloaded: shown again, it holds only what the settings give it, never results that
    // were computed for other inputs.
    void Unload();
    // Applies the font scheme whose code the display scheme holds (none for any other code):
    // size preset, output boxes' font, the panels' font and, in landscape, the layout of the
    // active panel.
    void DoSchemeFont();
    void ApplyFontScheme(const FontScheme& scheme);
    void MakeForms(SizePreset preset);
    void AdjustTOfonts(const FontSpec& font);
    // Lays out the active panel in landscape; any other orientation lays out nothing.
    void AdjustTOboxes(LayoutMetrics& metrics);
    // The panel frames' size in twips (the form's client area).
    double FrameWidth() const;
    double FrameHeight() const;

    // "&Reset to Original Color" and "&Select Size and Color".
    void ResetColorClick();
    void SelectColorClick();
    // The options window the select command opened last (nullptr before).
    FormOptions* optionsWindow() { return optionsWindow_.get(); }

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
    QAction* MnuConfigAL = nullptr;   // landing form only
    QAction* MnuConfigAM = nullptr;   // landing form only
    QAction* mnuWB = nullptr;         // to the weight-and-balance form
    QMenu* mnuOptions = nullptr;      // "MnuOptions" on the landing form
    QAction* mnuOptionsFormSize = nullptr;
    QMenu* mnuOptionsColors = nullptr;
    QAction* mnuOptionsSelectColor = nullptr;
    QAction* mnuOptionsResetColor = nullptr;
    QMenu* mnuOptionsFonts = nullptr;
    QAction* mnuHelpUsing = nullptr;
    QAction* mnuHelpLicense = nullptr;
    QAction* mnuHelpAbout = nullptr;
    // The airport window and the update window. Object names differ by form: mnuFileDatabase
    // and mnuAirportsUpdate/mnuFileUpdate on the takeoff form, mnuFileData and
    // mnuAirportsUpdates/mnuFileUpdates on the landing form.
    QAction* mnuAirportsData = nullptr;
    QAction* mnuFileDatabase = nullptr;
    QAction* mnuAirportsUpdate = nullptr;
    QAction* mnuFileUpdate = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    ProgramState& state_;
    FormHost* host_;

    void ShowMessage(const QString& text);

  private:
    // Ticks the landing configuration code item that matches the option.
    void ShowLandingConfigCode();
    void CreateMenus();
    void CreateAirportMenus(QMenu* fileMenu);
    void ConnectPanel(int panel);
    void ShowActivePanel();
    void ColourPanel(int panel);
    void ShowVerdictColour(int panel);
    void NightView();
    PerformanceForm& TakeoffForm();
    PerformanceForm& LandingForm();
    int RowCount() const;

    PanelKind kind_;
    QWidget* central_ = nullptr;
    OneBased<PerformancePanel*, kPanelCount> panels_{};
    std::unique_ptr<FormOptions> optionsWindow_;
};

}  // namespace rv5
