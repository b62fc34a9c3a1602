#pragma once

// Building blocks of the tables of their own shape (climb limit, en-route climb speed,
// thrust setting, obstacle gradient, approach speeds): polynomials of degree 0 to 2 with
// their coefficients exactly as the aircraft data write them, chosen piece by piece along
// a rising argument (temperature, obstacle height) or along weight bands.

#include <array>
#include <cstddef>
#include <limits>

namespace rv5 {

// c2*x^2 + c1*x + c0. A straight line (c2 = 0) is evaluated without the square, so that a
// huge argument cannot turn 0 x infinity into NaN; for every finite argument whose square
// stays finite both forms give the same double.
struct Quadratic {
    double c2 = 0;
    double c1 = 0;
    double c0 = 0;

    constexpr double operator()(double x) const {
        if (c2 == 0) return c1 * x + c0;
        return c2 * (x * x) + c1 * x + c0;
    }
};

// The start of a row's first piece: it also serves every argument below the second start.
inline constexpr double kFromBelow = -std::numeric_limits<double>::infinity();

// One piece of a row: applies from `from` (inclusive) up to the start of the next piece.
struct RisingPiece {
    double from = kFromBelow;
    Quadratic poly;
};

// A row of up to N pieces with ascending starts. The starts are tested in ascending order
// and the first start that x is below ends the search, so an argument on a breakpoint
// takes the piece that begins there and the last piece continues without limit.
template <std::size_t N>
struct RisingRow {
    std::size_t count = 0;
    std::array<RisingPiece, N> pieces{};

    constexpr const RisingPiece& PieceAt(double x) const {
        std::size_t k = 0;
        while (k + 1 < count && !(x < pieces[k + 1].from)) ++k;
        return pieces[k];
    }
    constexpr double operator()(double x) const { return PieceAt(x).poly(x); }
};

// Pieces along the weight, heaviest band first. Band k (k < N - 1) applies when W is above
// edgesLb[k], the edges being tested from the heaviest down; a weight on an edge therefore
// belongs to the band below it, and the lightest band takes every weight that passes none.
template <std::size_t N>
struct WeightBands {
    std::array<double, N - 1> edgesLb{};

    constexpr std::size_t BandAt(double weightLb) const {
        for (std::size_t k = 0; k + 1 < N; ++k) {
            if (weightLb > edgesLb[k]) return k;
        }
        return N - 1;
    }
};

}  // namespace rv5
