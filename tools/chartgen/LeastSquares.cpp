#include "tools/chartgen/LeastSquares.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace rv5::chartgen {
namespace {

// How much an exact condition that contradicts the others weighs as an observation.
constexpr double kConflictWeight = 1000;

}  // namespace

void LeastSquaresProblem::AddObservation(const std::vector<double>& row, double target, double weight) {
    assert(row.size() == n_);
    if (normal_.empty()) {
        normal_.assign(n_, std::vector<double>(n_, 0.0));
        rhs_.assign(n_, 0.0);
    }
    const double w2 = weight * weight;
    for (std::size_t i = 0; i < n_; ++i) {
        if (row[i] == 0) continue;
        for (std::size_t j = 0; j < n_; ++j) normal_[i][j] += w2 * row[i] * row[j];
        rhs_[i] += w2 * row[i] * target;
    }
}

void LeastSquaresProblem::AddConstraint(const std::vector<double>& row, double value) {
    assert(row.size() == n_);
    constraints_.emplace_back(row, value);
}

LeastSquaresProblem::Solution LeastSquaresProblem::Solve() const {
    // The exact conditions are made orthonormal first (Gram-Schmidt, twice for accuracy). A
    // condition that depends on earlier ones is dropped when it agrees with them; when it
    // disagrees (values printed to a few decimals rarely lie exactly on one polynomial) it
    // becomes a heavily weighted observation, and the caller's checks judge the result.
    std::vector<double> rhs = rhs_;
    std::vector<std::vector<double>> normal = normal_;
    if (normal.empty()) {
        normal.assign(n_, std::vector<double>(n_, 0.0));
        rhs.assign(n_, 0.0);
    }
    std::vector<std::vector<double>> basis;
    std::vector<double> basisRhs;
    for (const auto& [row, value] : constraints_) {
        std::vector<double> r = row;
        double d = value;
        double rowNorm = 0;
        for (double v : r) rowNorm += v * v;
        rowNorm = std::sqrt(rowNorm);
        if (rowNorm == 0) continue;
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t b = 0; b < basis.size(); ++b) {
                double dot = 0;
                for (std::size_t j = 0; j < n_; ++j) dot += r[j] * basis[b][j];
                for (std::size_t j = 0; j < n_; ++j) r[j] -= dot * basis[b][j];
                d -= dot * basisRhs[b];
            }
        }
        double norm = 0;
        for (double v : r) norm += v * v;
        norm = std::sqrt(norm);
        if (norm <= 1e-9 * rowNorm) {
            if (std::abs(d) > 1e-9 * std::max(1.0, std::abs(value))) {
                const double w2 = kConflictWeight * kConflictWeight;
                for (std::size_t i = 0; i < n_; ++i) {
                    for (std::size_t j = 0; j < n_; ++j) normal[i][j] += w2 * row[i] * row[j];
                    rhs[i] += w2 * row[i] * value;
                }
            }
            continue;
        }
        for (double& v : r) v /= norm;
        basis.push_back(std::move(r));
        basisRhs.push_back(d / norm);
    }
    const std::size_t m = basis.size();
    const std::size_t size = n_ + m;
    std::vector<std::vector<double>> k(size, std::vector<double>(size, 0.0));
    std::vector<double> r(size, 0.0);
    for (std::size_t i = 0; i < n_; ++i) {
        for (std::size_t j = 0; j < n_; ++j) k[i][j] = 2 * normal[i][j];
        r[i] = 2 * rhs[i];
    }
    for (std::size_t c = 0; c < m; ++c) {
        for (std::size_t j = 0; j < n_; ++j) {
            k[n_ + c][j] = basis[c][j];
            k[j][n_ + c] = basis[c][j];
        }
        r[n_ + c] = basisRhs[c];
    }
    if (!SolveLinearSystem(k, r)) {
        return {std::nullopt, "an unknown is left undetermined (a piece with nothing to fit it to)"};
    }
    r.resize(n_);
    return {std::move(r), {}};
}

bool SolveLinearSystem(std::vector<std::vector<double>>& m, std::vector<double>& r) {
    const std::size_t n = r.size();
    // Symmetric equilibration: row and column i are divided by the square root of the row's
    // largest entry, so every row's largest entry is near 1. In a fit, heavily weighted guide
    // observations make the normal rows a million times larger than the exact-condition
    // rows; judged against the largest entry of the whole matrix, the pivots of those
    // conditions would look like zero and a solvable fit be refused.
    std::vector<double> scaleOf(n, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        double largest = 0;
        for (double v : m[i]) largest = std::max(largest, std::abs(v));
        if (largest > 0) scaleOf[i] = 1 / std::sqrt(largest);
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) m[i][j] *= scaleOf[i] * scaleOf[j];
        r[i] *= scaleOf[i];
    }
    double scale = 0;
    for (const auto& row : m) {
        for (double v : row) scale = std::max(scale, std::abs(v));
    }
    if (scale == 0) return n == 0;
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t i = col + 1; i < n; ++i) {
            if (std::abs(m[i][col]) > std::abs(m[pivot][col])) pivot = i;
        }
        if (std::abs(m[pivot][col]) <= 1e-13 * scale) return false;
        std::swap(m[pivot], m[col]);
        std::swap(r[pivot], r[col]);
        for (std::size_t i = col + 1; i < n; ++i) {
            const double f = m[i][col] / m[col][col];
            if (f == 0) continue;
            for (std::size_t j = col; j < n; ++j) m[i][j] -= f * m[col][j];
            r[i] -= f * r[col];
        }
    }
    for (std::size_t i = n; i-- > 0;) {
        double sum = r[i];
        for (std::size_t j = i + 1; j < n; ++j) sum -= m[i][j] * r[j];
        r[i] = sum / m[i][i];
    }
    for (std::size_t i = 0; i < n; ++i) r[i] *= scaleOf[i];
    return true;
}

}  // namespace rv5::chartgen
