// The decision speed never above the rotation speed: for flaps 0, anti-ice off, a runway that is
// not wet, every wind band's V1 chart against the VR chart at the same row and weight slot, on a
// 0.5 C grid over every temperature a row is read at (-35 C up to the hot limit of the altitude
// 1000 ft below the row, at most 55 C). The takeoff run limits V1 to VR after the charts, but a
// chart whose V1 climbs over VR is still a wrong chart: the limit hides it only at the weight
// and temperature the case is worked at, and nowhere in a table printed from the charts.
//
// Allowed above VR: what the reference file states with `gap-unordered` (the places where the
// data force it, with their numbers), and, listed below with the most each may still stand
// over, the curves not yet mended. A listed curve may not get worse; once mended it must be
// taken off the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "charts/ChartRegistry.h"
#include "charts/ChartTable.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = RV5_SOURCE_DIR;

// The precision the speeds are read to: a knot's twentieth over VR is a tie.
constexpr double kTieKt = 0.05;
constexpr double kStepC = 0.5;

struct Band {
    const char* reference;  // below charts/reference/takeoff/v1/flaps0
    std::array<const char*, 2> tables;
};
constexpr Band kBands[] = {
    {"V1Flaps0Tail10.ref", {"ChartV1Flaps0Tail10Low", "ChartV1Flaps0Tail10High"}},
    {"V1Flaps0Calm.ref", {"ChartV1Flaps0CalmLow", "ChartV1Flaps0CalmHigh"}},
    {"V1Flaps0Head10.ref", {"ChartV1Flaps0Head10Low", "ChartV1Flaps0Head10High"}},
    {"V1Flaps0Head20.ref", {"ChartV1Flaps0Head20Low", "ChartV1Flaps0Head20High"}},
    {"V1Flaps0Head30.ref", {"ChartV1Flaps0Head30Low", "ChartV1Flaps0Head30High"}},
};
const std::vector<std::string> kVrTables = {"ChartVrFlaps0Low", "ChartVrFlaps0High"};

struct StillOpen {
    std::string_view table;
    double rowFt;
    int slot;
    double overKt;  // the most it may still stand over VR
};
// Not forced by the data; each is a reconstruction to mend (row, slot, where it stands over).
// None at present.
constexpr std::array<StillOpen, 0> kStillOpen{};

struct Over {
    double kt = 0;
    double atC = 0;
};

TEST(V1AtMostVr, Flaps0DryEveryBandAtOrBelowTheRotationSpeed) {
    std::vector<const charts::ChartTable*> vr;
    for (const std::string& name : kVrTables) {
        const charts::ChartTable* table = FindChartTable(name);
        ASSERT_NE(table, nullptr) << name;
        vr.push_back(table);
    }
    std::map<std::tuple<std::string, double, int>, Over> found;
    for (const Band& band : kBands) {
        const fs::path path = kSourceDir / "charts/reference/takeoff/v1/flaps0" / band.reference;
        const auto parsed = ReadReferenceFile(path.string(), band.reference);
        ASSERT_TRUE(parsed.reference.has_value()) << parsed.error;
        const Reference& ref = *parsed.reference;
        for (const char* name : band.tables) {
            const charts::ChartTable* v1 = FindChartTable(name);
            ASSERT_NE(v1, nullptr) << name;
            for (const charts::ChartRow& row : v1->rows) {
                const charts::ChartTable* rotation = row.altitudeFt < 7000 ? vr[0] : vr[1];
                for (double t = -35; t <= HotLimitOfRowBelow(row.altitudeFt) + 1e-9; t += kStepC) {
                    std::array<double, 15> decision{}, rotate{};
                    ASSERT_TRUE(charts::FillChartSlots(*v1, row.altitudeFt, t, decision));
                    ASSERT_TRUE(charts::FillChartSlots(*rotation, row.altitudeFt, t, rotate));
                    for (int slot = 1; slot <= 12; ++slot) {
                        const double over = decision[slot - 1] - rotate[slot - 1];
                        if (over <= kTieKt || ref.GapExempt(row.altitudeFt, slot, t, kVrTables)) continue;
                        Over& most = found[{std::string(name), row.altitudeFt, slot}];
                        if (over > most.kt) most = {over, t};
                    }
                }
            }
        }
    }
    for (const auto& [key, over] : found) {
        const auto& [table, rowFt, slot] = key;
        const auto open = std::find_if(std::begin(kStillOpen), std::end(kStillOpen), [&](const StillOpen& o) {
            return o.table == table && o.rowFt == rowFt && o.slot == slot;
        });
        const std::string where = table + " row " + std::to_string(static_cast<int>(rowFt)) + " slot " +
                                  std::to_string(slot) + ": " + std::to_string(over.kt) + " kt over VR at " +
                                  std::to_string(over.atC) + " C";
        if (open == std::end(kStillOpen)) {
            ADD_FAILURE() << where << " (not stated in the reference file)";
        } else {
            EXPECT_LE(over.kt, open->overKt + 0.005) << where << " (listed at " << open->overKt << ")";
        }
    }
    for (const StillOpen& o : kStillOpen) {
        EXPECT_TRUE(found.count({std::string(o.table), o.rowFt, o.slot}))
            << o.table << " row " << o.rowFt << " slot " << o.slot << " no longer stands over VR: take it off the list";
    }
}

}  // namespace
}  // namespace rv5::chartgen
