#pragma once

// The "Go" of a landing panel as a plain function, like RunTakeoff.

#include <string>

#include "engine/OneBased.h"
#include "engine/ProgramState.h"

namespace rv5 {

struct LandingPanelState {
    OneBased<std::string, kInputRowCount> rows;  // texts of input rows 1 to 16
    bool antiIceOn = false;
    int runwayCondition = 0;  // 0 to 6
    int antiskidIndex = 0;    // 0 "Operative", 1 "Inoperative"
    std::string depthText;
};

struct LandingPanelResult {
    std::string verdict;
    long verdictColor = 0;
    double verdictFontSize = 0;  // 0 leaves the label's size as it is
    bool verdictBold = false;
    std::string textA;
    std::string textB;
    long textAColor = 0;
};

LandingPanelResult RunLanding(ProgramState& state, int panel, LandingPanelState& input);

}  // namespace rv5
