// The reconstructed V-speed curves (flaps 0 and 15, anti-ice off and on, dry and wet: V1 in
// its five wind bands, VR, V2) against the shape a pilot expects of a speed read off a chart:
// between two neighbouring known values of a curve (or a known value and the end of the
// temperatures its row is read at: with anti-ice on +10 C, above which the takeoff is refused)
// a curve the generator built turns at most once, counting every reversal of 0.13 kt or more:
// a little over the eighth of a knot by which the chart's own 0.02-kt quadratics between whole
// knots (a knot down over five degrees, then level) come under the lower knot, the largest
// turn the chart's own piece forms make. A curve that swings up and down between its known
// values is a fit artefact, not data. Known are only what the data give: their values, the ends of the pieces they write out (a written-out piece
// itself is data and may turn as it likes) and the stated stretches out of weight order; the
// whole knots a reference file makes a reconstruction pass (`node`) are not, so a swing built
// through them is still a swing.
//
// kStillSwinging lists the curves the shape-preserving rebuild (fit monotone) cannot yet take
// over: rebuilt on whole knots they leave the weight order against a neighbouring slot, or
// re-knotted they move the slots shaped from them off the pieces (or the mix of piece forms)
// their table states, so the generator keeps the least-squares fit. They are open faults,
// listed so that every other curve is held to the rule now; a listed curve that no longer
// swings fails the test until it is taken off the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "charts/ChartRegistry.h"
#include "tools/chartgen/Checks.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = RV5_SOURCE_DIR;

// The configurations whose V-speed charts are checked, and the warmest temperature each is
// read at (anti-ice on: +10 C; otherwise the row's own hot end).
struct Configuration {
    const char* folder;
    bool antiIce;
};
constexpr Configuration kConfigurations[] = {
    {"flaps0", false},     {"flaps0antiice", true},     {"flaps0wet", false},     {"flaps0wetantiice", true},
    {"flaps15", false},    {"flaps15antiice", true},    {"flaps15wet", false},    {"flaps15wetantiice", true},
};
constexpr double kTurnKt = 0.13;
constexpr double kStepC = 0.05;

struct Listed {
    std::string_view table;
    double rowFt;
    int slot;
};

// Each swings by the size given (the reversal it would need to pass), between the known values
// named.
constexpr std::array<Listed, 7> kStillSwinging{{
    {"ChartV1Flaps0Head10High", 7000, 4},   // 0.22 kt, 31 to 37 C, after passing the 12000-lb slot at 30 C
    {"ChartV1Flaps0Head10High", 11000, 3},  // 0.21 kt, 21 to 30 C
    {"ChartV1Flaps0Head10High", 12000, 3},  // 0.20 kt, 10 to 31.7 C
    {"ChartV1Flaps0Head10High", 11000, 4},  // 0.16 kt, -24 to -9 C
    {"ChartV1Flaps0Head10High", 8000, 2},   // 0.15 kt, -35 to 12 C
    {"ChartV1Flaps0Head10High", 8000, 1},   // 0.15 kt, 22 to 30 C
    {"ChartV1Flaps0CalmHigh", 14000, 4},    // 0.21 kt, 7 to 25 C, and 0.15 kt, -5 to 0 C
}};

bool IsListed(std::string_view table, double rowFt, int slot) {
    for (const Listed& l : kStillSwinging) {
        if (l.table == table && l.rowFt == rowFt && l.slot == slot) return true;
    }
    return false;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

double CurveValue(const charts::ChartTable& table, const charts::ChartRow& row, int slot, double t) {
    const charts::SlotCurve& curve = table.curves[row.firstCurve + static_cast<std::size_t>(slot) - 1];
    const charts::CurvePiece* piece = &table.pieces[curve.firstPiece];
    for (std::uint32_t k = 1; k < curve.pieceCount; ++k) {
        if (t < table.pieces[curve.firstPiece + k].startC) break;
        piece = &table.pieces[curve.firstPiece + k];
    }
    double value = 0, power = 1;
    for (double c : piece->c) {
        value += c * power;
        power *= t;
    }
    return value;
}

std::vector<std::string> SwingsOf(const Reference& ref, const charts::ChartTable& table, bool antiIce) {
    std::vector<std::string> problems;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const charts::ChartRow& row = table.rows[r];
        const double rowFt = row.altitudeFt;
        const double hotC = antiIce ? 10.0 : std::min(55.0, std::max(HotLimit(rowFt), HotLimitOfRowBelow(rowFt)));
        for (int slot = 1; slot <= ref.slotCount; ++slot) {
            const bool listed = IsListed(table.name, rowFt, slot);
            bool swings = false;
            for (const auto& [from, to] : StretchesToCheck(ref, rowFt, slot, hotC)) {
                std::vector<double> run;
                for (double t = from; t <= to + 1e-9; t += kStepC) run.push_back(CurveValue(table, row, slot, t));
                const int turns = Turns(run, kTurnKt);
                swings = swings || turns > 1;
                if (turns > 1 && !listed) {
                    std::ostringstream text;
                    text << table.name << " row " << rowFt << " slot " << slot << ": turns " << turns
                         << " times between " << from << " and " << to << " C";
                    problems.push_back(text.str());
                }
            }
            if (listed && !swings) {
                std::ostringstream text;
                text << table.name << " row " << rowFt << " slot " << slot
                     << ": no longer swings; take it off kStillSwinging";
                problems.push_back(text.str());
            }
        }
    }
    return problems;
}

// A V-speed reference file of the program, parsed, with the configuration it belongs to.
struct VSpeedReference {
    Configuration config;
    Reference reference;
};

std::vector<VSpeedReference> VSpeedReferences() {
    std::vector<VSpeedReference> found;
    for (const Configuration& config : kConfigurations) {
        for (const char* dir : {"v1", "vr", "v2"}) {
            const fs::path folder = kSourceDir / "charts" / "reference" / "takeoff" / dir / config.folder;
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.path().extension() != ".ref") continue;
                auto parsed = ParseReference(ReadFile(entry.path()), entry.path().filename().string());
                EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
                if (parsed.reference) found.push_back({config, std::move(*parsed.reference)});
            }
        }
    }
    return found;
}

TEST(VSpeedShape, ReconstructedCurvesTurnAtMostOnceBetweenKnownValues) {
    int tables = 0;
    for (const VSpeedReference& v : VSpeedReferences()) {
        for (const OutputTable& out : v.reference.tables) {
            const charts::ChartTable* table = rv5::FindChartTable(out.name);
            ASSERT_NE(table, nullptr) << out.name;
            ++tables;
            std::string lines;
            for (const std::string& p : SwingsOf(v.reference, *table, v.config.antiIce)) lines += "\n  " + p;
            EXPECT_TRUE(lines.empty()) << lines;
        }
    }
    EXPECT_GT(tables, 0) << "no V-speed reference files found";
}

// A stated dip (`lowest`): the curve comes down to the value and no lower, over -35 to 55 C
// (with anti-ice on to +10 C).
TEST(VSpeedShape, StatedLowestValuesAreReachedAndNotPassed) {
    int statements = 0;
    for (const VSpeedReference& v : VSpeedReferences()) {
        const double hotC = v.config.antiIce ? 10.0 : 55.0;
        for (const Reference::StatedLowest& low : v.reference.lowests) {
            ++statements;
            for (const OutputTable& out : v.reference.tables) {
                const charts::ChartTable* table = rv5::FindChartTable(out.name);
                ASSERT_NE(table, nullptr) << out.name;
                for (const charts::ChartRow& row : table->rows) {
                    if (std::find(low.rows.begin(), low.rows.end(), row.altitudeFt) == low.rows.end()) continue;
                    double lowest = CurveValue(*table, row, low.slot, -35);
                    for (double t = -35; t <= hotC + 1e-9; t += kStepC) {
                        lowest = std::min(lowest, CurveValue(*table, row, low.slot, t));
                    }
                    EXPECT_NEAR(lowest, low.value, low.tolerance)
                        << out.name << " row " << row.altitudeFt << " slot " << low.slot << " (reference line "
                        << low.line << ")";
                }
            }
        }
    }
    EXPECT_GT(statements, 0) << "no stated lowest value found";
}

}  // namespace
}  // namespace rv5::chartgen
