/*
 * Checks how a takeoff value is read at a pressure altitude: two neighbouring chart rows are
 * called, blended by where the altitude lies between them, and the blend is left in ChartResult
 * and in one field or wind band of the takeoff results. Some tests pass in fake charts that log
 * each call and return a number identifying chart and row, so the choice of rows and their weights
 * can both be seen. The others use the registry, or compare the table of members with the charts
 * registered there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "charts/ChartRegistry.h"
#include "engine/AltitudeInterpolators.h"
#include "engine/ProgramState.h"

namespace rv5 {
namespace {

using Call = std::pair<std::string, double>;

// Marks the cases that must end in NaN. NaN compares unequal even to itself, so the tests branch
// on std::isnan instead of comparing with this value.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// Stands in for the chart registry: every chart holds the rows 0 to 18000 ft, and a row's
// value tells which chart and row it came from (High charts add 100).
struct FakeCharts {
    // In call order, so comparing the list checks that the lower row is asked for before the upper
    // one.
    std::vector<Call> calls;
    // Row 6000 gives 7 from a Low or unsplit chart, and row 7000 gives 108 from a High chart. A
    // missing row gives 0, which no held row can return, since held rows start at 1.
    static double Value(std::string_view chart, double rowFt) {
        if (rowFt < 0 || rowFt > 18000) return 0;
        return 1 + rowFt / 1000 + (chart.ends_with("High") ? 100 : 0);
    }
    // The returned caller holds a pointer to this object, so the FakeCharts must stay alive and in
    // place while the caller is used. As with a chart call in the program, the value is handed
    // back through ChartResult, not as a return value.
    ChartCaller Caller() {
        return [this](ProgramState& state, std::string_view chart, double rowFt) {
            calls.emplace_back(std::string(chart), rowFt);
            state.chartWorkspace.ChartResult = Value(chart, rowFt);
        };
    }
};

const AltitudeInterpolator& Member(std::string_view name) {
    const AltitudeInterpolator* member = FindAltitudeInterpolator(name);
    EXPECT_NE(member, nullptr) << name;
    return *member;
}

TEST(AltitudeInterpolators, EveryMemberIsThereOnceAndNamesItsOwnChart) {
    const auto all = AllAltitudeInterpolators();
    EXPECT_EQ(all.size(), 112u);  // 92 of field length and V-speeds, 20 of the climb gradient
    std::set<std::string_view> names;
    for (const AltitudeInterpolator& m : all) {
        SCOPED_TRACE(std::string(m.name));
        EXPECT_TRUE(names.insert(m.name).second) << "duplicate name";
        // Comparing addresses also proves that no two members share a quantity, configuration and
        // band: the lookup could return only one of them, and the other would fail here.
        EXPECT_EQ(AltitudeInterpolatorFor(m.quantity, m.configuration, m.windBand), &m);
        // The chart is the member's name with "Chart" for "...Alt": a copy-and-paste slip in
        // the table would read another configuration's or band's data.
        std::string expected(m.name);
        // Cuts out the first "Alt", so FieldLengthAltFlaps0Calm becomes FieldLengthFlaps0Calm and,
        // with the prefix, ChartFieldLengthFlaps0Calm.
        expected.replace(expected.find("Alt"), 3, "");
        expected = "Chart" + expected;
        // An empty highChart means one chart serves all altitudes. Otherwise the pair must end in
        // Low and High and change over at 7000 ft.
        if (m.highChart.empty()) {
            EXPECT_EQ(m.chart, expected);
        } else {
            EXPECT_EQ(m.chart, expected + "Low");
            EXPECT_EQ(m.highChart, expected + "High");
            EXPECT_EQ(m.highChartFromFt, 7000);
        }
    }
}

// The half is chosen for each row, not for the altitude. At 6500 ft the lower row gives 7 from Low
// and the 7000-ft row gives 108 from High, so the mean is 57.5; reading both from Low would give
// 7.5.
TEST(AltitudeInterpolators, SplitChartRowsAndLowHighChoice) {
    const std::string low = "ChartFieldLengthFlaps0CalmLow", high = "ChartFieldLengthFlaps0CalmHigh";
    struct Case {
        const char* what;
        double pressureAltitudeFt;
        std::vector<Call> calls;
        double expected;
    };
    const Case cases[] = {
        {"on a row: the upper row is still evaluated, with weight 0", 5000, {{low, 5000}, {low, 6000}}, 6},
        {"between rows: the mean", 2500, {{low, 2000}, {low, 3000}}, 3.5},
        {"sea level", 0, {{low, 0}, {low, 1000}}, 1},
        {"below sea level is read at 0 ft, not towards a missing row", -500, {{low, 0}, {low, 1000}}, 1},
        {"6000 ft: the 7000-ft row already comes from the High chart", 6000, {{low, 6000}, {high, 7000}}, 7},
        {"6500 ft: Low 6000 and High 7000", 6500, {{low, 6000}, {high, 7000}}, (7 + 108) / 2.0},
        {"7000 ft: the Low chart is not called", 7000, {{high, 7000}, {high, 8000}}, 108},
        {"14000 ft: the 15000-ft row enters with weight 0", 14000, {{high, 14000}, {high, 15000}}, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.PressureAltitude = c.pressureAltitudeFt;
        // The fake charts never return -1, so a band still holding it afterwards was not written.
        s.takeoffResults.FieldLengthByWind.fill(-1);
        FakeCharts charts;
        RunAltitudeInterpolator(s, Member("FieldLengthAltFlaps0Calm"), charts.Caller());
        EXPECT_EQ(charts.calls, c.calls);
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, c.expected);
        // Index 2 is the calm band. The comparison is exact because the destination must hold the
        // very value left in ChartResult, while the line above allows for rounding in the blend.
        EXPECT_EQ(s.takeoffResults.FieldLengthByWind[2], s.chartWorkspace.ChartResult);
        for (int band : {1, 3, 4, 5}) EXPECT_EQ(s.takeoffResults.FieldLengthByWind[band], -1) << band;
        EXPECT_EQ(s.performanceCase.PressureAltitude, c.pressureAltitudeFt);  // read, not changed
    }
}

// At 6500 ft the one chart gives 7 and 8, hence 7.5. With no split, passing 7000 ft must not
// change the chart name.
TEST(AltitudeInterpolators, SingleChartServesBothRowsAndFillsItsDestination) {
    struct Case {
        const char* member;
        // A pointer to member lets the table name the result field to read; the null case is read
        // from band 4, the 20-kt headwind band of its member.
        double TakeoffResults::*scalar;  // VR or V2; nullptr for a by-wind member
    };
    const Case cases[] = {
        {"V2AltFlaps0", &TakeoffResults::V2},
        {"VrAltFlaps15WetAntiIce", &TakeoffResults::VR},
        {"V1AltFlaps0WetHead20", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        ProgramState s;
        s.performanceCase.PressureAltitude = 6500;
        FakeCharts charts;
        const AltitudeInterpolator& m = Member(c.member);
        RunAltitudeInterpolator(s, m, charts.Caller());
        const std::string chart = "Chart" + std::string(c.member).replace(std::string(c.member).find("Alt"), 3, "");
        EXPECT_EQ(charts.calls, (std::vector<Call>{{chart, 6000}, {chart, 7000}}));
        EXPECT_DOUBLE_EQ(s.chartWorkspace.ChartResult, 7.5);
        const double destination = c.scalar ? s.takeoffResults.*c.scalar : s.takeoffResults.V1ByWind[4];
        EXPECT_EQ(destination, 7.5);
    }
}

TEST(AltitudeInterpolators, GradientRowsWidenAboveTheSwitchAltitude) {
    struct Case {
        const char* what;
        const char* member;
        double pressureAltitudeFt;
        std::vector<double> rows;
        double expected;
    };
    // The 18000 and 18500 cases mark the edge of the data. Both ask for the absent 20000-ft row,
    // which the fake answers with 0. At 18000 its weight is 0 and the result stays 19; at 18500 a
    // plain blend would give 14.25, a believable but false gradient, so NaN is required.
    const Case cases[] = {
        {"anti-ice off, 11500: 1000-ft rows", "GradientAltFlaps0Calm", 11500, {11000, 12000}, 12.5},
        {"anti-ice off, 12000: 14000 asked with weight 0", "GradientAltFlaps0Calm", 12000, {12000, 14000}, 13},
        {"anti-ice off, 13000: no 13000-ft row", "GradientAltFlaps15Head30", 13000, {12000, 14000}, 14},
        {"anti-ice off, 12345.6: f = 0.1728", "GradientAltFlaps0Calm", 12345.6, {12000, 14000}, 13 + 0.1728 * 2},
        {"anti-ice on, 13000: still 1000-ft rows", "GradientAltFlaps0AntiIceCalm", 13000, {13000, 14000}, 14},
        {"anti-ice on, 13500", "GradientAltFlaps15AntiIceTail10", 13500, {13000, 14000}, 14.5},
        {"anti-ice on, 15000", "GradientAltFlaps0AntiIceCalm", 15000, {14000, 16000}, 16},
        {"17000", "GradientAltFlaps0Calm", 17000, {16000, 18000}, 18},
        {"18000", "GradientAltFlaps0AntiIceCalm", 18000, {18000, 20000}, 19},
        {"18500, anti-ice off: no row above 18000, so no number, not a blend towards 0",
         "GradientAltFlaps0Calm", 18500, {18000, 20000}, kNoNumber},
        {"19000, anti-ice on: no number", "GradientAltFlaps0AntiIceHead10", 19000, {18000, 20000}, kNoNumber},
        {"20000 and above: no number", "GradientAltFlaps15Calm", 21000, {20000, 22000}, kNoNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.PressureAltitude = c.pressureAltitudeFt;
        s.takeoffResults.GradientByWind.fill(-1);
        FakeCharts charts;
        const AltitudeInterpolator& m = Member(c.member);
        RunAltitudeInterpolator(s, m, charts.Caller());
        // An assertion, since the next lines index both calls and must not run on a shorter list.
        ASSERT_EQ(charts.calls.size(), 2u);
        EXPECT_EQ(charts.calls[0], Call(std::string(m.chart), c.rows[0]));
        EXPECT_EQ(charts.calls[1], Call(std::string(m.chart), c.rows[1]));
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(s.chartWorkspace.ChartResult)) << s.chartWorkspace.ChartResult;
            // The NaN has to reach the destination band too, or a reader of the results would find
            // the old -1 there.
            EXPECT_TRUE(std::isnan(s.takeoffResults.GradientByWind[m.windBand]));
            continue;
        }
        // The tolerance covers altitudes such as 12345.6 that have no exact binary form.
        EXPECT_NEAR(s.chartWorkspace.ChartResult, c.expected, 1e-12);
        for (int band = 1; band <= 5; ++band) {
            const double expected = band == m.windBand ? s.chartWorkspace.ChartResult : -1;
            EXPECT_EQ(s.takeoffResults.GradientByWind[band], expected) << band;
        }
    }
}

// The program's own charts (the registry path): above the 18000-ft row the gradient is no
// number, while on that row it is the row's value.
TEST(AltitudeInterpolators, RegisteredGradientAboveItsTopRowIsNoNumber) {
    struct Case {
        const char* what;
        double pressureAltitudeFt;
        bool number;
    };
    const Case cases[] = {
        {"on the top row", 18000, true},
        {"between the top row and the missing 20000-ft row", 18500, false},
        {"above every row", 21000, false},
    };
    for (const char* name : {"GradientAltFlaps0Calm", "GradientAltFlaps15Calm"}) {
        SCOPED_TRACE(name);
        const AltitudeInterpolator& member = Member(name);
        // With no table registered there is no top row to test, so the member is passed over
        // instead of failing.
        if (FindChartTable(member.chart) == nullptr) continue;  // not built yet
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ProgramState s;
            s.performanceCase.PressureAltitude = c.pressureAltitudeFt;
            s.performanceCase.OutsideAirTemp = -20;
            s.performanceCase.WorkingWeight = 10000;
            RunAltitudeInterpolator(s, member);
            const double g = s.takeoffResults.GradientByWind[member.windBand];
            // Both directions are checked: a number is required on the 18000-ft row and forbidden
            // above it, so returning NaN everywhere would fail too.
            EXPECT_EQ(std::isnan(g), !c.number) << g;
        }
    }
}

// A registered chart of field length, V-speeds or gradient that no interpolator calls is
// a name that differs between the table and the charts: its data would never be read.
TEST(AltitudeInterpolators, EveryRegisteredTakeoffChartIsCalled) {
    std::set<std::string_view> called;
    for (const AltitudeInterpolator& m : AllAltitudeInterpolators()) {
        called.insert(m.chart);
        // Unsplit members have an empty highChart, which is not a chart name and stays out of the
        // set.
        if (!m.highChart.empty()) called.insert(m.highChart);
    }
    for (const ChartTable* table : charts::AllChartTables()) {
        const std::string_view name = table->name;
        // The registry may also hold charts for other purposes; only names with these prefixes
        // have to be reached by an interpolator.
        const bool takeoffQuantity = name.starts_with("ChartFieldLength") || name.starts_with("ChartV1") ||
                                     name.starts_with("ChartVr") || name.starts_with("ChartV2") ||
                                     name.starts_with("ChartGradient");
        if (takeoffQuantity) {
            EXPECT_TRUE(called.contains(name)) << name;
        }
    }
}

TEST(AltitudeInterpolators, AChartNotYetBuiltYieldsZero) {
    ProgramState s;
    s.performanceCase.PressureAltitude = 3500;
    // A value other than 0, so that a 0 afterwards can only have been written by the run.
    s.takeoffResults.VR = 99;
    RunAltitudeInterpolator(s, Member("VrAltFlaps15AntiIce"));  // the registry
    // These expectations hold only while the chart is absent. Once it is registered, the test
    // still checks below that destination and ChartResult agree.
    if (FindChartTable("ChartVrFlaps15AntiIce") == nullptr) {
        EXPECT_EQ(s.takeoffResults.VR, 0);
        EXPECT_EQ(s.performanceCase.OffChart, -1);
    }
    EXPECT_EQ(s.takeoffResults.VR, s.chartWorkspace.ChartResult);
}

}  // namespace
}  // namespace rv5
