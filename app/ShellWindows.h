#pragma once

// The shell's own windows: the splash (FormSplash), the About window (FormSplash2), the
// user agreement (FormLicence2) and the help viewer (FormHelp1).

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/OneBased.h"
#include "engine/ProgramState.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace rv5 {

// The splash shown at start. Its timer first fires after 200 ms; that tick sets the next
// interval (1000 ms while the agreement is still shown at start, 333 ms otherwise), and the
// second tick calls `showMainForm` and closes the splash.
// The splash picture "OrvaneSplash.jpg": our own drawing, written into the program folder
// when it is missing there (a folder that cannot be written to shows no picture).
inline constexpr const char* kSplashPictureName = "OrvaneSplash.jpg";
void InstallMissingSplashPicture(const std::filesystem::path& programFolder);

// Every document of the program folder (splash picture, licence text, help topics), by
// name, and the routine that writes those missing from the program itself.
std::vector<std::string> ProgramDocumentNames();
void InstallMissingProgramDocuments(const std::filesystem::path& programFolder);

// The documents build step: writes every program document afresh into the folder named by
// its one argument (the splash picture needs a GUI application for its fonts). Returns the
// process exit code: 0 done, 1 not written, 2 wrong arguments.
int RunProgramDocumentsBuild(int argc, char* argv[]);

class FormSplash final : public QWidget {
    Q_OBJECT

  public:
    FormSplash(const ProgramState& state, std::function<void()> showMainForm);

    void Start();
    void Timer1Timer();  // one tick of the timer, also for tests to drive

    QTimer* Timer1 = nullptr;

  private:
    const ProgramState& state_;
    std::function<void()> showMainForm_;
    int ticks_ = 0;
};

// The About window: picture, maker and year, version and tail number, "OK".
class FormSplash2 final : public QWidget {
    Q_OBJECT

  public:
    explicit FormSplash2(const ProgramState& state);
    QPushButton* CommandOK = nullptr;

    // Runs when the window closes (the shell ends the program if no main form is left).
    std::function<void()> onClosed;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

// The user agreement, read-only, with "OK". At start it stands before the splash; its
// check box keeps whether it is shown at every start.
class FormLicence2 final : public QWidget {
    Q_OBJECT

  public:
    explicit FormLicence2(ProgramState& state);

    // Shows the agreement; with `afterAccept` set (at start), OK or closing the window runs it.
    void ShowAgreement(std::function<void()> afterAccept);

    QPlainTextEdit* TextLicence = nullptr;
    QCheckBox* CheckShowAtStart = nullptr;
    QPushButton* CommandOK = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // OK is the default button: Enter anywhere in the window accepts.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Accept();

    ProgramState& state_;
    std::function<void()> afterAccept_;
};

// The largest help topic the viewer opens. Real topics are a few kilobytes; a file many
// times that is not a help topic, and laying it out would freeze the window.
inline constexpr long long kLargestHelpTopicBytes = 32 * 1024;

// The help viewer: seven topic buttons over a rich-text view of "dezu01.hlp" to "dezu07.hlp".
class FormHelp1 final : public QWidget {
    Q_OBJECT

  public:
    explicit FormHelp1(const ProgramState& state);

    // Fits the window to the screen and opens the first topic ("Quick Start").
    void ShowFirstTopic();
    void LoadTopic(int topic);

    OneBased<QPushButton*, 7> CommandTopic{};
    QTextBrowser* RichTextBox1 = nullptr;

  protected:
    // Escape closes the viewer.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const ProgramState& state_;
};

}  // namespace rv5
