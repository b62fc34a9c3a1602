#pragma once

// The night and day views of the two performance forms, and the exchange of colours that
// opens the options window under night view. None of them reads or sets the night-view flag:
// the callers test it and set it themselves.

namespace rv5 {

struct AppState;
class PerformanceForm;

// Night view: white on black on the row boxes and captions of one form (the takeoff form in
// mode "Takeoff", the landing form otherwise) and on the panel-level controls of both.
void DoCommandInvertBlack(PerformanceForm& takeoff, PerformanceForm& landing, const AppState& app);

// Day view: black on white again on the text-bearing boxes of both forms; frames, options and
// check boxes stay white on black until their panel is coloured from the stored colours.
void DoCommandCancelInvertBlack(PerformanceForm& takeoff, PerformanceForm& landing, const AppState& app);

// Exchanges back and fore colour on the rows of all three takeoff panels and on the
// panel-level controls of takeoff panel 1.
void DoCommandInvert(PerformanceForm& takeoff, const AppState& app);

}  // namespace rv5
