#pragma once

// What every run of a panel (takeoff, landing, weight and balance) shares between the typed
// rows and its own checks: the panel number, the reading of a row, the message list, the
// limits of the field and weather rows and the checks of those rows. A fix made here holds
// for every run at once.

#include <string>
#include <string_view>

#include "common/OneBased.h"
#include "engine/ProgramState.h"

namespace rv5 {

inline constexpr std::string_view kLineBreak = "\r\n";
inline constexpr std::string_view kCheckListHeading = "Please check the following:";

// Limits of the field and weather rows.
inline constexpr double kMinAltimeterSetting = 18;    // inHg
inline constexpr double kMaxAltimeterSetting = 1700;  // hPa; a setting above this was typed without its point
inline constexpr double kMaxPressureAltitudeFt = 14000;
// The charts begin at 0 ft, and a real field can lie below it (the lowest lie some 1300 ft
// below sea level, and a high-pressure day takes a few hundred feet more): such a field is
// computed at 0 ft. An altitude this low or lower comes from a mistyped setting (39.92 for
// 29.92), not from a field, and is refused.
inline constexpr double kLowestPressureAltitudeFt = -2000;
inline constexpr double kMaxHeadingDeg = 360;
inline constexpr double kMaxWindSpeedKt = 100;  // more is a typing slip, not a wind to take off or land in
inline constexpr double kMaxHeadwindKt = 30;
inline constexpr double kMaxTailwindKt = 10;
inline constexpr double kMinRunwayLengthFt = 1200;
inline constexpr double kMaxRunwaySlopePercent = 2;
inline constexpr double kMinTemperatureC = -45;
inline constexpr double kMaxTemperatureC = 55;
inline constexpr double kMaxAntiIceTemperatureC = 10;

// The hot limit: 55.3 deg C at 0 ft, falling to 25.3 deg C at 14000 ft; 55 deg C below 0 ft,
// although such a field is computed at 0 ft.
inline constexpr double kHotLimitBaseC = 55;
inline constexpr double kHotLimitLapseCPerFt = 0.00214285714285714;
inline constexpr double kHotLimitMarginC = 0.3;
inline constexpr double kHotLimitBelowZeroFtC = 55;

double HotLimitC(double pressureAltitudeFt);

// Runway condition codes, as the panels' lists number them.
inline constexpr int kDryRunway = 0;
inline constexpr int kWetRunway = 1;
inline constexpr int kWaterCovered = 2;
inline constexpr int kSlushCovered = 3;
inline constexpr int kSnow = 4;
inline constexpr int kCompactSnow = 5;
inline constexpr int kWetIce = 6;

// Whether a run may work on this panel's records at all.
constexpr bool IsPanelNumber(int panel) { return panel >= 1 && panel <= kPanelCount; }

// A row's number. A row whose text is not wholly a number ("29,92", "1O", "10kt") is not read
// at all: its value is 0 and its row's check refuses it. A row of blanks reads as 0.
struct RowValue {
    double value = 0;
    bool isNumber = true;
};

RowValue ReadRow(std::string_view text);

// A message list: the heading goes in once, before the first line added to an empty list;
// lines added plain and text appended whole (a second list) bring no heading.
class MessageList {
  public:
    void Add(std::string_view line);
    void AddPlain(std::string_view line);
    void AppendWhole(std::string_view lines) { text_ += lines; }

    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

using PanelRows = OneBased<std::string, kInputRowCount>;

// Rows 1 to rowCount left empty are shown as "0".
void FillEmptyRows(int rowCount, PanelRows& rows);

// "2992" typed without its point means 29.92 inHg: a setting above kMaxAltimeterSetting with
// no point keeps its first two characters, a point and the next two ("29921" becomes
// "29.92"). Returns whether the text was rewritten.
bool RewriteAltimeterTypedWithoutPoint(std::string& text);

// What the field and weather rows leave for the run's own checks.
struct FieldAndWeather {
    double pressureAltitudeFt = 0;  // as computed, also below 0 ft
    // Whether the pressure altitude comes from two rows that are numbers; when not, the
    // checks that depend on it stay silent, since the rows have their own lines.
    bool altitudeKnown = false;
};

// The checks of rows 1 (field elevation), 7 (altimeter), 2 (runway heading), 9 and 10 (wind),
// 3 (runway length, up to maxRunwayLengthFt), 6 (slope) and 8 (temperature), in that order,
// with the pressure altitude, the headwind component and the hot limit. Stores the rows in
// the panel's PanelInputs, and the pressure altitude (0 ft for a field below 0 ft), headwind
// component, anti-ice setting and temperature in the performance case. A rewritten altimeter
// row is left in rows[7], as the panel shows it.
FieldAndWeather CheckFieldAndWeather(ProgramState& state, int panel, PanelRows& rows, bool antiIceOn,
                                     double maxRunwayLengthFt, MessageList& messages);

}  // namespace rv5
