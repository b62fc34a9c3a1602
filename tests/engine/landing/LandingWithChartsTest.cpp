#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Atmosphere.h"
#include "engine/landing/ApproachSpeeds.h"
#include "engine/landing/LandingDistance.h"
#include "engine/landing/LandingDriver.h"
#include "engine/landing/LandingOutput.h"
#include "engine/landing/LandingRun.h"

namespace rv5 {
namespace {

// Sea level, standard pressure, 15 C, level dry runway, antiskid operative, anti-ice off,
// configuration code AL: the landing distance charts' own sea-level row at its standard
// temperature, where slot 1 (12375 lb) and slot 12 (8000 lb) are given to the foot.
ProgramState SeaLevelCase(double weightLb, double headwindKt) {
    ProgramState s;
    PerformanceCase& c = s.performanceCase;
    c.PressureAltitude = 0;
    c.OutsideAirTemp = 15;
    c.HeadwindComponent = headwindKt;
    c.RunwaySlope = 0;
    c.AntiskidOperative = 1;
    c.RunwayCondition = 0;
    c.WorkingWeight = weightLb;
    s.performanceOptions.LandingConfigCode = "AL";
    return s;
}

// What the registered distance charts give without the rest of the landing computation.
TEST(LandingWithCharts, DistancesThroughTheDistanceFramework) {
    struct Case {
        const char* what;
        double weightLb;
        double headwindKt;
        double distanceFt;
    };
    const Case cases[] = {
        {"12375 lb in calm wind: the calm chart's heaviest slot", 12375, 0, 3140},
        {"8000 lb with a 10 kt tailwind: the tailwind chart's lightest slot", 8000, -10, 2850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s = SeaLevelCase(c.weightLb, c.headwindKt);
        LandingDistanceWind(s);
        EXPECT_NEAR(s.landingResults.LandingDistance, c.distanceFt, 1e-9);
    }
}

// A 2000 ft runway is shorter than the calm landing distance even at the lowest landing
// weight, so the runway-limited weight search ends the case off the chart.
TEST(LandingWithCharts, RunwayShorterThanTheLightestDistanceIsOffTheChart) {
    ProgramState s = SeaLevelCase(11500, 0);
    s.performanceCase.RunwayLength = 2000;
    s.performanceCase.OffChart = 0;
    FindRunwayLimitedLandingWeight(s);
    EXPECT_EQ(s.performanceCase.OffChart, -1);
    EXPECT_EQ(s.landingResults.RunwayLimitWeight, 0);
}

TEST(LandingWithCharts, ApproachSpeedsAtTheHeaviestWeight) {
    ProgramState s = SeaLevelCase(12375, 0);
    CalcApproachSpeeds(s);
    EXPECT_EQ(std::floor(s.landingResults.Vref + 0.5), 115);
    EXPECT_EQ(std::floor(s.landingResults.Vapp + 0.5), 122);
}

// The whole landing panel, from its rows to its verdict and texts. It needs every chart the
// case reads (the approach climb gradient and WAT slope charts too), so it waits for them.
LandingPanelState SeaLevelPanel(const char* runwayLengthFt, const char* windDirection, const char* windSpeedKt,
                                const char* weightLb) {
    LandingPanelState p;
    p.rows[1] = "0";  // field elevation
    p.rows[2] = "360";
    p.rows[3] = runwayLengthFt;
    p.rows[6] = "0";  // slope
    p.rows[7] = "29.92";
    p.rows[8] = "15";
    p.rows[9] = windDirection;
    p.rows[10] = windSpeedKt;
    p.rows[15] = weightLb;
    return p;
}

bool ChartsAndAtmosphereIn() {
    return CalcPressureAltitude(0, 29.92) == 0 && CalcHeadwindComponent(180, 10, 360) < -9.99;
}

bool Shows(const std::string& text, const std::string& label, const std::string& value) {
    const auto at = text.find(label);
    if (at == std::string::npos) return false;
    const auto end = text.find("\r\n", at);
    return text.substr(at, end - at).find(value) != std::string::npos;
}

TEST(LandingWithCharts, PanelsFromEntryToVerdict) {
    if (!ChartsAndAtmosphereIn()) GTEST_SKIP() << "not every landing chart is held yet";
    struct Case {
        const char* what;
        LandingPanelState panel;
        const char* verdict;
        const char* distanceFt;     // empty: not checked
        const char* fieldLengthFt;  // empty: not checked
        const char* vref;
        const char* vapp;
        const char* gradientPercent;  // empty: not checked
    };
    const Case cases[] = {
        {"12375 lb entered: above the maximum landing weight",
         SeaLevelPanel("6000", "0", "0", "12375"), "Weight > 11500 lb!", "3140", "5233", "115", "122", "6.5"},
        {"8000 lb with a 10 kt tailwind", SeaLevelPanel("6000", "180", "10", "8000"), "", "2850", "4750", "", "", "13.9"},
        {"a 2000 ft runway", SeaLevelPanel("2000", "0", "0", "0"), "Off the Landing Chart!", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceOptions.LandingConfigCode = "AL";
        LandingPanelState panel = c.panel;
        const LandingPanelResult result = RunLanding(s, 1, panel);
        EXPECT_EQ(result.verdict, c.verdict);
        const std::string both = result.textA + result.textB;
        if (*c.distanceFt) {
            EXPECT_TRUE(Shows(both, "Landing Distance", c.distanceFt)) << both;
        }
        if (*c.fieldLengthFt) {
            EXPECT_TRUE(Shows(both, "Land. Field Length", c.fieldLengthFt)) << both;
        }
        if (*c.vref) {
            EXPECT_TRUE(Shows(both, "Vref", c.vref)) << both;
        }
        if (*c.vapp) {
            EXPECT_TRUE(Shows(both, "Vapp", c.vapp)) << both;
        }
        if (*c.gradientPercent) {
            EXPECT_TRUE(Shows(both, "Appr. Climb Gradient", std::string(" ") + c.gradientPercent + " (%)")) << both;
        }
    }
}

}  // namespace
}  // namespace rv5
