// The V1 slope correction shared by every takeoff configuration: a speed increment (kt),
// linear in the runway slope within each slope band, with one value below the boundary
// temperature and one at or above it.

#include <array>

#include "charts/corrections/slope/SlopeData.h"

namespace rv5 {

namespace {

// a * s + b in one slope band.
struct Increment {
    double a;
    double b;
    double operator()(double s) const { return a * s + b; }
};

// Bands from the steepest uphill down: s > 1.5, s > 1, s > 0.5, s > 0, s > -1, otherwise.
// A slope on a band limit belongs to the band below it; the outer bands extend.
using BandIncrements = std::array<Increment, 6>;

int SlopeBand(double s) {
    if (s > 1.5) return 0;
    if (s > 1) return 1;
    if (s > 0.5) return 2;
    if (s > 0) return 3;
    if (s > -1) return 4;
    return 5;
}

// Uphill bands (s > 1.5, > 1, > 0.5, > 0), the same on both sides of the boundary.
struct Uphill {
    Increment above15, above1, above05, above0;
};

constexpr Uphill kUphillFlaps0NotWet{{2, 0}, {0, 3}, {-2, 5}, {8, 0}};
constexpr Uphill kUphillFlaps0AntiIceNotWet{{2, 0}, {2, 0}, {0, 2}, {4, 0}};
constexpr Uphill kUphillFlaps0Wet{{4, -1}, {4, -1}, {2, 1}, {4, 0}};  // anti-ice off and on
constexpr Uphill kUphillFlaps15NotWet{{0, 1}, {2, -2}, {0, 0}, {0, 0}};
constexpr Uphill kUphillFlaps15AntiIceNotWet{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
constexpr Uphill kUphillFlaps15Wet{{4, 0}, {4, 0}, {4, 0}, {4, 0}};
constexpr Uphill kUphillFlaps15AntiIceWet{{4, -1}, {4, -1}, {2, 1}, {4, 0}};

// Level and downhill bands (s > -1, s <= -1); anti-ice plays no part here.
struct Downhill {
    Increment aboveMinus1, atOrBelowMinus1;
};

constexpr Downhill kDownhillBelowBoundary{{-1, 0}, {0, 1}};  // every configuration
constexpr Downhill kDownhillAtOrAboveNotWet{{3, 0}, {2, -1}};
constexpr Downhill kDownhillAtOrAboveFlaps0Wet{{4, 0}, {4, 0}};
constexpr Downhill kDownhillAtOrAboveFlaps15Wet{{4, 0}, {3, -1}};

BandIncrements Bands(const Uphill& up, const Downhill& down) {
    return {up.above15, up.above1, up.above05, up.above0, down.aboveMinus1, down.atOrBelowMinus1};
}

const Uphill& UphillFor(bool flaps15, bool antiIce, bool wet) {
    if (!flaps15) {
        if (wet) return kUphillFlaps0Wet;
        return antiIce ? kUphillFlaps0AntiIceNotWet : kUphillFlaps0NotWet;
    }
    if (wet) return antiIce ? kUphillFlaps15AntiIceWet : kUphillFlaps15Wet;
    return antiIce ? kUphillFlaps15AntiIceNotWet : kUphillFlaps15NotWet;
}

const Downhill& DownhillAtOrAboveFor(bool flaps15, bool wet) {
    if (!wet) return kDownhillAtOrAboveNotWet;
    return flaps15 ? kDownhillAtOrAboveFlaps15Wet : kDownhillAtOrAboveFlaps0Wet;
}

}  // namespace

V1SlopeIncrements V1SlopeIncrementsAt(bool flaps15, bool antiIce, bool wetRunway, double slopePercent) {
    const Uphill& up = UphillFor(flaps15, antiIce, wetRunway);
    const double s = slopePercent;
    const auto band = static_cast<std::size_t>(SlopeBand(s));
    return {Bands(up, kDownhillBelowBoundary)[band](s), Bands(up, DownhillAtOrAboveFor(flaps15, wetRunway))[band](s)};
}

}  // namespace rv5
