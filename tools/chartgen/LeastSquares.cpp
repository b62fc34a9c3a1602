#include "tools/chartgen/LeastSquares.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace rv5::chartgen {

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
    const std::size_t m = constraints_.size();
    const std::size_t size = n_ + m;
    if (m > n_) return {std::nullopt, std::to_string(m) + " exact conditions on " + std::to_string(n_) + " unknowns"};
    std::vector<std::vector<double>> k(size, std::vector<double>(size, 0.0));
    std::vector<double> r(size, 0.0);
    for (std::size_t i = 0; i < n_; ++i) {
        for (std::size_t j = 0; j < n_; ++j) k[i][j] = normal_.empty() ? 0.0 : 2 * normal_[i][j];
        r[i] = rhs_.empty() ? 0.0 : 2 * rhs_[i];
    }
    for (std::size_t c = 0; c < m; ++c) {
        for (std::size_t j = 0; j < n_; ++j) {
            k[n_ + c][j] = constraints_[c].first[j];
            k[j][n_ + c] = constraints_[c].first[j];
        }
        r[n_ + c] = constraints_[c].second;
    }
    if (!SolveLinearSystem(k, r)) {
        return {std::nullopt, "the exact conditions conflict or leave an unknown undetermined"};
    }
    r.resize(n_);
    return {std::move(r), {}};
}

bool SolveLinearSystem(std::vector<std::vector<double>>& m, std::vector<double>& r) {
    const std::size_t n = r.size();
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
    return true;
}

}  // namespace rv5::chartgen
