#pragma once

// The one mapping between a panel's controls and the records that carry them: the run's
// input record (what "Go" hands to the run and takes back), the settings record, and the
// shared panel options. Go, the settings writer and reader, and form switching all go
// through here, so a control added to a panel is added once.

#include "files/SettingsFile.h"
#include "engine/ProgramState.h"
#include "engine/TakeoffRun.h"
#include "engine/landing/LandingRun.h"

namespace rv5 {

class PerformancePanel;

// Rows 1 to 16 and every option of a takeoff panel, with the verdict's colour before a run.
TakeoffPanelState ReadTakeoffPanel(const PerformancePanel& panel);
// Sets the rows and options the record holds; a list index beyond its list leaves the list.
void ShowTakeoffPanel(PerformancePanel& panel, const TakeoffPanelState& input);

// Rows 1 to 16 and every option of a landing panel, with the verdict's bold setting.
LandingPanelState ReadLandingPanel(const PerformancePanel& panel);
void ShowLandingPanel(PerformancePanel& panel, const LandingPanelState& input);

// The contamination option selected (1 or 2), or 0 for neither.
int ContaminationOptionOf(const PerformancePanel& panel);

// What the settings file keeps of a panel. The file keeps the contamination options with the
// takeoff panel; the caller gives them to the landing panel too.
TakeoffPanelSettings TakeoffSettingsOf(const PerformancePanel& panel);
void ApplyTakeoffSettings(PerformancePanel& panel, const TakeoffPanelSettings& settings);
LandingPanelSettings LandingSettingsOf(const PerformancePanel& panel);
void ApplyLandingSettings(PerformancePanel& panel, const LandingPanelSettings& settings);


}  // namespace rv5
