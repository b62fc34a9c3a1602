#include "engine/landing/LandingRun.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Atmosphere.h"
#include "engine/Numbers.h"
#include "engine/landing/LandingDriver.h"
#include "engine/landing/LandingOutput.h"

namespace rv5 {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kHeading = "Please check the following:";

// A headwind component this close to zero is a pure crosswind: the cosine of a right angle
// comes out as a few parts in 1e17, not 0, and must not count as a tailwind.
constexpr double kCalmComponentKt = 1e-9;

// A row's value, and whether its text is wholly a number. A text that is not ("29,92", "1O")
// gets its row's check line; its value is then the number it begins with, or 0.
struct RowValue {
    double value = 0;
    bool wellFormed = false;
};

RowValue ReadRow(const std::string& text) {
    if (const auto whole = ReadWholeNumber(text)) return {*whole, true};
    const double leading = ReadLeadingNumber(text);
    return {std::isfinite(leading) ? leading : 0, false};
}

// Adds a line to a message list, writing the heading first when the list is still empty.
void AddCheckLine(std::string& list, std::string_view line) {
    if (list.empty()) {
        list += kHeading;
        list += kCrLf;
    }
    list += line;
    list += kCrLf;
}

// A setting typed without its point ("2992", "30125") is read as inches of mercury with the
// point after the second digit ("29.92", "30.12").
void InsertAltimeterPoint(std::string& text) {
    const auto part = [&text](std::size_t from, std::size_t count) {
        return from < text.size() ? text.substr(from, count) : std::string();
    };
    text = part(0, 2) + "." + part(2, 2);
}

}  // namespace

LandingPanelResult RunLanding(ProgramState& state, int n, LandingPanelState& input) {
    LandingPanelResult result;  // both output boxes start empty
    if (n < 1 || n > kPanelCount) return result;

    auto& rows = input.rows;
    PanelInputs& in = state.panelInputs;
    PerformanceCase& c = state.performanceCase;
    const WeightLimits& limits = state.weightLimits;

    const int rowCount = std::clamp(state.appState.LandingRowCount, 0, kInputRowCount);
    for (int k = 1; k <= rowCount; ++k) {
        if (rows[k].empty()) rows[k] = "0";
    }

    std::string checks;

    const RowValue elevation = ReadRow(rows[1]);
    if (!elevation.wellFormed || elevation.value < 0) AddCheckLine(checks, "Field Elevation");
    in.FieldElevation[n] = elevation.value;

    const RowValue typedSetting = ReadRow(rows[7]);
    in.AltimeterSetting[n] = typedSetting.value;
    if (typedSetting.value > 1700 && typedSetting.wellFormed && rows[7].find('.') == std::string::npos) {
        InsertAltimeterPoint(rows[7]);
        in.AltimeterSetting[n] = ReadRow(rows[7]).value;
    }
    const RowValue setting = ReadRow(rows[7]);
    if (!setting.wellFormed || setting.value < 18 || setting.value > 1700) AddCheckLine(checks, "Barometric Pressure");

    // A field below standard sea-level pressure altitude (a sea-level field at 1013.25 hPa is
    // at -8 ft) is computed at 0 ft, where the charts begin, rather than refused.
    const double computedAltitude = CalcPressureAltitude(in.FieldElevation[n], in.AltimeterSetting[n]);
    double pressureAltitude = computedAltitude;
    if (!(pressureAltitude <= 14000)) {
        AddCheckLine(checks, "Pressure Altitude");
        AddCheckLine(checks, "Above 14,000 ft!");
    }
    // A setting so wild that no altitude comes out has failed its own check already; the
    // shared case still never holds a non-number.
    if (!(pressureAltitude >= 0) || std::isinf(pressureAltitude)) pressureAltitude = 0;
    c.PressureAltitude = pressureAltitude;

    const RowValue heading = ReadRow(rows[2]);
    if (!heading.wellFormed || heading.value < 0 || heading.value > 360) AddCheckLine(checks, "Runway Heading");
    const RowValue direction = ReadRow(rows[9]);
    if (!direction.wellFormed || direction.value < 0 || direction.value > 360) AddCheckLine(checks, "Wind Direction");

    // A negative wind speed would turn a tailwind into a headwind.
    const RowValue speed = ReadRow(rows[10]);
    if (!speed.wellFormed || speed.value < 0) AddCheckLine(checks, "Wind Speed");
    in.WindSpeed[n] = speed.value;
    in.RunwayHeading[n] = heading.value;
    in.WindDirection[n] = direction.value;
    double headwind = CalcHeadwindComponent(in.WindDirection[n], in.WindSpeed[n], in.RunwayHeading[n]);
    // A heading or direction so far out of range that no angle comes out (it has its own
    // check line) leaves no component at all.
    if (std::fabs(headwind) <= kCalmComponentKt || !std::isfinite(headwind)) headwind = 0;
    c.HeadwindComponent = headwind;
    if (headwind < -10 || headwind > 30) {
        AddCheckLine(checks, headwind > 0 ? "30 Kts of Headwind Exceeded!" : "10 Kts of Tailwind Exceeded!");
    }

    const RowValue length = ReadRow(rows[3]);
    in.RunwayLength[n] = length.value;
    if (!length.wellFormed || length.value < 1200 || length.value > 16500) AddCheckLine(checks, "Runway Length");

    const RowValue slope = ReadRow(rows[6]);
    if (!slope.wellFormed || slope.value < -2 || slope.value > 2) AddCheckLine(checks, "Runway Slope");
    in.RunwaySlope[n] = slope.value;

    c.AntiIceOn = input.antiIceOn ? 1 : 0;

    const RowValue temperature = ReadRow(rows[8]);
    if (!temperature.wellFormed || temperature.value < -45 || temperature.value > 55) {
        AddCheckLine(checks, "Temperature");
    }
    if (temperature.value > 10 && c.AntiIceOn == 1) AddCheckLine(checks, "Temp > 10 Deg. With Anti-Ice On!");
    in.OutsideAirTemp[n] = temperature.value;
    c.OutsideAirTemp = temperature.value;
    // Below 0 ft the hottest day allowed stays at 55 deg, though the case is computed at 0 ft.
    const double highestTemperature = computedAltitude >= 0 ? 55 - 0.00214285714285714 * computedAltitude + 0.3 : 55;
    if (temperature.value > highestTemperature) AddCheckLine(checks, "Temperature Too High");

    // The panel's runway condition, antiskid and depth, as its lists and depth box hold them.
    PanelOptions& options = state.panelOptions;
    options.RunwayCondition[n][2] = input.runwayCondition;
    options.LandingAntiskidIndex[n] = input.antiskidIndex;
    // A depth that is not wholly a number ("0,5") counts as none, so a contaminated runway
    // that needs a depth is refused rather than computed at the number's first digits.
    const RowValue typedDepth = ReadRow(input.depthText);
    options.LandingDepth[n] = typedDepth.wellFormed ? typedDepth.value : 0;
    c.RunwayCondition = options.RunwayCondition[n][2];
    c.ContaminantDepth = options.LandingDepth[n];
    c.AntiskidOperative = options.LandingAntiskidIndex[n] == 0 ? 1 : 0;
    c.DryDataInUse = c.RunwayCondition == 1 ? 0 : 1;
    c.FieldElevation = in.FieldElevation[n];
    c.AltimeterSetting = in.AltimeterSetting[n];

    // The surface checks keep at most one line, the last that fired, without a heading.
    std::string surface;
    const int code = c.RunwayCondition;
    const double depth = c.ContaminantDepth;
    if (code >= 2 && code <= 4 && depth < 0.125) surface = "Contaminant Depth Too Low";
    if (((code == 2 || code == 3) && depth > 0.5) || (code == 4 && depth > 2)) surface = "Contaminant Depth Too High";
    if (code == 6 && headwind < 0) surface = "Landings with any tailwind should not be attempted on wet ice!";
    if (code >= 2 && code <= 5 && headwind < 0) {
        result.messageBoxes.emplace_back(
            "Landings on precipitation covered runways with any tailwind component are not recommended!");
    }
    if (!surface.empty()) surface += kCrLf;

    std::string message = checks + surface;

    const RowValue weight = ReadRow(rows[15]);
    if (!weight.wellFormed || (weight.value > 0 && weight.value < limits.MinLandingWeight) ||
        weight.value > limits.MaxTakeoffWeight) {
        AddCheckLine(message, "Weight");
    }
    // An entry of 0 asks for the maximum landing weight; a negative entry for the lower of
    // the two limit weights.
    c.EnteredWeight = weight.value == 0 ? limits.MaxLandingWeight : weight.value;

    if (!message.empty()) {
        result.textAColor = kLandingRed;
        result.textA = message;
        state.panelOutputs.LandingTextA[n] = message;
        state.panelOutputs.LandingTextB[n].clear();
        // The verdict of an earlier run must not stand beside a list of input errors.
        result.verdict.clear();
        result.verdictColor = kLandingGreen;
        result.verdictBold = input.warningLabelBold;
        return result;
    }

    result.textAColor = state.displayScheme.NightView != 0 ? kSystemWindowBackground : kLandingBlack;
    c.RunwayLength = in.RunwayLength[n];
    c.RunwaySlope = in.RunwaySlope[n];
    c.WorkingWeight = c.EnteredWeight;
    c.OffChart = 0;
    CalcLanding(state);
    ShowLandingOutput(state, n, input.warningLabelBold, result);
    return result;
}

}  // namespace rv5
