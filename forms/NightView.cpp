/*
 * Recolours the controls of the takeoff and landing forms through one helper that sets the back
 * colour and then the fore colour. Two of the entry points paint fixed black and white, so
 * repeating them with the same state changes nothing more. The third swaps whatever colours it
 * finds, so its result depends on what was painted before it. The number of rows comes from the
 * shared program state and rows count from 1, so the forms' controls must exist before a call. No
 * colours are stored here.
 */
#include "forms/NightView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "engine/PanelColors.h"
#include "engine/ProgramState.h"
#include "forms/ControlColours.h"
#include "forms/PerformanceForm.h"

namespace rv5 {

namespace {

void Pair(QWidget* control, long back, long fore) {
    SetBackColor(control, back);
    SetForeColor(control, fore);
}

void WhiteOnBlack(QWidget* control) { Pair(control, kColorBlack, kColorWhite); }
void BlackOnWhite(QWidget* control) { Pair(control, kColorWhite, kColorBlack); }

// Both colours are read as arguments before Pair sets either one, so no temporary is needed.
// Setting the back colour first and reading it afterwards would leave both colours alike. A second
// call brings the control back to where it was.
void Exchange(QWidget* control) { Pair(control, ForeColor(control), BackColor(control)); }

// `follower` takes the colours `leader` has after its exchange, read before it.
void ExchangeWithFollower(QWidget* leader, QWidget* follower) {
    // The follower's own colours are dropped. With a leader of black on white, both controls end
    // as white on black whatever the follower showed, and after a second call the follower has the
    // leader's first colours, not its own.
    const long back = BackColor(leader);
    const long fore = ForeColor(leader);
    Pair(leader, fore, back);
    Pair(follower, fore, back);
}

}  // namespace

void DoCommandInvertBlack(PerformanceForm& takeoff, PerformanceForm& landing, const AppState& app) {
    // The comparison is with the exact text, so any other spelling selects the landing form. The
    // row count below is the same for either form, so both must have that many rows.
    PerformanceForm& rowsForm = app.MainMode == "Takeoff" ? takeoff : landing;
    for (int row = 1; row <= app.TakeoffRowCount; ++row) {
        for (int p = 1; p <= kPanelCount; ++p) {
            WhiteOnBlack(rowsForm.Panel(p).Text[row]);
            WhiteOnBlack(rowsForm.Panel(p).Label[row]);
        }
    }
    for (int p = 1; p <= kPanelCount; ++p) {
        for (PerformanceForm* form : {&takeoff, &landing}) {
            PerformancePanel& panel = form->Panel(p);
            // The controls are of different widget classes; the casts give the braced list the
            // single element type that a range loop needs.
            for (QWidget* control :
                 {static_cast<QWidget*>(panel.LabelWarning), static_cast<QWidget*>(panel.TextInfo),
                  static_cast<QWidget*>(panel.TextOutputA), static_cast<QWidget*>(panel.TextOutputB)}) {
                WhiteOnBlack(control);
            }
            // The forms are looped over by pointer so that this test can tell them apart by
            // address. The landing form's FrameSID keeps the colours it has.
            if (form == &takeoff) WhiteOnBlack(panel.FrameSID);
            for (QWidget* control :
                 {static_cast<QWidget*>(panel.FrameWX), static_cast<QWidget*>(panel.FrameAirportInfo),
                  static_cast<QWidget*>(panel.FrameACconfig), static_cast<QWidget*>(panel.OptionFlaps1),
                  static_cast<QWidget*>(panel.OptionFlaps2), static_cast<QWidget*>(panel.FrameFlaps),
                  static_cast<QWidget*>(panel.FrameEAI), static_cast<QWidget*>(panel.OptionEAI1),
                  static_cast<QWidget*>(panel.OptionEAI2), static_cast<QWidget*>(panel.FrameRWYcondition),
                  static_cast<QWidget*>(panel.OptionCntam[1]), static_cast<QWidget*>(panel.OptionCntam[2]),
                  static_cast<QWidget*>(&panel), static_cast<QWidget*>(panel.CheckWeight)}) {
                WhiteOnBlack(control);
            }
        }
    }
}

void DoCommandCancelInvertBlack(PerformanceForm& takeoff, PerformanceForm& landing, const AppState& app) {
    // The rows of both forms are repainted whatever the mode is now, so rows darkened under one
    // mode are restored even if the mode has changed since.
    for (int row = 1; row <= app.TakeoffRowCount; ++row) {
        for (PerformanceForm* form : {&takeoff, &landing}) {
            for (int p = 1; p <= kPanelCount; ++p) {
                BlackOnWhite(form->Panel(p).Text[row]);
                BlackOnWhite(form->Panel(p).Label[row]);
            }
        }
    }
    for (PerformanceForm* form : {&takeoff, &landing}) {
        for (int p = 1; p <= kPanelCount; ++p) {
            PerformancePanel& panel = form->Panel(p);
            for (QWidget* control :
                 {static_cast<QWidget*>(panel.LabelWarning), static_cast<QWidget*>(panel.TextInfo),
                  static_cast<QWidget*>(panel.TextOutputA), static_cast<QWidget*>(panel.TextOutputB)}) {
                BlackOnWhite(control);
            }
            if (form == &takeoff) WhiteOnBlack(panel.FrameSID);
            for (QWidget* control :
                 {static_cast<QWidget*>(panel.FrameWX), static_cast<QWidget*>(panel.FrameAirportInfo),
                  static_cast<QWidget*>(panel.FrameACconfig), static_cast<QWidget*>(panel.OptionFlaps1),
                  static_cast<QWidget*>(panel.OptionFlaps2), static_cast<QWidget*>(panel.FrameFlaps),
                  static_cast<QWidget*>(panel.FrameEAI), static_cast<QWidget*>(panel.OptionEAI1),
                  static_cast<QWidget*>(panel.OptionEAI2), static_cast<QWidget*>(panel.FrameRWYcondition)}) {
                WhiteOnBlack(control);
            }
            if (form == &takeoff && p == 1) {
                WhiteOnBlack(panel.LabelASK);
                WhiteOnBlack(panel.LabelAttn);
            } else {
                WhiteOnBlack(panel.OptionCntam[1]);
                WhiteOnBlack(panel.OptionCntam[2]);
            }
            WhiteOnBlack(&panel);
            WhiteOnBlack(panel.CheckWeight);
        }
    }
}

void DoCommandInvert(PerformanceForm& takeoff, const AppState& app) {
    for (int row = 1; row <= app.TakeoffRowCount; ++row) {
        for (int p = 1; p <= kPanelCount; ++p) {
            Exchange(takeoff.Panel(p).Text[row]);
            Exchange(takeoff.Panel(p).Label[row]);
        }
    }
    PerformancePanel& panel = takeoff.Panel(1);
    Exchange(panel.LabelWarning);
    // Letting the second box follow the first keeps the pair alike even if their colours had
    // drifted apart; the option pairs below are treated the same way.
    ExchangeWithFollower(panel.TextOutputA, panel.TextOutputB);
    for (QWidget* frame : {static_cast<QWidget*>(panel.FrameSID), static_cast<QWidget*>(panel.FrameWX),
                           static_cast<QWidget*>(panel.FrameAirportInfo), static_cast<QWidget*>(panel.FrameACconfig)}) {
        Exchange(frame);
    }
    ExchangeWithFollower(panel.OptionFlaps1, panel.OptionFlaps2);
    Exchange(panel.FrameFlaps);
    Exchange(panel.FrameEAI);
    ExchangeWithFollower(panel.OptionEAI1, panel.OptionEAI2);
    Exchange(panel.FrameRWYcondition);
    ExchangeWithFollower(panel.OptionCntam[1], panel.OptionCntam[2]);
    Exchange(&panel);
}

}  // namespace rv5
