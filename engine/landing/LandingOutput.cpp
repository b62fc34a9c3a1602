#include "engine/landing/LandingOutput.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/Numbers.h"
#include "engine/PanelColors.h"

namespace rv5 {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kNoData = "    No Data!";

double RoundWhole(double x) { return std::floor(x + 0.5); }

// The labels of lines 2 to 5 are one dot longer below 10000, so that a four-digit value
// ends where a five-digit value does in the fixed-pitch box.
std::string_view ByThreshold(double value, std::string_view below, std::string_view atOrAbove) {
    return value < 10000 ? below : atOrAbove;
}

void AddLine(std::string& text, std::string_view label, double value, std::string_view unit) {
    text += label;
    text += FormatGeneral(value);
    text += unit;
    text += kCrLf;
}

double VerdictFontSize(int scheme) {
    if (scheme == 2 || scheme == 12) return 14;
    if (scheme == 3 || scheme == 13) return 18;
    return 12;
}

}  // namespace

std::string LandingIdentificationHeader(const ProgramState& state) {
    return state.appState.TailNumber + "   \xC2\xA9 2015 Orvane" + std::string(kCrLf);
}

void ShowLandingOutput(ProgramState& state, int panel, bool labelBold, LandingPanelResult& result) {
    PerformanceCase& c = state.performanceCase;
    LandingResults& r = state.landingResults;
    PanelOutputs& kept = state.panelOutputs;
    const int scheme = state.displayScheme.FontScheme;

    result.verdict.clear();
    result.verdictColor = kColorGreen;
    result.verdictFontSize = VerdictFontSize(scheme);
    result.verdictBold = labelBold;

    if (c.OffChart == -1) {
        result.verdict = "Off the Landing Chart!";
        result.verdictColor = kColorRed;
        const std::string textA(kNoData);
        const std::string textB = std::string(kCrLf) + std::string(kNoData);
        result.textA = LandingIdentificationHeader(state) + std::string(kCrLf) + textA;
        result.textB = textB;
        // Keep what the boxes show, so that the report never prints an earlier run's
        // results under this run's verdict.
        kept.LandingTextA[panel] = textA;
        kept.LandingTextB[panel] = textB;
        return;
    }

    // Warnings: each replaces the one before it, so the last that applies is shown.
    if (c.WorkingWeight > state.weightLimits.MaxLandingWeight) {
        result.verdict = "Weight > " + FormatGeneral(state.weightLimits.MaxLandingWeight) + " lb!";
        result.verdictColor = kColorRed;
    }
    r.LandingDistance = RoundWhole(r.LandingDistance);
    r.LandingFieldLength = RoundWhole(r.LandingDistance / 0.6);
    if (r.LandingFieldLength > c.RunwayLength) {
        result.verdict = "Lnd. Field Length > Runway!";
        result.verdictColor = kColorRed;
    }
    if (r.LandingDistance > c.RunwayLength) {
        // The longer caption needs a narrower font in some schemes.
        if (scheme == 12) result.verdictBold = false;
        if (scheme == 3) result.verdictFontSize = 16;
        if (scheme == 10 || scheme == 11) result.verdictBold = true;
        result.verdict = "Land. Distance > Rwy. Length!";
        result.verdictColor = kColorRed;
    }

    c.PressureAltitude = RoundWhole(c.PressureAltitude);
    c.WorkingWeight = RoundWhole(c.WorkingWeight);
    r.LandingDistance = RoundWhole(r.LandingDistance);
    r.LandingFieldLength = RoundWhole(r.LandingFieldLength);
    r.ApproachGradient = std::floor(10 * r.ApproachGradient + 0.5) / 10;
    r.Vapp = RoundWhole(r.Vapp);
    r.Vref = RoundWhole(r.Vref);
    // Weights are shown to the pound like every other weight of the panel; the record keeps
    // the limit as the charts gave it.
    const double watLimit = RoundWhole(r.WatLimitWeight);

    std::string textA;
    AddLine(textA, "Landing Weight ........ ", c.WorkingWeight, " (lb)");
    AddLine(textA, ByThreshold(watLimit, "Landing WAT Limit .....  ", "Landing WAT Limit ....  "), watLimit, " (lb)");
    AddLine(textA, ByThreshold(r.RunwayLimitWeight, "Wgt. Lim. by Runway....  ", "Wgt. Lim. by Runway.... "),
            r.RunwayLimitWeight, " (lb)");
    textA += kCrLf;
    AddLine(textA, ByThreshold(r.LandingDistance, "Landing Distance ......  ", "Landing Distance .....  "),
            r.LandingDistance, " (ft)");
    AddLine(textA, ByThreshold(r.LandingFieldLength, "Land. Field Length ....  ", "Land. Field Length ...  "),
            r.LandingFieldLength, " (ft)");
    textA += kCrLf;
    AddLine(textA, "Appr. Climb Gradient ... ", r.ApproachGradient, " (%)");
    if (panel == 1) textA += kCrLf;
    kept.LandingTextA[panel] = textA;

    std::string textB;
    AddLine(textB, " (Pr. Alt.=  ", RoundWhole(c.PressureAltitude), " ft)");
    c.HeadwindComponent = RoundWhole(c.HeadwindComponent);
    if (c.HeadwindComponent >= 0) {
        AddLine(textB, " (", c.HeadwindComponent, " kts, Headwind)");
    } else {
        AddLine(textB, " (", -c.HeadwindComponent, " kts, Tailwind)");
    }
    textB += kCrLf;
    AddLine(textB, r.Vref < 100 ? " Vref......  " : " Vref...... ", r.Vref, " (Kts)");
    AddLine(textB, r.Vapp < 100 ? " Vapp....... " : " Vapp...... ", r.Vapp, " (Kts)");
    kept.LandingTextB[panel] = textB;

    result.textA = LandingIdentificationHeader(state) + std::string(kCrLf) + textA;
    result.textB = textB;
}

}  // namespace rv5
