#pragma once

// The settings file "Rid82i.ini" in the program folder: the whole state of both performance
// forms, the display scheme, the active panel and form, between runs. Plain C++: the shell
// copies the forms' controls into a SettingsRecord and back; this file only reads and writes.
//
// One value per line, strings in double quotes, numbers bare, Booleans as #TRUE# or #FALSE#,
// lines ended by CR LF. The order is fixed (171 lines); README.md in this folder has the
// table of every line. A file that is missing, short or damaged is read as far as it goes:
// each line that holds a value of the expected kind (and range) is taken, every other value
// keeps the default the caller passes in, so the next save writes a whole file again. The
// marker lines put reading back on track after lines lost or added before them.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/OneBased.h"
#include "engine/ProgramState.h"

namespace rv5 {

inline constexpr const char* kSettingsFileName = "Rid82i.ini";
inline constexpr int kSettingsLineCount = 171;
inline constexpr int kStoredRowCount = 15;  // input rows 1 to 15 of each panel

struct TakeoffPanelSettings {
    OneBased<std::string, kStoredRowCount> rows;
    bool flaps15 = false;
    bool antiIceOn = false;
    bool sidChecked = false;
    bool obstacleChecked = false;
    bool useWeight = true;
    int runwayCondition = 0;  // 0 to 6
    int antiskidIndex = 0;    // 0 to 1
    int attenuatorIndex = 0;  // 0 to 1
    std::string depthText = "Depth";
    OneBased<bool, 2> contaminationOptions{};  // the two hidden options, shared by both forms
    std::string airportText = "Airport Name, Location";
};

struct LandingPanelSettings {
    OneBased<std::string, kStoredRowCount> rows;
    bool antiIceOn = false;
    int runwayCondition = 0;
    int antiskidIndex = 0;
    std::string depthText = "Depth";
    std::string airportText = "Airport Name, Location";
};

// Everything the file holds, as plain values.
struct SettingsRecord {
    std::string mainMode = "Takeoff";
    bool showAgreementAtStart = true;
    double mainFormTop = 1200;   // twips
    double mainFormLeft = 1200;  // twips
    bool nightView = false;
    int fontScheme = 0;
    int orientation = 1;
    PerPanel<long> panelBackColor{{0x00B3C8C5L, 0x00B3C8C5L, 0x00B3C8C5L}};
    PerPanel<long> panelForeColor{{0L, 0L, 0L}};
    int activePanel = 1;
    PerPanel<TakeoffPanelSettings> takeoff;
    int accountUnusedRunway = 0;
    PerPanel<LandingPanelSettings> landing;
    std::string landingConfigCode = "AL";
    int approachSpeedChoice = 1;
    double minFormWidth = 8250;   // twips
    double minFormHeight = 7800;  // twips
    int seatStations = 24;
    int baggageStations = 10;
    std::string lastAirportId;
    std::string databaseUpdateHost;  // the airport database's update server; empty: none set
};

// The file's text, 171 lines each ended by CR LF.
std::string WriteSettingsText(const SettingsRecord& settings);

// Reads what it can of `text` over `defaults` (see the file comment). Line ends CR LF, LF or
// CR, the file's own taken from its first lines; a UTF-8 byte-order mark is skipped; a last
// line without its line end was cut off and keeps its default.
SettingsRecord ReadSettingsText(std::string_view text, const SettingsRecord& defaults);

// Writes the whole file through a temporary file in the same folder and a rename, so that a
// failed write leaves the old file as it was. Returns false when the file could not be written.
bool SaveSettingsFile(const std::filesystem::path& programFolder, const SettingsRecord& settings);

// Reads the file over `defaults`; a missing or unreadable file gives `defaults` unchanged.
// Only the start of a file is read, so junk after an intact file changes nothing.
SettingsRecord LoadSettingsFile(const std::filesystem::path& programFolder, const SettingsRecord& defaults);

}  // namespace rv5
