#include "charts/corrections/ContaminatedTailwind.h"

#include "common/OneBased.h"

namespace rv5 {
namespace {

// squared × h² + linear × h + constant, h the depth in inches.
struct DepthFactor {
    double squared = 0;
    double linear = 0;
    double constant = 0;

    double At(double depthIn) const { return squared * (depthIn * depthIn) + linear * depthIn + constant; }
};

// Water and slush: below 0.2 in., from 0.2 to below 0.4 in., from 0.4 in.
using DepthPieces = OneBased<DepthFactor, 3>;

struct TailwindFactors {
    double wet = 0;
    DepthPieces water;
    DepthPieces slush;
    DepthFactor snow;
    double compactSnow = 0;
    double wetIce = 0;  // behind the landing run's refusal of wet ice with a tailwind
};

// The stored coefficients, digit for digit: 0.6666667 is not 2/3, and the squared terms are
// not exactly ±0.5 or -1.
constexpr TailwindFactors kVref{
    .wet = 1.05,
    .water = {{{{0, -0.4, 1.2}, {0.499999999999662, -0.55, 1.2}, {0, -0.1, 1.1}}}},
    .slush = {{{{0, -0.6666667, 1.7}, {-0.500000000002199, -0.45, 1.6}, {0, -1, 1.8}}}},
    .snow = {0, -0.09, 1.6},
    .compactSnow = 1.04,
    .wetIce = 9999,
};

constexpr TailwindFactors kVref10{
    .wet = 1.03,
    .water = {{{{0, -0.5333333, 1.2}, {-0.500000000000937, 0.05, 1.1}, {0, -0.1, 1.1}}}},
    .slush = {{{{0, -1.0666667, 1.7}, {-0.999999999997346, 0.2, 1.5}, {0, -0.3, 1.5}}}},
    .snow = {0, -0.13, 1.7},
    .compactSnow = 1.03,
    .wetIce = 9999,
};

double PieceAt(const DepthPieces& pieces, double depthIn) {
    if (depthIn < 0.2) {
        return pieces[1].At(depthIn);
    }
    if (depthIn < 0.4) {
        return pieces[2].At(depthIn);
    }
    return pieces[3].At(depthIn);
}

std::optional<double> FactorOf(const TailwindFactors& factors, int runwayCondition, double depthIn) {
    switch (runwayCondition) {
        case 1:
            return factors.wet;
        case 2:
            return PieceAt(factors.water, depthIn);
        case 3:
            return PieceAt(factors.slush, depthIn);
        case 4:
            return factors.snow.At(depthIn);
        case 5:
            return factors.compactSnow;
        case 6:
            return factors.wetIce;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<double> ContaminantTailwindFactorVref(int runwayCondition, double depthIn) {
    return FactorOf(kVref, runwayCondition, depthIn);
}

std::optional<double> ContaminantTailwindFactorVref10(int runwayCondition, double depthIn) {
    return FactorOf(kVref10, runwayCondition, depthIn);
}

}  // namespace rv5
