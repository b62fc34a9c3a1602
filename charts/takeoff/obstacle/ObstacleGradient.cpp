// The obstacle and SID required gradient: for each flaps setting, thirteen rows giving the
// horizontal distance (ft) needed to climb an obstacle height H (ft) at a fixed net
// gradient, evaluated at the case's height and interpolated at the case's distance.

#include "charts/takeoff/obstacle/ObstacleGradient.h"

#include <cstddef>

#include "charts/TablePieces.h"

namespace rv5 {

namespace {

constexpr int kRowCount = kObstacleRowCount;

// Below this height the rows of the steep gradients cross, so the distances stop rising
// from row to row and a segment can have no length; from here up they rise strictly.
constexpr double kLowestOrderedHeightFt = 39;

using ObstacleRow = RisingRow<15>;
using ObstacleRows = std::array<ObstacleRow, kRowCount>;

// The chart's printed distances of every row at the band edges 100, 200, 300, 500, 1000
// and 1450 ft, each the value of the piece that starts at that height.
using EdgeTable = std::array<std::array<double, 6>, kRowCount>;

constexpr EdgeTable kEdgesFlaps0{{
    {481.7, 1211.7, 1940, 3190, 6311.7, 9130},       // 16 %
    {558.3, 1410, 2200, 3630, 7200, 10420},          // 14 %
    {670, 1695, 2561.7, 4228.3, 8390, 12140},        // 12 %
    {741.7, 1870, 2790, 4601.7, 9148.3, 13240},      // 11 %
    {830, 2060, 3060, 5060, 10060, 14560},           // 10 %
    {940, 2278.3, 3388.3, 5611.7, 11168.3, 16170},   // 9 %
    {1100, 2551.7, 3801.7, 6301.7, 12551.7, 18180},  // 8 %
    {1310, 2910, 4331.7, 7191.7, 14331.7, 20760},    // 7 %
    {1620, 3380, 5041.7, 8380, 16708.3, 24210},      // 6 %
    {2040, 4040, 6040, 10040, 20040, 29040},         // 5 %
    {2530, 5030, 7530, 12530, 25030, 36280},         // 4 %
    {3340, 6678.3, 10011.7, 16678.3, 33340, 48340},  // 3 %
    {4980, 9980, 14980, 24980, 49980, 72480},        // 2 %
}};

constexpr EdgeTable kEdgesFlaps15{{
    {470, 1190, 1878.3, 3128.3, 6260, 9070},         // 16 %
    {540, 1380, 2140, 3570, 7140, 10360},            // 14 %
    {651.7, 1641.7, 2491.7, 4158.3, 8320, 12070},    // 12 %
    {723.3, 1801.7, 2711.7, 4531.7, 9078.3, 13170},  // 11 %
    {800, 1980, 2980, 4980, 9980, 14480},            // 10 %
    {910, 2191.7, 3301.7, 5528.3, 11081.7, 16080},   // 9 %
    {1050, 2458.3, 3708.3, 6208.3, 12458.3, 18080},  // 8 %
    {1250, 2801.7, 4231.7, 7088.3, 14231.7, 20660},  // 7 %
    {1550, 3258.3, 4930, 8258.3, 16591.7, 24090},    // 6 %
    {1900, 3900, 5900, 9900, 19900, 28900},          // 5 %
    {2360, 4860, 7360, 12360, 24860, 36110},         // 4 %
    {3131.7, 6460, 9798.3, 16460, 33131.7, 48130},   // 3 %
    {4670, 9670, 14670, 24670, 49670, 72170},        // 2 %
}};

// The rows the aircraft data give piece by piece.
constexpr ObstacleRow kFlaps0Grad16{15,
                                    {{{kFromBelow, {0, 7.4, -260}},
                                      {100, {0, 7.3, -248.3}},
                                      {300, {0, 6.2, 80}},
                                      {400, {0, 6.3, 41.7}},
                                      // From here to 1400 ft the slope alternates between 6.2 and 6.3 from band to
                                      // band, each 6.2 piece starting on a round ten and each 6.3 piece 1.7 ft above
                                      // the end of the piece before it; so the row meets every printed edge value.
                                      {500, {0, 6.2, 90}},
                                      {600, {0, 6.30000000000019, 31.7}},
                                      {700, {0, 6.2, 100}},
                                      {800, {0, 6.3, 21.7}},
                                      {900, {0, 6.2, 110}},
                                      {1000, {0, 6.3, 11.7}},
                                      {1100, {0, 6.2, 120}},
                                      {1200, {0, 6.3, 1.7}},
                                      {1300, {0, 6.2, 130}},
                                      {1400, {0, 6.4, -150}},
                                      {1450, {0, 6.2, 140}}}}};
constexpr ObstacleRow kFlaps0Grad10{
    3, {{{kFromBelow, {0, 12.8, -450}}, {100, {-0.00999999999999886, 15.2999999999997, -600}}, {200, {0, 10, 60}}}}};
constexpr ObstacleRow kFlaps0Grad5{2, {{{kFromBelow, {0, 31, -1060}}, {100, {0, 20, 40}}}}};
constexpr ObstacleRow kFlaps0Grad4{2, {{{kFromBelow, {0, 36.2, -1090}}, {100, {0, 25, 30}}}}};
constexpr ObstacleRow kFlaps0Grad2{1, {{{kFromBelow, {0, 50, -20}}}}};

constexpr ObstacleRow kFlaps15Grad10{
    3, {{{kFromBelow, {0, 12.2, -420}}, {100, {-0.0120000000000015, 15.4000000000005, -620}}, {200, {0, 10, -20}}}}};
constexpr ObstacleRow kFlaps15Grad5{2, {{{kFromBelow, {0, 28.8, -980}}, {100, {0, 20, -100}}}}};
constexpr ObstacleRow kFlaps15Grad4{2, {{{kFromBelow, {0, 34.2, -1060}}, {100, {0, 25, -140}}}}};
constexpr ObstacleRow kFlaps15Grad2{1, {{{kFromBelow, {0, 50, -330}}}}};

// The other rows are rebuilt from their printed edge values, because the aircraft data
// give only those and the shape of the rows:
// - below 100 ft a straight line through the edge value at 100 ft and through zero
//   distance at the height where the given rows of the same flaps, interpolated in
//   gradient, reach zero (close to the 35-ft screen height for the steep gradients);
// - 100 to 200 and 200 to 300 ft the chord between the edge values, bent into the
//   quadratic the chart has there by the given 10 % row's curvature of the same flaps,
//   scaled by the ratio of the chords;
// - from 300 ft straight lines through the edge values at 300, 500, 1000 and 1450 ft,
//   the last one continued above 1450 ft.
// A holder of the chart's own coefficients can replace these rows one by one.
struct Rebuild {
    const EdgeTable& edges;
    std::array<const ObstacleRow*, kRowCount> given;
    std::array<bool, kRowCount> bent100;  // quadratic from 100 to 200 ft
    std::array<bool, kRowCount> bent200;  // quadratic from 200 to 300 ft
    Quadratic reference;                  // the given 10 % row from 100 to 200 ft
};

constexpr int kRow10 = 4;  // index of the 10 % row

constexpr Quadratic Chord(double loFt, double hiFt, double loValue, double hiValue, double bend) {
    const double slope = (hiValue - loValue) / (hiFt - loFt);
    return {bend, slope - bend * (loFt + hiFt), loValue - slope * loFt + bend * loFt * hiFt};
}

// Height at which a given row's first piece reaches zero distance.
constexpr double ZeroHeight(const ObstacleRow& row) { return -row.pieces[0].poly.c0 / row.pieces[0].poly.c1; }

constexpr double InterpolatedZeroHeight(const Rebuild& r, int index) {
    int above = -1;  // nearest given row of a steeper gradient
    int below = -1;  // nearest given row of a shallower gradient
    for (int k = index; k >= 0; --k) {
        if (r.given[static_cast<std::size_t>(k)] != nullptr) {
            above = k;
            break;
        }
    }
    for (int k = index; k < kRowCount; ++k) {
        if (r.given[static_cast<std::size_t>(k)] != nullptr) {
            below = k;
            break;
        }
    }
    if (above < 0) return ZeroHeight(*r.given[static_cast<std::size_t>(below)]);
    const double hAbove = ZeroHeight(*r.given[static_cast<std::size_t>(above)]);
    const double hBelow = ZeroHeight(*r.given[static_cast<std::size_t>(below)]);
    const double gAbove = kObstacleRowGradients[static_cast<std::size_t>(above)];
    const double gBelow = kObstacleRowGradients[static_cast<std::size_t>(below)];
    const double g = kObstacleRowGradients[static_cast<std::size_t>(index)];
    return hBelow + (hAbove - hBelow) * (g - gBelow) / (gAbove - gBelow);
}

constexpr ObstacleRow RebuiltRow(const Rebuild& r, int index) {
    const auto& e = r.edges[static_cast<std::size_t>(index)];
    const auto& ref = r.edges[kRow10];
    const double referenceChord = (ref[1] - ref[0]) / 100;
    const auto bend = [&](bool bent, double loValue, double hiValue) {
        return bent ? r.reference.c2 * ((hiValue - loValue) / 100) / referenceChord : 0.0;
    };
    const double zeroFt = InterpolatedZeroHeight(r, index);
    const double firstSlope = e[0] / (100 - zeroFt);
    ObstacleRow row{};
    row.count = 6;
    row.pieces[0] = {kFromBelow, {0, firstSlope, -firstSlope * zeroFt}};
    row.pieces[1] = {100, Chord(100, 200, e[0], e[1], bend(r.bent100[static_cast<std::size_t>(index)], e[0], e[1]))};
    row.pieces[2] = {200, Chord(200, 300, e[1], e[2], bend(r.bent200[static_cast<std::size_t>(index)], e[1], e[2]))};
    row.pieces[3] = {300, Chord(300, 500, e[2], e[3], 0)};
    row.pieces[4] = {500, Chord(500, 1000, e[3], e[4], 0)};
    row.pieces[5] = {1000, Chord(1000, 1450, e[4], e[5], 0)};
    return row;
}

constexpr ObstacleRows BuildRows(const Rebuild& r) {
    ObstacleRows rows{};
    for (int k = 0; k < kRowCount; ++k) {
        const ObstacleRow* given = r.given[static_cast<std::size_t>(k)];
        rows[static_cast<std::size_t>(k)] = given != nullptr ? *given : RebuiltRow(r, k);
    }
    return rows;
}

// Rows in slot order: 16, 14, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3 and 2 %.
constexpr ObstacleRows kRowsFlaps0 = BuildRows({
    kEdgesFlaps0,
    {&kFlaps0Grad16, nullptr, nullptr, nullptr, &kFlaps0Grad10, nullptr, nullptr, nullptr, nullptr, &kFlaps0Grad5,
     &kFlaps0Grad4, nullptr, &kFlaps0Grad2},
    {false, false, false, false, true, true, true, true, true, false, false, false, false},
    {false, true, false, false, false, false, false, false, false, false, false, false, false},
    kFlaps0Grad10.pieces[1].poly,
});

constexpr ObstacleRows kRowsFlaps15 = BuildRows({
    kEdgesFlaps15,
    {nullptr, nullptr, nullptr, nullptr, &kFlaps15Grad10, nullptr, nullptr, nullptr, nullptr, &kFlaps15Grad5,
     &kFlaps15Grad4, nullptr, &kFlaps15Grad2},
    {false, false, false, false, true, true, true, true, false, false, false, false, false},
    {true, true, false, false, false, false, false, false, false, false, false, false, false},
    kFlaps15Grad10.pieces[1].poly,
});

}  // namespace

ObstacleRowDistances ObstacleRowDistancesAt(bool flaps15, double obstacleHeightFt) {
    const ObstacleRows& rows = flaps15 ? kRowsFlaps15 : kRowsFlaps0;
    double heightFt = obstacleHeightFt;
    // A lower obstacle is taken as this high: the rows say nothing consistent below it, and
    // a taller obstacle at the same distance never needs less gradient.
    if (!(heightFt >= kLowestOrderedHeightFt)) heightFt = kLowestOrderedHeightFt;
    ObstacleRowDistances distances{};
    for (std::size_t k = 0; k < distances.size(); ++k) distances[k] = rows[k](heightFt);
    return distances;
}

}  // namespace rv5
