/*
 * Checks how five wind-band values become one takeoff result and how the right dispatcher is
 * found. A fake band runner replaces the altitude interpolators, writing chosen numbers into the
 * by-wind array and logging the bands asked for. InterpolateWindBands is tested first for band
 * choice and interpolation. RunWindDispatcher is then tested for what it adds on top: factors,
 * rounding, slope correction and the fields it writes. The last tests cover the dispatcher table
 * and lookups that find nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/AltitudeInterpolators.h"
#include "engine/ProgramState.h"
#include "engine/WindDispatchers.h"

namespace rv5 {
namespace {

// Stands in for the altitude interpolators: writes the given band values and records which
// bands ran, in order.
struct FakeBands {
    // Holds one value per band at index band - 1: 10 kt tailwind, calm, then 10, 20 and 30 kt
    // headwind. All five must be given, even when a test reaches only one.
    std::vector<double> values;  // bands 1 to 5
    // Not cleared between runs, so repeated calls on one fake append to the same list.
    std::vector<int> ran;
    // The member pointer selects which by-wind array is filled, so one fake serves field length,
    // V1 and gradient. The returned runner keeps a pointer to this fake, which must outlive it.
    BandRunner Runner(PerWindBand<double> TakeoffResults::*byWind) {
        return [this, byWind](ProgramState& state, int band) {
            ran.push_back(band);
            (state.takeoffResults.*byWind)[band] = values[static_cast<std::size_t>(band - 1)];
        };
    }
};

// Each wind needs at most two bands, and only those may run. At 5 kt tailwind the result is
// halfway from 4000 to 4800 ft, 4400. At 15 kt tailwind the same line goes on to 4000 + 1.5 * 800
// = 5200 ft. The headwind side has no such extension: above 30 kt the result is empty.
TEST(WindBands, BandChoiceEdgesAndTailwindExtension) {
    struct Case {
        const char* what;
        double headwindKt;
        std::vector<int> bandsRun;
        std::optional<double> expected;
    };
    // NaN fails every comparison, so it must not slip into whichever band is left over at the end
    // of the choice.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Field lengths 4800, 4000, 3600, 3300, 3100 ft for 10 kt tailwind .. 30 kt headwind.
    const Case cases[] = {
        {"calm: only the calm band", 0, {2}, 4000},
        {"5 kt tailwind", -5, {2, 1}, 4400},
        {"10 kt tailwind", -10, {2, 1}, 4800},
        {"beyond 10 kt tailwind the line continues", -15, {2, 1}, 5200},
        {"5 kt headwind", 5, {2, 3}, 3800},
        {"10 kt belongs to the lower band", 10, {2, 3}, 3600},
        {"15 kt", 15, {3, 4}, 3450},
        {"20 kt belongs to the 10-20 band", 20, {3, 4}, 3300},
        {"25 kt", 25, {4, 5}, 3200},
        {"30 kt, the top edge", 30, {4, 5}, 3100},
        {"above 30 kt nothing is computed", 30.5, {}, std::nullopt},
        {"a headwind that is no number computes nothing", nan, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState s;
        s.performanceCase.HeadwindComponent = c.headwindKt;
        FakeBands bands{{4800, 4000, 3600, 3300, 3100}, {}};
        // The array passed here and the member the runner fills must be the same one, otherwise
        // the interpolation reads values that no band wrote.
        const auto value = InterpolateWindBands(s, s.takeoffResults.FieldLengthByWind,
                                                bands.Runner(&TakeoffResults::FieldLengthByWind));
        // The order counts as well: with a tailwind, band 2 runs before band 1.
        EXPECT_EQ(bands.ran, c.bandsRun);
        // An assert, so that a missing result stops the test here before either optional is read.
        ASSERT_EQ(value.has_value(), c.expected.has_value());
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.expected);
        }
    }
}

TEST(WindBands, V1BandValues) {
    // V1 rises from tailwind to headwind, the reverse of the field lengths, so the interpolation
    // may not rely on falling values. At 25 kt it gives (116 + 117) / 2 = 116.5.
    const std::pair<double, double> cases[] = {{-5, 110}, {0, 112},    {5, 113}, {10, 114},
                                               {15, 115}, {25, 116.5}, {30, 117}};
    for (const auto& [headwind, expected] : cases) {
        ProgramState s;
        s.performanceCase.HeadwindComponent = headwind;
        FakeBands bands{{108, 112, 114, 116, 117}, {}};
        const auto value = InterpolateWindBands(s, s.takeoffResults.V1ByWind, bands.Runner(&TakeoffResults::V1ByWind));
        ASSERT_TRUE(value.has_value());
        EXPECT_DOUBLE_EQ(*value, expected) << headwind;
    }
}

// On a level runway the slope corrections return the distance unchanged, so what is left is
// the dispatcher's own work: where the distance lands and the two factors.
TEST(FieldLengthDispatchers, AntiskidAndAttenuatorFactorsAndWhereTheDistanceLands) {
    struct Case {
        const char* dispatcher;
        bool wetData;
        // True for the flaps 15 dispatchers; with flaps 0 an inoperative antiskid leaves the
        // distance unchanged.
        bool antiskidCounts;
    };
    const Case cases[] = {
        {"FieldLengthWindFlaps0", false, false},   {"FieldLengthWindFlaps0AntiIce", false, false},
        {"FieldLengthWindFlaps15", false, true},   {"FieldLengthWindFlaps15AntiIce", false, true},
        {"FieldLengthWindFlaps0Wet", true, false}, {"FieldLengthWindFlaps0WetAntiIce", true, false},
        {"FieldLengthWindFlaps15Wet", true, true}, {"FieldLengthWindFlaps15WetAntiIce", true, true},
    };
    struct Setting {
        int antiskidOperative;
        int attenuatorsAuto;
    };
    for (const Case& c : cases) {
        const WindDispatcher* dispatcher = nullptr;
        for (const WindDispatcher& d : AllWindDispatchers()) {
            // Keeps the address of a table entry past the loop, so the table itself has to stay
            // alive.
            if (d.name == c.dispatcher) dispatcher = &d;
        }
        ASSERT_NE(dispatcher, nullptr) << c.dispatcher;
        for (const Setting setting : {Setting{1, 1}, Setting{0, 1}, Setting{1, 0}, Setting{0, 0}}) {
            SCOPED_TRACE(::testing::Message() << c.dispatcher << " antiskid " << setting.antiskidOperative
                                              << " attenuators auto " << setting.attenuatorsAuto);
            ProgramState s;
            s.performanceCase.HeadwindComponent = 0;
            s.performanceCase.AntiskidOperative = setting.antiskidOperative;
            s.performanceCase.AttenuatorsAuto = setting.attenuatorsAuto;
            // No distance can be -1, so this value shows afterwards which of the two fields was
            // written.
            s.takeoffResults.DryFieldLength = -1;
            s.takeoffResults.WetFieldLength = -1;
            FakeBands bands{{4800, 4000, 3600, 3300, 3100}, {}};
            RunWindDispatcher(s, *dispatcher, bands.Runner(&TakeoffResults::FieldLengthByWind));

            // In calm wind only band 2 runs, giving 4000 ft. The factors multiply: flaps 15 with
            // both systems out gives 4000 * 1.6 * 1.05 = 6720 ft, flaps 0 only 4000 * 1.05 = 4200
            // ft.
            double expected = 4000;
            if (c.antiskidCounts && setting.antiskidOperative == 0) expected = expected * 1.6;
            if (setting.attenuatorsAuto == 0) expected = expected * 1.05;
            const TakeoffResults& r = s.takeoffResults;
            EXPECT_EQ(bands.ran, std::vector<int>{2});
            EXPECT_DOUBLE_EQ(r.FieldLength, expected);
            // Compared exactly, because both fields must hold the same final number, with the
            // factors already in it.
            EXPECT_EQ(c.wetData ? r.WetFieldLength : r.DryFieldLength, r.FieldLength);
            EXPECT_EQ(c.wetData ? r.DryFieldLength : r.WetFieldLength, -1) << "the other family is left alone";
        }
    }
}

TEST(FieldLengthDispatchers, AboveThirtyKnotsNothingChanges) {
    ProgramState s;
    s.performanceCase.HeadwindComponent = 31;
    s.takeoffResults.DryFieldLength = 1234;
    s.takeoffResults.FieldLength = 5678;
    // The slope correction's boundary charts write this field, so an unchanged 12 shows that the
    // correction did not run either.
    s.takeoffResults.BoundaryTemp = 12;
    FakeBands bands{{4800, 4000, 3600, 3300, 3100}, {}};
    RunWindDispatcher(s, AllWindDispatchers()[0], bands.Runner(&TakeoffResults::FieldLengthByWind));
    EXPECT_TRUE(bands.ran.empty());
    EXPECT_EQ(s.takeoffResults.DryFieldLength, 1234);
    EXPECT_EQ(s.takeoffResults.FieldLength, 5678);
    EXPECT_EQ(s.takeoffResults.BoundaryTemp, 12);
}

TEST(GradientDispatchers, RoundToAHundredthHalvesUp) {
    struct Case {
        double calmPercent;
        double expected;
    };
    // 2.125 is exact in binary and therefore a true tie, which has to become 2.13 and not the even
    // 2.12. The other values lie clearly to one side of their tie.
    const Case cases[] = {{2.4567, 2.46}, {2.4549, 2.45}, {-0.333, -0.33}, {-0.337, -0.34}, {2.125, 2.13}};
    for (const Case& c : cases) {
        ProgramState s;
        s.performanceCase.HeadwindComponent = 0;
        // Only the calm band is read at 0 kt, so the zeros in the other bands cannot reach the
        // result.
        FakeBands bands{{0, c.calmPercent, 0, 0, 0}, {}};
        // The lookup returns a null pointer for a combination the table lacks; this one is in the
        // table, so it can be dereferenced directly.
        RunWindDispatcher(s, *WindDispatcherFor(TakeoffQuantity::Gradient, Configuration::Flaps15AntiIce),
                          bands.Runner(&TakeoffResults::GradientByWind));
        EXPECT_EQ(bands.ran, std::vector<int>{2});
        EXPECT_DOUBLE_EQ(s.takeoffResults.NetGradient, c.expected) << c.calmPercent;
    }
}

// The slope correction is added once to the freshly interpolated V1, never to the V1 of an
// earlier call, and it leaves the data family set from the runway condition.
TEST(V1Dispatchers, SlopeCorrectionAddsOnceAndSetsTheFamily) {
    for (int runwayCondition : {0, 1, 3}) {
        SCOPED_TRACE(runwayCondition);
        ProgramState s;
        s.performanceCase.HeadwindComponent = -5;
        s.performanceCase.RunwayCondition = runwayCondition;
        s.performanceCase.RunwaySlope = 1.5;
        // Starts in the wrong family on purpose: the value can only come out right if the call
        // sets it from RunwayCondition, where 1 means wet data and 0 and 3 mean dry.
        s.performanceCase.DryDataInUse = runwayCondition == 1 ? 1 : 0;  // the opposite of what it ends as
        const WindDispatcher& dispatcher = *WindDispatcherFor(TakeoffQuantity::V1, Configuration::Flaps0);
        FakeBands bands{{108, 112, 114, 116, 117}, {}};
        RunWindDispatcher(s, dispatcher, bands.Runner(&TakeoffResults::V1ByWind));
        EXPECT_EQ(s.performanceCase.DryDataInUse, runwayCondition == 1 ? 0 : 1);
        // From here on every call starts from the same family, so the same boundary chart.
        RunWindDispatcher(s, dispatcher, bands.Runner(&TakeoffResults::V1ByWind));
        // The first call began in the other family and may have used another boundary chart, so
        // the second call is the first fair baseline.
        const double once = s.takeoffResults.V1;
        RunWindDispatcher(s, dispatcher, bands.Runner(&TakeoffResults::V1ByWind));
        // Adding the correction to the stored V1 instead of the fresh 110 would move the result
        // again on the third call.
        EXPECT_EQ(s.takeoffResults.V1, once);
        // Three calls with a tailwind, each of which runs both bands afresh.
        EXPECT_EQ(bands.ran, (std::vector<int>{2, 1, 2, 1, 2, 1}));
    }
}

TEST(WindDispatchers, EveryConfigurationHasOneOfEach) {
    const Configuration all[] = {Configuration::Flaps0,     Configuration::Flaps0AntiIce,
                                 Configuration::Flaps15,    Configuration::Flaps15AntiIce,
                                 Configuration::Flaps0Wet,  Configuration::Flaps0WetAntiIce,
                                 Configuration::Flaps15Wet, Configuration::Flaps15WetAntiIce};
    for (Configuration c : all) {
        for (TakeoffQuantity q : {TakeoffQuantity::FieldLength, TakeoffQuantity::V1, TakeoffQuantity::Gradient}) {
            if (q == TakeoffQuantity::Gradient && IsWetData(c)) continue;  // the gradient has no wet data
            int found = 0;
            // The comparison binds tighter than +=, so each matching entry adds 1. Expecting
            // exactly 1 catches duplicates as well as gaps.
            for (const WindDispatcher& d : AllWindDispatchers()) found += d.quantity == q && d.configuration == c;
            EXPECT_EQ(found, 1);
        }
    }
    // Eight configurations with field length and V1 make 16, and the four dry ones with a gradient
    // make 4 more. The total rules out entries the loop does not look for.
    EXPECT_EQ(AllWindDispatchers().size(), 20u);
}

// A combination the tables do not hold is found as nothing, never as the first row.
TEST(WindDispatchers, LookupsOfWhatIsNotHeldFindNothing) {
    EXPECT_EQ(WindDispatcherFor(TakeoffQuantity::Gradient, Configuration::Flaps0Wet), nullptr)
        << "the gradient has no wet-runway data";
    EXPECT_EQ(WindDispatcherFor(TakeoffQuantity::Vr, Configuration::Flaps0), nullptr) << "VR has no wind bands";
    EXPECT_EQ(AltitudeInterpolatorFor(TakeoffQuantity::V2, Configuration::Flaps0Wet, 0), nullptr)
        << "V2 has no wet-runway data";
    EXPECT_EQ(AltitudeInterpolatorFor(TakeoffQuantity::FieldLength, Configuration::Flaps0, 0), nullptr)
        << "field length has no band 0";
    EXPECT_EQ(AltitudeInterpolatorFor(TakeoffQuantity::Vr, Configuration::Flaps0, 2), nullptr) << "VR has no calm band";
}

// Asking for a dispatcher there is none of ends the case off the chart and computes nothing.
TEST(WindDispatchers, RunningOneThereIsNoneOfEndsOffTheChart) {
    ProgramState s;
    s.takeoffResults.NetGradient = 7.5;
    // Takes no band runner, so a missing dispatcher has to be noticed before any band is computed.
    // The earlier gradient then stays in place, and only OffChart tells the caller that it is not
    // a new result.
    RunWindDispatcherFor(s, TakeoffQuantity::Gradient, Configuration::Flaps15Wet);
    EXPECT_EQ(s.performanceCase.OffChart, -1);
    EXPECT_EQ(s.takeoffResults.NetGradient, 7.5);
}

}  // namespace
}  // namespace rv5
