#include "charts/landing/LandingWatAntiIce.h"

#include <cstddef>
#include <initializer_list>
#include <limits>

namespace rv5 {
namespace {

// One piece of a row: c2*T^2 + c1*T + c0 from its start temperature (inclusive) up to the
// next piece's start. The first piece of a row also serves every colder temperature.
struct WatPiece {
    double startC;
    double c2, c1, c0;
};

constexpr double kColdest = -std::numeric_limits<double>::infinity();

// A row is a short list of pieces, coldest first.
struct WatRow {
    std::array<WatPiece, 6> pieces{};
    std::size_t count = 0;
};

constexpr WatRow Row(std::initializer_list<WatPiece> pieces) {
    WatRow row;
    for (const WatPiece& piece : pieces) row.pieces[row.count++] = piece;
    return row;
}

// 11500 lb is the chart's own value for a limit that does not bite.
constexpr WatRow kFlat = Row({{kColdest, 0, 0, 11500}});

// Rows 0, 1000, ... 14000 ft; each piece {from deg C, c2, c1, c0}. The coefficients are the
// chart's decimal constants as printed (2.135417, 136.66667, 12456.7 ...), so neighbouring
// pieces meet only to within 0.04 lb.
// clang-format off
constexpr std::array<WatRow, 15> kRowsAL{{
    kFlat, kFlat, kFlat, kFlat, kFlat, kFlat,  // 0 to 5000 ft
    /*  6000 */ Row({{kColdest, -2.135417, -100.36458, 12307.2}}),
    /*  7000 */ Row({{kColdest, 0, 0, 11500}, {4, 0, -70, 11780}, {5, 0, -148, 12170}}),
    /*  8000 */ Row({{kColdest, 0, 0, 11500}, {1, 0, -125, 11625}, {5, 0, -140, 11700}}),
    /*  9000 */ Row({{kColdest, 0, 0, 11160}, {-15, 0, 68, 12180}, {-10, -13.2, -198, 10840}, {0, 0, -142, 10840},
                    {5, 0, -128, 10770}}),
    /* 10000 */ Row({{kColdest, 0, 0, 10450}, {-15, 0, 210, 13600}, {-10, 3.4, -121, 9950}, {0, 0, -130, 9950},
                    {5, 0, -114, 9870}}),
    /* 11000 */ Row({{kColdest, 0, 0, 10060}, {-15, 0, 720, 20860}, {-13, -2.75, -203.25, 9322.5},
                    {-5, 1.4, -131, 9580}, {5, 0, -114, 9530}}),
    /* 12000 */ Row({{kColdest, 0, 0, 9660}, {-15, 0, 200, 12660}, {-10, 2.4, -120, 9220}, {0, 0, -118, 9220},
                    {5, 0, -114, 9200}}),
    /* 13000 */ Row({{kColdest, 0, 0, 9290}, {-15, 0, 190, 12140}, {-10, 2.6, -113, 8850}, {0, 0, -112, 8850}}),
    /* 14000 */ Row({{kColdest, 0, 0, 9830}, {-15, 0, 2, 9860}, {-10, 2.2, -111, 8510}, {0, 0, -112, 8510},
                    {5, 0, -102, 8460}}),
}};

constexpr std::array<WatRow, 15> kRowsAM{{
    kFlat, kFlat, kFlat, kFlat, kFlat, kFlat,  // 0 to 5000 ft
    /*  6000 */ Row({{kColdest, 0, 0, 11500}, {7, 0, -136.66667, 12456.7}}),
    /*  7000 */ Row({{kColdest, 0, 0, 11500}, {4, 0, -70, 11780}, {5, 0, -148, 12170}}),
    /*  8000 */ Row({{kColdest, 0, 0, 11500}, {1, 0, -125, 11625}, {5, 0, -140, 11700}}),
    /*  9000 */ Row({{kColdest, 0, 0, 11500}, {-5, -1, -137, 10840}, {5, 0, -128, 10770}}),
    /* 10000 */ Row({{kColdest, 0, 0, 11500}, {-10, 0, -172, 9780}, {-5, 0.8, -134, 9950}, {5, 0, -114, 9870}}),
    /* 11000 */ Row({{kColdest, 0, 0, 11500}, {-13, -2.75, -203.25, 9322.5}, {-5, 1.4, -131, 9580},
                    {5, 0, -114, 9530}}),
    /* 12000 */ Row({{kColdest, 0, 0, 11500}, {-15, 1.2, -138, 9160}, {-5, 1.4, -125, 9220}, {5, 0, -114, 9200}}),
    /* 13000 */ Row({{kColdest, 0, 0, 11500}, {-18, 0, -136.66667, 9040}, {-15, 1.8, -125, 8810},
                    {-5, 1.4, -119, 8850}, {5, 0, -112, 8850}}),
    /* 14000 */ Row({{kColdest, 0, 0, 11500}, {-21, 0, -100, 9400}, {-20, 0, -150, 8400}, {-15, 1.8, -117, 8490},
                    {-5, 1, -117, 8510}, {5, 0, -102, 8460}}),
}};
// clang-format on

double EvaluateRow(const WatRow& row, double t) {
    std::size_t k = 0;
    while (k + 1 < row.count && t >= row.pieces[k + 1].startC) ++k;
    const WatPiece& p = row.pieces[k];
    return p.c2 * (t * t) + p.c1 * t + p.c0;
}

LandingWatAntiIceRows EvaluateRows(const std::array<WatRow, 15>& rows, double temperatureC) {
    LandingWatAntiIceRows values{};
    for (std::size_t k = 0; k < rows.size(); ++k) values[k] = EvaluateRow(rows[k], temperatureC);
    return values;
}

}  // namespace

LandingWatAntiIceRows LandingWatAntiIceRowsAL(double temperatureC) { return EvaluateRows(kRowsAL, temperatureC); }
LandingWatAntiIceRows LandingWatAntiIceRowsAM(double temperatureC) { return EvaluateRows(kRowsAM, temperatureC); }

}  // namespace rv5
