/*
 * Drives the whole program shell through its display settings: swatches, recolouring, night view,
 * font schemes, orientation and the inversion of colours. A test sets the shell's state, opens or
 * loads a form, clicks as a user would, then checks the controls, the state and the lines of the
 * settings file. Panels count from 1, but ActivePanelIndex from 0, and state set by hand shows on
 * the forms only after SameAsFormLoad, DoSchemeFont or a command. Some tests start a second shell
 * on the same folder to see what the file alone brings back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "engine/PanelColors.h"
#include "files/SettingsFile.h"
#include "forms/ControlColours.h"
#include "forms/Form1L.h"
#include "forms/Form1T.h"
#include "forms/FormOptions.h"
#include "forms/NightView.h"
#include "forms/WindowUnits.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

// Splits the file at CR LF. A last part without a line end is kept as a line: its end is taken as
// the size of the text, and the step past it ends the loop.
std::vector<std::string> SettingsLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class DisplayOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::EnsureApplication();
        Start(shell_);
    }

    // Brings a shell to the point where its forms can be used: loads from the test's folder,
    // accepts the licence if it is showing, and calls the splash timer's handler twice instead of
    // waiting for it. The message sink is replaced by an empty one, so messages sent there
    // afterwards are dropped. A second shell has to go through this as well.
    void Start(ProgramShell& shell) {
        shell.Main(folder_.path());
        if (shell.licence().isVisible()) QTest::mouseClick(shell.licence().CommandOK, Qt::LeftButton);
        shell.splash().Timer1Timer();
        shell.splash().Timer1Timer();
        shell.messageSink = [](const QString&) {};
    }

    // Line `line` (1-based) of the settings file as last written.
    std::string Line(int line) const {
        // Reads the file anew at each call. With too few lines, `at` throws and the test fails
        // instead of reading past the end.
        return SettingsLines(folder_.Read(kSettingsFileName)).at(static_cast<std::size_t>(line - 1));
    }

    // Every control of both forms' panels, marked with one colour pair, so that a recolouring
    // shows which controls it reached.
    std::vector<QWidget*> MarkEveryControl(long back, long fore) {
        std::vector<QWidget*> all;
        for (PerformanceForm* form :
             {static_cast<PerformanceForm*>(&shell_.form1T()), static_cast<PerformanceForm*>(&shell_.form1L())}) {
            for (int p = 1; p <= kPanelCount; ++p) {
                PerformancePanel& panel = form->Panel(p);
                all.push_back(&panel);
                // findChildren goes down through all levels, so controls inside frames are found
                // too. Children without an object name are left out and never marked, so they play
                // no part in the counts. The panel itself is in the list, ahead of its children.
                for (QWidget* child : panel.findChildren<QWidget*>()) {
                    if (!child->objectName().isEmpty()) all.push_back(child);
                }
            }
        }
        for (QWidget* control : all) {
            SetBackColor(control, back);
            SetForeColor(control, fore);
        }
        return all;
    }

    // The folder is declared before the shell, so it is destroyed after it and still exists while
    // the shell shuts down.
    TemporaryProgramFolder folder_;
    ProgramShell shell_;
};

TEST_F(DisplayOptionsTest, SwatchesCarryTheirColourAndTheirTextColour) {
    // Going through int makes the value negative, -2147483633, even where long has 64 bits.
    // Without that step it would be 2147483663 and would not equal a colour held as a signed
    // 32-bit number.
    constexpr long kButtonFace = static_cast<long>(static_cast<int>(0x8000000FU));
    const struct {
        int swatch;
        long colour;
        long text;
        const char* covers;
    } swatches[] = {
        {1, 0x00FFFFFF, 0x00000000, "white with black text"},
        {2, 0x00DBEDF4, 0x00000000, "very light cream"},
        {3, kButtonFace, 0x00000000, "the system's button face, kept as the reference"},
        {4, 0x00808080, 0x00C9F9FA, "mid grey with pale yellow text"},
        {5, 0x00000000, 0x00FFFFFF, "black with white text"},
        {6, 0x00FAF4DA, 0x00000000, "very pale sky blue"},
        {7, 0x00C9F9FA, 0x00000000, "pale yellow"},
        {8, 0x00423F1C, 0x00FFFFFF, "very dark teal"},
        {9, 0x00ECECFF, 0x00000000, "very pale pink"},
        {10, 0x00404080, 0x00FFFFFF, "muted dark red"},
        {11, 0x004A2B13, 0x00FFFFFF, "dark navy blue"},
        {12, 0x0099B3C6, 0x00000000, "tan"},
        {13, 0x00556671, 0x00FFFFFF, "greyish brown"},
        {14, 0x000C2141, 0x00FFFFFF, "very dark brown"},
        {15, 0x00B3C8C5, 0x00000000, "the panels' default pair"},
    };
    ProgramState& state = shell_.state();
    // Both fields name panel 2, the first counting from 0 and the second from 1. They are set
    // before the options window opens, so that the preview goes to panel 2 and not to panel 1.
    state.appState.ActivePanelIndex = 1;
    state.appState.ActivePanel = 2;
    shell_.form1T().SelectColorClick();
    FormOptions& options = *shell_.form1T().optionsWindow();
    // One window serves all the swatches, clicked in turn. Each click must therefore replace the
    // pair chosen before it and take the border off the previous swatch.
    for (const auto& s : swatches) {
        EXPECT_EQ(SwatchColour(s.swatch), s.colour) << s.covers;
        EXPECT_EQ(options.Color[s.swatch], s.colour) << s.covers;
        EXPECT_EQ(BackColor(options.Picture[s.swatch]), s.colour) << s.covers;
        QTest::mouseClick(options.Picture[s.swatch], Qt::LeftButton);
        EXPECT_EQ(options.TempPozadina, s.colour) << s.covers;
        EXPECT_EQ(options.TempPrednja, s.text) << s.covers;
        EXPECT_TRUE(options.ColorChanged) << s.covers;
        // The preview reaches panel 2 of both forms; only the clicked swatch keeps its border.
        EXPECT_EQ(BackColor(&shell_.form1T().Panel(2)), s.colour) << s.covers;
        EXPECT_EQ(ForeColor(shell_.form1L().Panel(2).TextInfo), s.text) << s.covers;
        for (int k = 1; k <= kSwatchCount; ++k) {
            EXPECT_EQ(options.Picture[k]->frameShape() == QFrame::Box, k == s.swatch) << s.covers << ", swatch " << k;
        }
    }
    // Geometry: three rows of five touching swatches.
    EXPECT_EQ(options.Picture[7]->geometry(),
              QRect(TwipsToPixels(900), TwipsToPixels(900), TwipsToPixels(800), TwipsToPixels(400)));
}

TEST_F(DisplayOptionsTest, RecolouringReachesTheListedControlsOfOnePanelOfBothForms) {
    // The counts are controls, and each control gets a background and a text colour, so 17 and 16
    // controls make the 34 and 32 colour sets. A panel number outside 1 to 3 must change nothing.
    const struct {
        int panel;
        int takeoffControls;
        int landingControls;
        const char* covers;
    } cases[] = {
        {2, 17, 16, "panel 2: the takeoff form's obstacle frame too, 34 and 32 colour sets"},
        {1, 17, 16, "panel 1"},
        {3, 17, 16, "panel 3"},
        {0, 0, 0, "no panel 0"},
        {4, 0, 0, "no panel 4"},
    };
    for (const auto& c : cases) {
        // Marking afresh for each case wipes out the colours of the case before, which would
        // otherwise be counted again.
        const std::vector<QWidget*> all = MarkEveryControl(0x00010203L, 0x00040506L);
        ApplyPanelColors(shell_.form1T(), shell_.form1L(), c.panel, 0x00AA0000L, 0x0000BB00L);
        int takeoff = 0;
        int landing = 0;
        for (QWidget* control : all) {
            // The new background differs from the mark, so a changed background tells that a
            // control was reached. A control not reached must have kept its text colour as well,
            // which rules out half a recolouring.
            const bool changed = BackColor(control) != 0x00010203L;
            if (!changed) {
                EXPECT_EQ(ForeColor(control), 0x00040506L) << c.covers << ", " << control->objectName().toStdString();
                continue;
            }
            EXPECT_EQ(BackColor(control), 0x00AA0000L) << c.covers;
            EXPECT_EQ(ForeColor(control), 0x0000BB00L) << c.covers;
            const bool onTakeoff = shell_.form1T().isAncestorOf(control);
            (onTakeoff ? takeoff : landing) += 1;
            const QString name = control->objectName();
            // A name that starts with Text and contains a bracket is taken as a row box, unless it
            // starts with TextInfo. Row boxes have colours of their own and must stay out of the
            // panel's recolouring.
            EXPECT_FALSE(name.startsWith(QStringLiteral("Text")) && name.contains(QLatin1Char('(')) &&
                         !name.startsWith(QStringLiteral("TextInfo")))
                << c.covers << ": a row box changed";
            // The SID frame may be reached on the takeoff form only.
            EXPECT_FALSE(!onTakeoff && name.startsWith(QStringLiteral("FrameSID"))) << c.covers;
        }
        EXPECT_EQ(takeoff, c.takeoffControls) << c.covers;
        EXPECT_EQ(landing, c.landingControls) << c.covers;
    }
}

TEST_F(DisplayOptionsTest, NightViewOnAndOffWithTheSettingsLinesWritten) {
    ProgramState& state = shell_.state();
    Form1T& takeoff = shell_.form1T();
    Form1L& landing = shell_.form1L();
    // Panel 1 gets a pair unlike both the default and black and white, so the later checks can
    // tell night view, the reset and the stored colours apart.
    state.displayScheme.PanelBackColor[1] = 0x00123456L;
    state.displayScheme.PanelForeColor[1] = 0x00FFFFFFL;
    // Night view is held as a number, -1 for on and 0 for off, and is written to the file as
    // #TRUE# or #FALSE#.
    state.displayScheme.NightView = -1;
    state.appState.MainMode = "Takeoff";
    // The fields above change nothing on screen by themselves; loading the form again applies
    // them.
    takeoff.SameAsFormLoad();

    // Mode Takeoff is what splits the rows: those of the takeoff form turn dark while those of the
    // landing form stay black on white. Controls at panel level turn dark on both forms.
    const struct {
        QWidget* control;
        long back, fore;
        const char* covers;
    } night[] = {
        {takeoff.Panel(2).Text[3], kColorBlack, kColorWhite, "takeoff rows white on black in mode Takeoff"},
        {takeoff.Panel(1).Label[3], kSystemColorFlag | 18, kColorWhite,
         "the laid-out panel's captions on the button-text colour"},
        {landing.Panel(2).Text[3], kColorWhite, kColorBlack, "the landing rows keep theirs"},
        {landing.Panel(3).FrameACconfig, kColorBlack, kColorWhite, "panel-level controls of both forms"},
        {takeoff.Panel(2).TextOutputB, kColorBlack, kColorWhite, "output boxes"},
        {takeoff.Panel(1).CheckWeight, kColorBlack, kColorWhite, "Use box"},
    };
    for (const auto& n : night) {
        EXPECT_EQ(BackColor(n.control), n.back) << n.covers;
        EXPECT_EQ(ForeColor(n.control), n.fore) << n.covers;
    }
    EXPECT_EQ(takeoff.Panel(1).Text[16]->property("BackColor").isValid(), false) << "row 16 is never coloured";

    // "&Reset to Original Color" ends night view and writes it with the default pair of panel 1.
    takeoff.mnuOptionsResetColor->trigger();
    EXPECT_EQ(state.displayScheme.NightView, 0);
    const struct {
        int line;
        std::string text;
        const char* covers;
    } lines[] = {
        {5, "#FALSE#", "night view off"},
        {6, "0", "font scheme kept"},
        {7, "1", "landscape kept"},
        {8, std::to_string(kColorPanelBack), "panel 1 back to the default background"},
        {9, "0", "panel 1 back to black text"},
        {10, std::to_string(kColorPanelBack), "panel 2 keeps its pair"},
    };
    for (const auto& l : lines) EXPECT_EQ(Line(l.line), l.text) << l.covers;
    EXPECT_EQ(BackColor(&takeoff.Panel(1)), kColorPanelBack);
    EXPECT_EQ(BackColor(takeoff.Panel(1).Text[3]), kColorWhite);
    EXPECT_EQ(ForeColor(landing.Panel(2).Label[3]), kColorBlack) << "day view on the landing rows";
    EXPECT_EQ(BackColor(&landing.Panel(1)), kColorBlack) << "the other form waits for its own recolouring";

    // Night view stored in the file comes back at the next start.
    folder_.Write(kSettingsFileName, [&] {
        std::vector<std::string> all = SettingsLines(folder_.Read(kSettingsFileName));
        all[4] = "#TRUE#";
        std::string text;
        for (const std::string& line : all) text += line + "\r\n";
        return text;
    }());
    // A second shell with its own state and forms, started on the same folder, so night view can
    // reach it only through the file.
    ProgramShell again;
    Start(again);
    EXPECT_EQ(again.state().displayScheme.NightView, -1);
    EXPECT_EQ(BackColor(&again.form1T().Panel(1)), kColorBlack);
    EXPECT_EQ(ForeColor(again.form1L().Panel(2).LabelWarning), kColorWhite);
}

// Under night view the panels show black and white; "Save" must keep the pilot's day colours
// as the stored pair, or the next day view would bring back black.
TEST_F(DisplayOptionsTest, SaveUnderNightViewKeepsTheDayColours) {
    ProgramState& state = shell_.state();
    state.displayScheme.PanelBackColor[1] = 0x00DBEDF4L;
    state.displayScheme.PanelForeColor[1] = 0x00000000L;
    state.displayScheme.NightView = -1;
    state.appState.MainMode = "Takeoff";
    shell_.form1T().SameAsFormLoad();
    shell_.form1T().SelectColorClick();
    FormOptions& options = *shell_.form1T().optionsWindow();
    // The main form is disabled while the options window is open, and Save has to enable it again.
    EXPECT_FALSE(shell_.form1T().isEnabled());
    QTest::mouseClick(options.Picture[8], Qt::LeftButton);  // no effect under night view
    EXPECT_FALSE(options.ColorChanged);
    QTest::mouseClick(options.CommandSave, Qt::LeftButton);
    EXPECT_TRUE(shell_.form1T().isEnabled());
    EXPECT_EQ(state.displayScheme.PanelBackColor[1], 0x00DBEDF4L);
    EXPECT_EQ(state.displayScheme.PanelForeColor[1], 0x00000000L);
    EXPECT_EQ(Line(8), std::to_string(0x00DBEDF4L));
    EXPECT_EQ(Line(9), "0");
    EXPECT_EQ(BackColor(&shell_.form1T().Panel(1)), kColorBlack) << "still night view on screen";
    shell_.form1T().mnuOptionsResetColor->trigger();
    // The reset takes effect on the panel in view. Panel 2 is brought up here and has to appear in
    // its own day colours, not in the black left from night view.
    QTest::mouseClick(shell_.form1T().Panel(1).CommandNext, Qt::LeftButton);
    EXPECT_EQ(BackColor(&shell_.form1T().Panel(2)), kColorPanelBack) << "day view brings back panel 2's colours";
}

TEST_F(DisplayOptionsTest, SaveStoresTheSwatchAndTheSchemeAndCancelPutsThemBack) {
    ProgramState& state = shell_.state();
    state.appState.MainMode = "Takeoff";
    state.appState.ShowAgreementAtStart = false;
    Form1T& takeoff = shell_.form1T();

    takeoff.SelectColorClick();
    FormOptions* options = takeoff.optionsWindow();
    // Makes several choices before cancelling: a colour, then medium, bold and medium again.
    // Cancel must go back to the scheme found at opening, 0, and not merely to the one before the
    // last click.
    QTest::mouseClick(options->Picture[11], Qt::LeftButton);
    QTest::mouseClick(options->OptionMedium, Qt::LeftButton);
    QTest::mouseClick(options->OptionBold, Qt::LeftButton);
    QTest::mouseClick(options->OptionMedium, Qt::LeftButton);
    QTest::mouseClick(options->CommandCancel, Qt::LeftButton);
    EXPECT_EQ(state.displayScheme.FontScheme, 0) << "Cancel restores the scheme found at opening";
    EXPECT_EQ(BackColor(&takeoff.Panel(1)), kColorPanelBack) << "and the main form's colours";

    takeoff.SelectColorClick();
    // The window is asked for again after the second opening, so the pointer from the closed one
    // is not used further.
    options = takeoff.optionsWindow();
    QTest::mouseClick(options->Picture[11], Qt::LeftButton);
    QTest::mouseClick(options->OptionLarge, Qt::LeftButton);
    QTest::mouseClick(options->CommandSave, Qt::LeftButton);
    EXPECT_EQ(state.displayScheme.FontScheme, 3);
    EXPECT_EQ(state.displayScheme.PanelBackColor[1], 0x004A2B13L);
    EXPECT_EQ(state.displayScheme.PanelForeColor[1], kColorWhite);
    EXPECT_EQ(Line(6), "3");
    EXPECT_EQ(Line(8), std::to_string(0x004A2B13L));
    EXPECT_EQ(takeoff.width(), TwipsToPixels(11250)) << "the large preset";
    EXPECT_EQ(takeoff.Panel(1).Text[2]->geometry(),
              QRect(TwipsToPixels(3850), TwipsToPixels(610), TwipsToPixels(1200), TwipsToPixels(380)));
    EXPECT_EQ(takeoff.Panel(1).Text[2]->font().pointSizeF(), 14);
    // The warning label is checked last, after the colour and the scheme have been applied,
    // because either could have painted over its red.
    EXPECT_EQ(ForeColor(takeoff.Panel(1).LabelWarning), kColorRed) << "the takeoff verdict keeps its own colour";
}

// A portrait choice is stored as the code the settings reader takes back.
TEST_F(DisplayOptionsTest, APortraitChoiceComesBackAsSaved) {
    ProgramState& state = shell_.state();
    state.appState.ShowAgreementAtStart = false;
    shell_.form1T().SelectColorClick();
    FormOptions& options = *shell_.form1T().optionsWindow();
    options.OptionPortrait->click();  // the group is hidden; its option still works
    QTest::mouseClick(options.CommandSave, Qt::LeftButton);
    EXPECT_EQ(state.displayScheme.Orientation, kPortrait);
    // The state and the file are checked separately: a code the reader refuses could look right
    // here and still be lost at the next start.
    EXPECT_EQ(Line(7), std::to_string(kPortrait));

    ProgramShell again;
    Start(again);
    EXPECT_EQ(again.state().displayScheme.Orientation, kPortrait);
    again.state().appState.ShowAgreementAtStart = false;
    // Opening the window in the new shell shows that the stored code also selects the right
    // button, and that the landscape one is off.
    again.form1T().SelectColorClick();
    EXPECT_TRUE(again.form1T().optionsWindow()->OptionPortrait->isChecked());
    EXPECT_FALSE(again.form1T().optionsWindow()->OptionLandscape->isChecked());
}

// The words of the captions that reach past their frame still fit inside it, in every scheme.
TEST_F(DisplayOptionsTest, ConfigurationCaptionsFitTheirFrameInEveryScheme) {
    ProgramState& state = shell_.state();
    // All eight schemes: the regular ones 0 to 3, each followed by its bold counterpart 10 higher.
    // Bold letters are wider, so a caption that fits in scheme 3 may still not fit in 13.
    for (int scheme : {0, 10, 1, 11, 2, 12, 3, 13}) {
        for (int p = 1; p <= kPanelCount; ++p) {
            state.displayScheme.FontScheme = scheme;
            // The form lays out the active panel, so the index, one less than p, and the scheme
            // must both be set before SameAsFormLoad.
            state.appState.ActivePanelIndex = p - 1;
            for (PerformanceForm* form :
                 {static_cast<PerformanceForm*>(&shell_.form1T()), static_cast<PerformanceForm*>(&shell_.form1L())}) {
                form->SameAsFormLoad();
                PerformancePanel& panel = form->Panel(p);
                for (QLabel* caption : {panel.LabelASK, panel.LabelAttn}) {
                    // A panel may lack one of the two captions, and then there is nothing to
                    // measure.
                    if (caption == nullptr) continue;
                    const int word = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
                    // Measures the words and not the label, because the label may reach past the
                    // frame as long as its text does not. For example, a caption at x 10 with a
                    // text 80 wide needs a frame at least 90 wide.
                    EXPECT_LE(caption->x() + word, panel.FrameACconfig->width())
                        << "scheme " << scheme << ", " << caption->objectName().toStdString();
                }
                for (int row = 1; row <= 15; ++row) {
                    QLabel* label = panel.Label[row];
                    const int text = QFontMetrics(label->font()).horizontalAdvance(label->text());
                    EXPECT_LE(text, label->width()) << "scheme " << scheme << ", " << label->objectName().toStdString();
                }
            }
        }
    }
}

// The form places every widget where its layout says, through the one twips conversion, and
// in portrait it moves nothing.
TEST_F(DisplayOptionsTest, WidgetsStandWhereTheLayoutSaysAndPortraitMovesNothing) {
    ProgramState& state = shell_.state();
    const struct {
        int scheme;
        int orientation;
        int panel;
        bool laidOut;
        const char* covers;
    } cases[] = {
        {2, 1, 3, true, "medium, panel 3"},
        {13, 1, 1, true, "large bold, panel 1"},
        {11, 1, 2, true, "small bold, panel 2"},
        {3, kPortrait, 2, false, "portrait: the panel keeps its places"},
    };
    for (const auto& c : cases) {
        for (PerformanceForm* form :
             {static_cast<PerformanceForm*>(&shell_.form1T()), static_cast<PerformanceForm*>(&shell_.form1L())}) {
            // Every case starts from scheme 0 in landscape, so the place remembered in `before`
            // does not depend on the case that ran last.
            state.displayScheme.FontScheme = 0;
            state.displayScheme.Orientation = 1;
            state.appState.ActivePanelIndex = c.panel - 1;
            form->SameAsFormLoad();
            PerformancePanel& panel = form->Panel(c.panel);
            const QRect before = panel.Text[2]->geometry();
            state.displayScheme.FontScheme = c.scheme;
            state.displayScheme.Orientation = c.orientation;
            // Applies the new scheme and orientation without loading the form again, so the font
            // step alone has to move the controls, or leave them alone in portrait.
            form->DoSchemeFont();
            if (!c.laidOut) {
                EXPECT_EQ(panel.Text[2]->geometry(), before) << c.covers;
                continue;
            }
            // The expected places come from the panel's own layout table, by control name. A name
            // in the table without a control stops the test.
            for (const auto& [name, box] : panel.Layout().boxes) {
                const QWidget* control = panel.Control(name);
                ASSERT_NE(control, nullptr) << c.covers << ", " << name;
                // Each edge is converted on its own. Adding positions in twips before converting
                // could round differently and end up one pixel off.
                EXPECT_EQ(control->x(), TwipsToPixels(box.left)) << c.covers << ", " << name;
                EXPECT_EQ(control->y(), TwipsToPixels(box.top)) << c.covers << ", " << name;
                EXPECT_EQ(control->width(), TwipsToPixels(box.width)) << c.covers << ", " << name;
                // A combo box has to match in place and width, but its height is not compared with
                // the layout.
                if (qobject_cast<const QComboBox*>(control) == nullptr) {
                    EXPECT_EQ(control->height(), TwipsToPixels(box.height)) << c.covers << ", " << name;
                }
            }
        }
    }
}

// The exchange that opens the options window under night view: twice is back where it began,
// except the followers, which take their leader's colours.
TEST_F(DisplayOptionsTest, InvertExchangesAndFollowersTakeTheirLeadersColours) {
    Form1T& takeoff = shell_.form1T();
    PerformancePanel& p1 = takeoff.Panel(1);
    PerformancePanel& p3 = takeoff.Panel(3);
    SetBackColor(p1.TextOutputA, 0x00111111L);
    SetForeColor(p1.TextOutputA, 0x00222222L);
    SetBackColor(p1.TextOutputB, 0x00333333L);
    SetForeColor(p1.TextOutputB, 0x00444444L);
    SetBackColor(p3.Text[7], 0x00555555L);
    SetForeColor(p3.Text[7], 0x00666666L);
    SetBackColor(p3.LabelWarning, 0x00777777L);
    // This table is filled before the exchange runs, so the verdict's text colour noted here is
    // the one from before and can show that nothing changed it.
    const struct {
        QWidget* control;
        long back, fore;
        const char* covers;
    } once[] = {
        {p1.TextOutputA, 0x00222222L, 0x00111111L, "box A exchanged"},
        {p1.TextOutputB, 0x00222222L, 0x00111111L, "box B takes box A's exchanged colours, not its own"},
        {p3.Text[7], 0x00666666L, 0x00555555L, "rows of panel 3 exchanged too"},
        {p3.LabelWarning, 0x00777777L, ForeColor(p3.LabelWarning), "panel 3's verdict untouched"},
    };
    DoCommandInvert(takeoff, shell_.state().appState);
    for (const auto& o : once) {
        EXPECT_EQ(BackColor(o.control), o.back) << o.covers;
        EXPECT_EQ(ForeColor(o.control), o.fore) << o.covers;
    }
    // The second exchange turns box A back to 0x111111 on its own. Box B copies box A again, so it
    // ends with that colour as well, and its first background, 0x333333, is gone for good.
    DoCommandInvert(takeoff, shell_.state().appState);
    EXPECT_EQ(BackColor(p1.TextOutputA), 0x00111111L) << "twice: back where it began";
    EXPECT_EQ(BackColor(p1.TextOutputB), 0x00111111L) << "twice: the follower ends with its leader's start";
    EXPECT_EQ(ForeColor(p3.Text[7]), 0x00666666L);
}

}  // namespace
}  // namespace rv5
