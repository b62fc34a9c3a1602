#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ProgramState.h"
#include "engine/WeightLimitSearches.h"
#include "engine/WeightSearch.h"

namespace rv5 {
namespace {

// Reference for the field-length trials: a length at or below it passes. With a crossing of
// 11111.3 lb, 10437.5 lb needs 4326.2 ft and passes, while 12375 lb needs 6263.7 ft and fails.
constexpr double kRunwayFt = 5000;

// A field length that grows by 1 ft per pound and equals the runway length at crossingLb.
double FieldLengthFt(double weightLb, double crossingLb) { return kRunwayFt + (weightLb - crossingLb); }

// Trials are kept in the order tried: index 0 is the first trial, 1 the chart minimum and 2 the
// first halving round, as far as the search gets.
struct Recorded {
    std::vector<double> trials;
    WeightSearchResult result;
};

Recorded SearchFieldLength(double firstTrialLb, double crossingLb) {
    Recorded rec;
    WeightSearch search;
    search.firstTrialLb = firstTrialLb;
    search.passes = SearchPasses::AtMostReference;
    // Capturing rec by reference works because BisectWeightLimit makes its trials before this
    // function returns.
    search.trial = [&](double w) {
        rec.trials.push_back(w);
        return WeightSearchTrial{FieldLengthFt(w, crossingLb), kRunwayFt};
    };
    rec.result = BisectWeightLimit(kAircraftWeightLimits, search);
    return rec;
}

TEST(WeightSearch, FirstTrialPassesAtTheMaximum) {
    const Recorded rec = SearchFieldLength(12375, 12375);  // exactly the runway length fits
    // A first trial that passes ends the search at once: the chart minimum is not tried, and the
    // limit is the tried weight itself.
    EXPECT_EQ(rec.trials, std::vector<double>{12375});
    EXPECT_EQ(rec.result.limitLb, 12375);
    EXPECT_FALSE(rec.result.offChart);
}

TEST(WeightSearch, TooLongAtTheChartMinimumIsOffTheChart) {
    const Recorded rec = SearchFieldLength(12375, 8400);
    // At 8500 lb the length is still 5100 ft, so no charted weight can fit and no round is
    // started.
    EXPECT_EQ(rec.trials, (std::vector<double>{12375, 8500}));
    EXPECT_EQ(rec.result.limitLb, 0);
    EXPECT_TRUE(rec.result.offChart);
}

TEST(WeightSearch, RoundsHalveTheStepAndStopBelowHalfAPound) {
    const double crossing = 11111.3;
    const Recorded rec = SearchFieldLength(12375, crossing);
    // The chart range is 3875 lb, and round n moves by 3875 / 2^n: 1937.5, 968.75, 484.375 and so
    // on down to 1.89 lb in round eleven. One last move of 0.946 lb follows without a trial,
    // because the step after it, 0.473 lb, is below half a pound.
    ASSERT_EQ(rec.trials.size(), 13u);  // two trials and eleven rounds; the twelfth stops untried
    EXPECT_EQ(rec.trials[2], 10437.5);
    EXPECT_EQ(rec.trials[3], 10437.5 + 968.75);  // 10437.5 had room to spare
    // 11406.25 lb needs 5294.95 ft and fails, so the next step goes down.
    EXPECT_EQ(rec.trials[4], 10437.5 + 968.75 - 484.375);
    // After round eleven the crossing lies between a passing and a failing weight 1.89 lb apart.
    // The limit is the middle of that gap, hence at most 0.946 lb off.
    EXPECT_LT(std::abs(rec.result.limitLb - crossing), 1);
    EXPECT_NE(rec.result.limitLb, std::floor(rec.result.limitLb)) << "never a whole number of pounds";
}

// Pins the size of the last move. With every move in one direction the steps add up to 3875 * (1 -
// 1/4096) lb, which leaves the result 0.946044921875 lb short of the far end. Both crossings sit
// closer to their end than the 1.89 lb of the last tried step, so no round turns back.
TEST(WeightSearch, ExtremesOfTheRounds) {
    // Fails at 12375 but fits everywhere below: every round moves up.
    EXPECT_EQ(SearchFieldLength(12375, 12374.4).result.limitLb, 12374.053955078125);
    // Fits only at 8500: every round moves down.
    EXPECT_EQ(SearchFieldLength(12375, 8500.2).result.limitLb, 8500.946044921875);
}

TEST(WeightSearch, ExactlyTheRunwayLengthEndsTheSearch) {
    const Recorded rec = SearchFieldLength(12375, 10437.5);
    // Equality stops the search in its first round, so the limit is exact here and not the middle
    // of a gap.
    EXPECT_EQ(rec.trials, (std::vector<double>{12375, 8500, 10437.5}));
    EXPECT_EQ(rec.result.limitLb, 10437.5);
}

TEST(WeightSearch, ContaminatedFirstTrialThenTheSameRounds) {
    const Recorded rec = SearchFieldLength(10000, 9000);
    ASSERT_GE(rec.trials.size(), 3u);
    EXPECT_EQ(rec.trials[0], 10000);
    EXPECT_EQ(rec.trials[1], 8500);
    // The rounds start from the middle of the whole chart range, not from the first trial, so this
    // weight lies above the 10000 lb that has already failed.
    EXPECT_EQ(rec.trials[2], 10437.5);
    EXPECT_LT(std::abs(rec.result.limitLb - 9000), 1);
}

TEST(WeightSearch, AGradientMustBeMet) {
    std::vector<double> trials;
    WeightSearch search;
    search.firstTrialLb = 12375;
    // Reverses the test: a value now passes when it is at or above the reference. Here 12375 lb
    // gives 1.125 % and fails, and 8500 lb gives 5 % and passes.
    search.passes = SearchPasses::AtLeastReference;
    // The gradient falls with weight and meets the 3.5 % required at 10000 lb.
    search.trial = [&](double w) {
        trials.push_back(w);
        return WeightSearchTrial{3.5 - (w - 10000) / 1000, 3.5};
    };
    const WeightSearchResult result = BisectWeightLimit(kAircraftWeightLimits, search);
    EXPECT_EQ(trials[2], 10437.5);
    EXPECT_EQ(trials[3], 10437.5 - 968.75);  // 10437.5 fell short
    EXPECT_LT(std::abs(result.limitLb - 10000), 1);
}

TEST(WeightSearch, TrialsWithoutANumberMoveDownAndTheSearchEnds) {
    std::vector<double> trials;
    WeightSearch search;
    search.firstTrialLb = 12375;
    search.trial = [&](double w) {
        trials.push_back(w);
        // Every ordered comparison with NaN is false, so such a trial must count as a failure and
        // send the search down. Only weights up to 9000 lb give a usable 4000 ft.
        const double q = w > 9000 ? std::numeric_limits<double>::quiet_NaN() : 4000;
        return WeightSearchTrial{q, kRunwayFt};
    };
    const WeightSearchResult result = BisectWeightLimit(kAircraftWeightLimits, search);
    // The full count shows that NaN neither ends the search early nor keeps it running.
    EXPECT_EQ(trials.size(), 13u);
    EXPECT_FALSE(result.offChart);
    EXPECT_GT(result.limitLb, 8500);
    EXPECT_LT(result.limitLb, 9001);
}

TEST(WeightSearch, LeavingTheChartBeforeARoundEndsOffTheChart) {
    std::vector<double> trials;
    int roundsAsked = 0;
    WeightSearch search;
    search.firstTrialLb = 12375;
    search.trial = [&](double w) {
        trials.push_back(w);
        return WeightSearchTrial{FieldLengthFt(w, 10000), kRunwayFt};
    };
    // Answers yes the first time it is asked. Two trials are on record by then, so the question
    // comes after the chart minimum and before the first round. The crossing of 10000 lb would
    // otherwise have given a limit.
    search.leavesChart = [&] { return ++roundsAsked == 1; };
    const WeightSearchResult result = BisectWeightLimit(kAircraftWeightLimits, search);
    EXPECT_EQ(trials, (std::vector<double>{12375, 8500}));
    EXPECT_TRUE(result.offChart);
    EXPECT_EQ(result.limitLb, 0);
}

// What the charts give where an off-chart line has turned negative, or nothing, is no distance:
// it never fits the runway, so such weights are searched past and a case that has only them
// ends off the chart.
TEST(WeightSearch, AFieldLengthThatIsNoPositiveDistanceNeverFits) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        double (*fieldLength)(double weightLb);
        bool offChart;
        double limitAboveLb, limitBelowLb;
    };
    // A bare "at most 5000 ft" test would accept these negative lengths and return 12375 lb from
    // the first trial. In the third case 12375 lb is rejected, 8500 lb passes with 3500 ft, and
    // the rounds close in on 10000 lb.
    const Case cases[] = {
        {"negative at every weight", [](double) { return -9978699.0; }, true, 0, 0},
        {"zero at every weight", [](double) { return 0.0; }, true, 0, 0},
        {"negative above 11000 lb, fair below (crossing 10000 lb)",
         [](double w) { return w > 11000 ? -9975379.0 : FieldLengthFt(w, 10000); }, false, 9999, 10001},
        {"negative at 12375 lb only: the first trial does not pass",
         [](double w) { return w >= 12375 ? -1.0 : FieldLengthFt(w, 12000); }, false, 11999, 12001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeightSearch search;
        search.firstTrialLb = 12375;
        search.passes = SearchPasses::AtMostReference;
        search.trial = [&](double w) { return WeightSearchTrial{c.fieldLength(w), kRunwayFt}; };
        const WeightSearchResult result = BisectWeightLimit(kAircraftWeightLimits, search);
        EXPECT_EQ(result.offChart, c.offChart);
        // The off-chart rows carry zeros as bounds, which a limit of 0 could not satisfy, so the
        // bounds are checked only where a limit is expected.
        if (!c.offChart) {
            EXPECT_GT(result.limitLb, c.limitAboveLb);
            EXPECT_LT(result.limitLb, c.limitBelowLb);
        }
    }
}

// The field-length searches with a stand-in for the chart chain.
TEST(FieldLengthSearches, WhatEachLeavesBehind) {
    const auto dryLength = [](double crossing) {
        // The crossing is captured by value because the returned lambda outlives the parameter.
        return [crossing](ProgramState& s) {
            s.takeoffResults.DryFieldLength = FieldLengthFt(s.performanceCase.WorkingWeight, crossing);
            s.takeoffResults.FieldLength = s.takeoffResults.DryFieldLength;
        };
    };
    {
        SCOPED_TRACE("fits at the maximum: one trial, dry limit stored");
        ProgramState s;
        s.performanceCase.RunwayLength = kRunwayFt;
        FindFieldLimitedWeight(s, FieldLengthSearch::Dry, dryLength(13000));
        // Slot 1 of LimitWeights holds the field-length limit; the obstacle tests read slot 4.
        EXPECT_EQ(s.takeoffResults.LimitWeights[1], 12375);
        EXPECT_EQ(s.takeoffResults.DryLimitWeight, 12375);
        EXPECT_EQ(s.takeoffResults.FieldLength, FieldLengthFt(12375, 13000));
    }
    {
        SCOPED_TRACE("off the chart: the stored dry limit keeps the earlier run's value");
        ProgramState s;
        s.performanceCase.RunwayLength = kRunwayFt;
        s.takeoffResults.DryLimitWeight = 11111;
        // With a crossing of 8000 lb even 8500 lb needs 5500 ft. The slot is cleared to 0 and the
        // flag set to -1, while DryLimitWeight is written only when a limit is found.
        FindFieldLimitedWeight(s, FieldLengthSearch::Dry, dryLength(8000));
        EXPECT_EQ(s.takeoffResults.LimitWeights[1], 0);
        EXPECT_EQ(s.performanceCase.OffChart, -1);
        EXPECT_EQ(s.takeoffResults.DryLimitWeight, 11111);
    }
    {
        SCOPED_TRACE("wet search in rounds: the field length is the last trial's");
        ProgramState s;
        s.performanceCase.RunwayLength = kRunwayFt;
        std::vector<double> trials;
        FindFieldLimitedWeight(s, FieldLengthSearch::Wet, [&](ProgramState& st) {
            trials.push_back(st.performanceCase.WorkingWeight);
            // Writes only the wet length, so the FieldLength checked below has to be filled in by
            // the search itself.
            st.takeoffResults.WetFieldLength = FieldLengthFt(st.performanceCase.WorkingWeight, 9876.5);
        });
        EXPECT_EQ(s.takeoffResults.WetLimitWeight, s.takeoffResults.LimitWeights[1]);
        EXPECT_LT(std::abs(s.takeoffResults.WetLimitWeight - 9876.5), 1);
        // The final move is not tried, so this length belongs to the last trial and not to the
        // limit weight.
        EXPECT_EQ(s.takeoffResults.FieldLength, FieldLengthFt(trials.back(), 9876.5));
        EXPECT_EQ(s.performanceCase.OffChart, 0);
    }
    {
        SCOPED_TRACE("contaminated: first trial at the contaminated maximum");
        ProgramState s;
        s.performanceCase.RunwayLength = kRunwayFt;
        s.performanceCase.ContaminatedMaxWeight = 10000;
        std::vector<double> trials;
        FindFieldLimitedWeight(s, FieldLengthSearch::Contaminated, [&](ProgramState& st) {
            trials.push_back(st.performanceCase.WorkingWeight);
            st.takeoffResults.FieldLength = FieldLengthFt(st.performanceCase.WorkingWeight, 9500);
        });
        EXPECT_EQ(std::vector<double>(trials.begin(), trials.begin() + 3), (std::vector<double>{10000, 8500, 10437.5}));
        EXPECT_LT(std::abs(s.takeoffResults.LimitWeights[1] - 9500), 1);
    }
    {
        SCOPED_TRACE("contaminated: never above the contaminated maximum");
        ProgramState s;
        s.performanceCase.RunwayLength = kRunwayFt;
        s.performanceCase.ContaminatedMaxWeight = 10000;
        // A field length that fails at the contaminated maximum but passes above it.
        FindFieldLimitedWeight(s, FieldLengthSearch::Contaminated, [&](ProgramState& st) {
            const double w = st.performanceCase.WorkingWeight;
            // 10000 lb fails with 5100 ft, but 8500 lb and every round pass with 4900 ft, so the
            // rounds climb towards 12375 lb. Only the cap at ContaminatedMaxWeight brings the
            // result back to 10000.
            st.takeoffResults.FieldLength = w > 9900 && w <= 10000 ? kRunwayFt + 100 : kRunwayFt - 100;
        });
        EXPECT_EQ(s.takeoffResults.LimitWeights[1], 10000);
        EXPECT_EQ(s.performanceCase.OffChart, 0);
    }
}

// The obstacle search with stand-ins: TCI 1000 ft + 0.5 ft per lb above 8500, a required
// gradient of 3.456 %, a net gradient that falls with weight and with altitude.
struct ObstacleFake {
    std::vector<double> tciAltitudes;       // pressure altitude each TCI call saw
    std::vector<double> gradientAltitudes;  // pressure altitude each gradient call saw
    std::vector<double> trialWeights;
    double tciBaseFt = 1000;
    // The order of the four routines is fixed: field length, required gradient, TCI, net gradient.
    // The last two capture this, so the fake must outlive what it returns.
    ObstacleTrialRoutines Routines() {
        return {
            [](ProgramState& s) { s.takeoffResults.FieldLength = 4200; },
            [](ProgramState& s) { s.takeoffResults.RequiredGradient = 3.456; },
            [this](ProgramState& s) {
                tciAltitudes.push_back(s.performanceCase.PressureAltitude);
                trialWeights.push_back(s.performanceCase.WorkingWeight);
                s.takeoffResults.Tci = tciBaseFt + (s.performanceCase.WorkingWeight - 8500) * 0.5;
            },
            [this](ProgramState& s) {
                gradientAltitudes.push_back(s.performanceCase.PressureAltitude);
                // Depends on the weight alone: 6 % at 8500 lb, 2.125 % at 12375 lb.
                s.takeoffResults.NetGradient = 6 - (s.performanceCase.WorkingWeight - 8500) / 1000;
            },
        };
    }
};

TEST(ObstacleSearch, TciAtTheCasesAltitudeGradientAboveItAltitudeRestored) {
    ProgramState s;
    s.performanceCase.PressureAltitude = 3000;
    s.performanceCase.ObstacleDistance = 20000;
    ObstacleFake fake;
    FindObstacleLimitedWeight(s, fake.Routines());
    ASSERT_EQ(fake.trialWeights.size(), 13u);
    EXPECT_EQ(fake.trialWeights[0], 12375);
    // The three logs grow together, one entry per trial, so one index compares the calls of the
    // same trial.
    for (std::size_t i = 0; i < fake.tciAltitudes.size(); ++i) {
        EXPECT_EQ(fake.tciAltitudes[i], 3000) << i;
        // TCI has to run before the gradient, because its result raises the altitude the gradient
        // is read at: 3000 + 2937.5 = 5937.5 ft at 12375 lb. The check above also needs the
        // altitude put back after each trial.
        EXPECT_EQ(fake.gradientAltitudes[i], 3000 + 1000 + (fake.trialWeights[i] - 8500) * 0.5) << i;
    }
    EXPECT_EQ(s.performanceCase.PressureAltitude, 3000);
    EXPECT_EQ(s.takeoffResults.SearchGradient, 3.46);
    EXPECT_EQ(s.takeoffResults.RequiredGradient, 3.46);
    EXPECT_EQ(s.takeoffResults.GradientDistance, 20000);
    // The required gradient is rounded to 3.46 before it is compared. Unrounded, 3.456 would put
    // the limit near 11044 lb and fail this check.
    EXPECT_LT(std::abs(s.takeoffResults.LimitWeights[4] - 11040), 1);  // 6 - 2.54 = 3.46
}

TEST(ObstacleSearch, UnusedRunwayStartsAtTheFieldLengthLimitAndLengthensTheDistance) {
    ProgramState s;
    s.performanceOptions.AccountUnusedRunway = 1;
    s.takeoffResults.LimitWeights[1] = 11000;
    s.performanceCase.RunwayLength = 6000;
    s.performanceCase.ObstacleDistance = 20000;
    ObstacleFake fake;
    FindObstacleLimitedWeight(s, fake.Routines());
    EXPECT_EQ(fake.trialWeights[0], 11000);
    // 6000 ft of runway less the 4200 ft field length; the same 1800 ft is then added to the
    // obstacle distance.
    EXPECT_EQ(s.takeoffResults.UnusedRunway, 1800);
    EXPECT_EQ(s.takeoffResults.GradientDistance, 21800);
}

TEST(ObstacleSearch, AboveTheTopGradientRowIsOffTheChart) {
    ProgramState s;
    s.performanceCase.PressureAltitude = 14000;
    ObstacleFake fake;
    fake.tciBaseFt = 4500;  // 18500 ft at 8500 lb
    FindObstacleLimitedWeight(s, fake.Routines());
    // The net gradient of 6 % at 8500 lb would meet 3.46 %, so it is the 18500 ft altitude that
    // ends the case before any round.
    EXPECT_EQ(fake.trialWeights, (std::vector<double>{12375, 8500}));
    EXPECT_EQ(s.takeoffResults.LimitWeights[4], 0);
    EXPECT_EQ(s.performanceCase.OffChart, -1);
    // The altitude must be restored on the off-chart exit too.
    EXPECT_EQ(s.performanceCase.PressureAltitude, 14000);
}

}  // namespace
}  // namespace rv5
