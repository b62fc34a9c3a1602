#include "engine/PanelEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/Atmosphere.h"
#include "engine/Numbers.h"

namespace rv5 {
namespace {

bool IsBlankOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; });
}

bool InRange(const RowValue& row, double low, double high) {
    return row.isNumber && row.value >= low && row.value <= high;
}

// Field elevation and altimeter setting, then the pressure altitude they give.
FieldAndWeather CheckPressureAltitude(ProgramState& state, int p, PanelRows& rows, MessageList& messages) {
    PanelInputs& in = state.panelInputs;

    const RowValue elevation = ReadRow(rows[1]);
    const bool elevationValid = elevation.isNumber && elevation.value >= 0;
    if (!elevationValid) messages.Add("Field Elevation");
    in.FieldElevation[p] = elevation.value;
    in.AltimeterSetting[p] = ReadRow(rows[7]).value;
    if (RewriteAltimeterTypedWithoutPoint(rows[7])) in.AltimeterSetting[p] = ReadRow(rows[7]).value;
    const RowValue setting = ReadRow(rows[7]);
    const bool settingValid = InRange(setting, kMinAltimeterSetting, kMaxAltimeterSetting);
    if (!settingValid) messages.Add("Barometric Pressure");

    const double pressureAltitudeFt = CalcPressureAltitude(in.FieldElevation[p], in.AltimeterSetting[p]);
    // A row that is not a number has its own line; what would follow from reading it as 0
    // would only mislead.
    const bool altitudeKnown = elevation.isNumber && setting.isNumber;
    if (altitudeKnown && pressureAltitudeFt > kMaxPressureAltitudeFt) {
        messages.Add("Pressure Altitude");
        messages.Add("Above 14,000 ft!");
    }
    // Only rows that pass their own checks can still give an altitude this low: the
    // setting is in range but wrong. Any other row has said so already.
    if (elevationValid && settingValid && pressureAltitudeFt <= kLowestPressureAltitudeFt) {
        messages.Add("Pressure Altitude");
        messages.Add("Less than 0 ft!");
    }

    // The charts begin at 0 ft. A setting so wild that no altitude comes out has failed its
    // own check; the case still never holds what is not a number.
    const bool computable = std::isfinite(pressureAltitudeFt) && pressureAltitudeFt >= 0;
    state.performanceCase.PressureAltitude = computable ? pressureAltitudeFt : 0;
    return {pressureAltitudeFt, altitudeKnown};
}

void CheckWind(ProgramState& state, int p, const PanelRows& rows, MessageList& messages) {
    PanelInputs& in = state.panelInputs;

    const RowValue heading = ReadRow(rows[2]);
    if (!InRange(heading, 0, kMaxHeadingDeg)) messages.Add("Runway Heading");
    const RowValue direction = ReadRow(rows[9]);
    if (!InRange(direction, 0, kMaxHeadingDeg)) messages.Add("Wind Direction");
    const RowValue speed = ReadRow(rows[10]);
    // A negative speed would turn a tailwind into a headwind; a speed beyond any wind is a
    // slip of the keys, and its cross component could pass for a light breeze.
    const bool speedValid = InRange(speed, 0, kMaxWindSpeedKt);
    if (!speedValid) messages.Add("Wind Speed");
    in.WindSpeed[p] = speed.value;
    in.RunwayHeading[p] = heading.value;
    in.WindDirection[p] = direction.value;

    double headwindKt = CalcHeadwindComponent(in.WindDirection[p], in.WindSpeed[p], in.RunwayHeading[p]);
    // A heading so far out of range that no angle comes out (it has its own line) leaves
    // no component at all.
    if (!std::isfinite(headwindKt)) headwindKt = 0;
    state.performanceCase.HeadwindComponent = headwindKt;
    const bool windKnown = heading.isNumber && direction.isNumber && speedValid;
    if (windKnown && (headwindKt < -kMaxTailwindKt || headwindKt > kMaxHeadwindKt)) {
        messages.Add(headwindKt > 0 ? "30 Kts of Headwind Exceeded!" : "10 Kts of Tailwind Exceeded!");
    }
}

void CheckRunway(ProgramState& state, int p, const PanelRows& rows, double maxRunwayLengthFt, MessageList& messages) {
    PanelInputs& in = state.panelInputs;

    const RowValue length = ReadRow(rows[3]);
    in.RunwayLength[p] = length.value;
    if (!InRange(length, kMinRunwayLengthFt, maxRunwayLengthFt)) messages.Add("Runway Length");
    const RowValue slope = ReadRow(rows[6]);
    if (!InRange(slope, -kMaxRunwaySlopePercent, kMaxRunwaySlopePercent)) messages.Add("Runway Slope");
    in.RunwaySlope[p] = slope.value;
}

void CheckTemperature(ProgramState& state, int p, const PanelRows& rows, bool antiIceOn,
                      const FieldAndWeather& altitude, MessageList& messages) {
    PerformanceCase& c = state.performanceCase;

    c.AntiIceOn = antiIceOn ? 1 : 0;
    const RowValue temperature = ReadRow(rows[8]);
    if (!InRange(temperature, kMinTemperatureC, kMaxTemperatureC)) messages.Add("Temperature");
    if (c.AntiIceOn == 1 && temperature.value > kMaxAntiIceTemperatureC) {
        messages.Add("Temp > 10 Deg. With Anti-Ice On!");
    }
    state.panelInputs.OutsideAirTemp[p] = temperature.value;
    c.OutsideAirTemp = temperature.value;
    // The limit of the altitude as computed: below 0 ft it is not that of 0 ft.
    if (altitude.altitudeKnown && temperature.value > HotLimitC(altitude.pressureAltitudeFt)) {
        messages.Add("Temperature Too High");
    }
}

}  // namespace

double HotLimitC(double pressureAltitudeFt) {
    if (pressureAltitudeFt < 0) return kHotLimitBelowZeroFtC;
    return kHotLimitBaseC - kHotLimitLapseCPerFt * pressureAltitudeFt + kHotLimitMarginC;
}

RowValue ReadRow(std::string_view text) {
    if (const auto number = ReadWholeNumber(text)) return {*number, true};
    return {0, IsBlankOnly(text)};
}

void MessageList::Add(std::string_view line) {
    if (text_.empty()) {
        text_ += kCheckListHeading;
        text_ += kLineBreak;
    }
    AddPlain(line);
}

void MessageList::AddPlain(std::string_view line) {
    text_ += line;
    text_ += kLineBreak;
}

void FillEmptyRows(int rowCount, PanelRows& rows) {
    for (int n = 1; n <= std::min(rowCount, kInputRowCount); ++n) {
        if (rows[n].empty()) rows[n] = "0";
    }
}

bool RewriteAltimeterTypedWithoutPoint(std::string& text) {
    const RowValue setting = ReadRow(text);
    if (!setting.isNumber || setting.value <= kMaxAltimeterSetting || text.find('.') != std::string::npos) {
        return false;
    }
    // A number above 1700 written without a point has at least three characters ("2e4").
    text = text.substr(0, 2) + "." + text.substr(2, 2);
    return true;
}

FieldAndWeather CheckFieldAndWeather(ProgramState& state, int panel, PanelRows& rows, bool antiIceOn,
                                     double maxRunwayLengthFt, MessageList& messages) {
    const FieldAndWeather entry = CheckPressureAltitude(state, panel, rows, messages);
    CheckWind(state, panel, rows, messages);
    CheckRunway(state, panel, rows, maxRunwayLengthFt, messages);
    CheckTemperature(state, panel, rows, antiIceOn, entry, messages);
    return entry;
}

}  // namespace rv5
