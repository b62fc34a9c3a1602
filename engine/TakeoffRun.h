#pragma once

// The "Go" of a takeoff panel as a plain function: the panel's controls in, the texts the
// panel shows out. The form copies its controls into a TakeoffPanelState, calls
// RunTakeoff, and copies the rows and the TakeoffPanelResult back.

#include <string>

#include "common/OneBased.h"
#include "engine/ProgramState.h"

namespace rv5 {

struct TakeoffPanelState {
    OneBased<std::string, kInputRowCount> rows;  // texts of input rows 1 to 16, as the panel shows them
    bool flaps15 = false;
    bool antiIceOn = false;
    bool sidChecked = false;
    bool obstacleChecked = false;
    bool useWeight = false;   // the "Use" box
    int runwayCondition = 0;  // 0 to 6
    int antiskidIndex = 0;    // 0 "Operative", 1 "Inoperative"
    int attenuatorIndex = 0;  // 0 "Auto", 1 "Stowed"
    std::string depthText;    // the contaminant depth box, in inches
    long verdictColor = 0;    // the verdict label's colour before the run (a refused run leaves it)
};

struct TakeoffPanelResult {
    std::string verdict;    // the verdict label's caption
    long verdictColor = 0;  // blue-green-red
    std::string textA;      // output box A; lines end in CR LF
    std::string textB;      // output box B
    long textAColor = 0;    // box A's text colour (a value with the top bit set is a system colour)
};

// The "Go" of takeoff panel 1 to 3: checks the rows, and when every check passes fills the
// performance case, runs the takeoff driver and shows its results. The panel's runway
// condition, antiskid, attenuator and depth choices are stored in PanelOptions first, as the
// panel's lists and depth box store them. Rows 1 to TakeoffRowCount left empty come back as
// "0", an altimeter setting typed without its point comes back with it. Afterwards the form
// gives the focus to row 1. A panel number outside 1 to 3 is refused before anything is
// read or written: the state and the rows stay as they are, and the result holds empty
// texts and the verdict colour the panel had (input.verdictColor).
TakeoffPanelResult RunTakeoff(ProgramState& state, int panel, TakeoffPanelState& input);

// The panel options a takeoff panel's record gives (flaps, anti-ice, "Use" box, lists and
// depth), stored by the panel as its controls change.
void StoreTakeoffOptions(PanelOptions& options, int panel, const TakeoffPanelState& input);

// The part a run stores first, so that PanelOptions always matches what the panel's lists
// and depth box show; the run stores the "Use" box later, after its own checks.
void StoreTakeoffListChoices(PanelOptions& options, int panel, const TakeoffPanelState& input);

}  // namespace rv5
