/*
 * Checks the search for the heaviest weight whose landing distance fits the runway, and
 * CalcLanding, which weighs that limit against the WAT limit and an entered weight. The fake
 * distance chart makes distance a quarter of the working weight, so each expected limit is four
 * times the runway length. A recording chart caller logs the weight at each distance reading,
 * which exposes the trial order of the search.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "FakeLandingCharts.h"
#include "engine/landing/LandingDriver.h"

namespace rv5 {
namespace {

using testing::FakeCharts;

// A calm landing whose distance is a quarter of the weight, and WAT charts with one value.
class LandingDriver : public ::testing::Test {
  protected:
    void SetUp() override {
        // This chart needs its own row check, which Constant and Sloped build in; it reads the
        // working weight at each call, so it follows the search from trial to trial.
        fake.charts["ChartLandingDistanceCalm"] = [](ProgramState& st, double row) -> std::optional<double> {
            if (!FakeCharts::HeldRow(row)) return std::nullopt;
            return st.performanceCase.WorkingWeight / 4;
        };
        s.performanceCase.PressureAltitude = 3000;
        // Calm wind keeps every evaluation on the calm chart alone, which the recorder and the
        // pairing in TrialWeights rely on.
        s.performanceCase.HeadwindComponent = 0;
        s.performanceCase.AntiskidOperative = 1;
        s.performanceCase.EnteredWeight = -1;
    }

    // The weight of every landing distance evaluation (each reads two altitude rows).
    static std::vector<double> TrialWeights(const std::vector<double>& weightsAtCalls) {
        std::vector<double> trials;
        for (std::size_t i = 0; i < weightsAtCalls.size(); i += 2) trials.push_back(weightsAtCalls[i]);
        return trials;
    }

    // Records the working weight at each call of the calm distance chart.
    ChartCaller RecordingCall() {
        // The weight is noted before the call is passed on to the fake. The lambda holds a pointer
        // to the fixture, so it must not outlive the test.
        return [this](ProgramState& state, std::string_view name, double row) {
            if (name == "ChartLandingDistanceCalm") weightsSeen.push_back(state.performanceCase.WorkingWeight);
            fake.Call(state, name, row);
        };
    }

    FakeCharts fake;
    std::vector<double> weightsSeen;
    ProgramState s;
};

// Both ends are tried first, then midpoints. 10187.5 lb needs 2546.875 ft, more than 2500, so it
// becomes the upper end and the next trial is (8000 + 10187.5) / 2 = 9093.75. That fits and
// becomes the lower end. The limit is the last midpoint tried.
TEST_F(LandingDriver, SearchTrialSequence) {
    weightsSeen.clear();
    s.performanceCase.RunwayLength = 2500;  // fits up to 10000 lb
    FindRunwayLimitedLandingWeight(s, RecordingCall());
    const std::vector<double> expected{12375,
                                       8000,
                                       10187.5,
                                       9093.75,
                                       9640.625,
                                       9914.0625,
                                       10050.78125,
                                       9982.421875,
                                       10016.6015625,
                                       9999.51171875,
                                       10008.056640625,
                                       10003.7841796875,
                                       10001.64794921875,
                                       10000.579833984375,
                                       10000.045776367188};
    EXPECT_EQ(TrialWeights(weightsSeen), expected);
    EXPECT_EQ(s.landingResults.RunwayLimitWeight, 10000.045776367188);
    EXPECT_EQ(s.performanceCase.OffChart, 0);
}

TEST_F(LandingDriver, SearchEnds) {
    struct Case {
        const char* what;
        double runwayFt;
        std::size_t evaluations;
        double limitLb;
        int offChart;
    };
    const Case cases[] = {
        {"12375 lb fits: one evaluation", 3093.75, 1, 12375, 0},
        {"8000 lb does not fit: off chart after two", 1999, 2, 0, -1},
        {"the first candidate's distance equals the runway: it is the limit", 2546.875, 3, 10187.5, 0},
        {"a limit between 8000 and 8500 lb", 2100, 15, 8400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        weightsSeen.clear();
        // Cleared so that the -1 left by the off-chart case cannot reach the next one.
        s.performanceCase.OffChart = 0;
        s.performanceCase.RunwayLength = c.runwayFt;
        FindRunwayLimitedLandingWeight(s, RecordingCall());
        EXPECT_EQ(TrialWeights(weightsSeen).size(), c.evaluations);
        // The thirteenth and last midpoint lies 4375 / 8192 = 0.534 lb from the ends of its
        // interval, which bounds the error.
        EXPECT_NEAR(s.landingResults.RunwayLimitWeight, c.limitLb, 0.54);
        EXPECT_EQ(s.performanceCase.OffChart, c.offChart);
        // Trials 0 and 1 are the two end weights. Later ones stay inside by at least that last
        // step of 0.534 lb, so neither end is evaluated again.
        for (std::size_t i = 2; i < TrialWeights(weightsSeen).size(); ++i) {
            EXPECT_GT(TrialWeights(weightsSeen)[i], 8000.534);
            EXPECT_LT(TrialWeights(weightsSeen)[i], 12374.467);
        }
    }
}

// A negative entry takes the lowest of the WAT limit, the runway limit and 12375 lb; the other
// entries here are used as they stand, even above both limits. A 2500 ft runway shows the
// rounding: the search ends at 10000.0458 and the stored limit is 10000.
TEST_F(LandingDriver, LandingWeight) {
    struct Case {
        const char* what;
        double watLb;
        double runwayFt;
        double enteredLb;
        double landingLb;
        double runwayLimitLb;
    };
    const Case cases[] = {
        {"negative entry: the WAT limit when lower", 10200, 2750, -1, 10200, 11000},
        {"negative entry: the rounded runway limit when lower", 11500, 2500, -1, 10000, 10000},
        {"entry of 0 (stored as 11500): 11500 whatever the limits", 10200, 2750, 11500, 11500, 11000},
        {"entry of 8000 replaces the limit", 10200, 2750, 8000, 8000, 11000},
        {"entry of 12375 replaces the limit", 10200, 2750, 12375, 12375, 11000},
        {"a WAT limit above 12375 is capped for a negative entry", 12500, 4000, -1, 12375, 12375},
        {"off chart: the limit is 0 and the entry still the landing weight", 11000, 1000, 11500, 11500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.Constant("ChartLandingWatSlope0", c.watLb);
        // Only the level-slope WAT chart is registered, and an unregistered one would answer 0. A
        // level runway also leaves the distance without a slope factor.
        s.performanceCase.RunwaySlope = 0;
        s.performanceCase.OffChart = 0;
        s.performanceCase.RunwayLength = c.runwayFt;
        s.performanceCase.EnteredWeight = c.enteredLb;
        CalcLanding(s, fake.Caller());
        EXPECT_EQ(s.performanceCase.WorkingWeight, c.landingLb);
        EXPECT_EQ(s.landingResults.RunwayLimitWeight, c.runwayLimitLb);
        // The WAT limit is stored as the chart gave it: in the 12500 lb case only the landing
        // weight is capped at 12375.
        EXPECT_EQ(s.landingResults.WatLimitWeight, c.watLb);
        // The distance must belong to the landing weight and not to a trial of the search: in the
        // first case 10200 / 4 = 2550 ft, not the 2750 ft of the runway limit.
        EXPECT_EQ(s.landingResults.LandingDistance, c.landingLb / 4);
    }
}

}  // namespace
}  // namespace rv5
