#pragma once

// The "Go" of a landing panel as a plain function: the panel's controls in, what the panel
// shows out. The form copies its controls into a LandingPanelState, calls RunLanding, copies
// the rows and the LandingPanelResult back, and shows each of its message boxes (a single OK
// button each) before it returns.

#include <string>
#include <vector>

#include "common/OneBased.h"
#include "engine/ProgramState.h"

namespace rv5 {

struct LandingPanelState {
    OneBased<std::string, kInputRowCount> rows;  // texts of input rows 1 to 16, as the panel shows them
    bool antiIceOn = false;
    int runwayCondition = 0;        // 0 to 6
    int antiskidIndex = 0;          // 0 "Operative", 1 "Inoperative"
    std::string depthText;          // contaminant depth, inches
    bool warningLabelBold = false;  // the warning label's bold setting before the run
};

struct LandingPanelResult {
    std::string verdict;                    // the warning label's caption
    long verdictColor = 0;                  // blue-green-red
    double verdictFontSize = 0;             // points; 0 leaves the label's size as it is
    bool verdictBold = false;               // the label's bold setting after the run
    std::string textA;                      // output box A; lines end in CR LF
    std::string textB;                      // output box B
    long textAColor = 0;                    // box A's text colour (a value with the top bit set is a system colour)
    std::vector<std::string> messageBoxes;  // cautions to show, in order, each with an OK button
};

// The "Go" of landing panel 1 to 3: checks the rows, and when every check passes fills the
// performance case, runs CalcLanding and shows its results. A panel number outside 1 to 3
// is refused before anything is read or written: the state and the rows stay as they are,
// and the result holds empty texts, an empty verdict, no message box and the label's bold
// setting as it was (input.warningLabelBold).
LandingPanelResult RunLanding(ProgramState& state, int panel, LandingPanelState& input);

// The panel options a landing panel's record gives (anti-ice, runway condition, antiskid and
// depth), stored by the panel as its controls change and by every run from the record.
void StoreLandingOptions(PanelOptions& options, int panel, const LandingPanelState& input);

}  // namespace rv5
