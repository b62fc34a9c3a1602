#pragma once

// Equality-constrained linear least squares, small and dense: minimise |A x - b|^2 subject
// to C x = d, through the KKT system [2 A'A  C'; C  0] [x; l] = [2 A'b; d], solved by
// Gaussian elimination with partial pivoting. The curve fits have at most a few dozen
// unknowns, so nothing cleverer is needed.

#include <optional>
#include <string>
#include <vector>

namespace rv5::chartgen {

class LeastSquaresProblem {
public:
    explicit LeastSquaresProblem(std::size_t unknowns) : n_(unknowns) {}

    std::size_t Unknowns() const { return n_; }

    // One residual row: weight * (row . x - target).
    void AddObservation(const std::vector<double>& row, double target, double weight = 1);

    // One exact condition: row . x == value.
    void AddConstraint(const std::vector<double>& row, double value);

    std::size_t ConstraintCount() const { return constraints_.size(); }

    struct Solution {
        std::optional<std::vector<double>> x;
        std::string error;  // why there is none: singular system (too many or conflicting conditions)
    };
    Solution Solve() const;

private:
    std::size_t n_;
    std::vector<std::vector<double>> normal_ = {};  // A'A, built on the fly
    std::vector<double> rhs_ = {};                  // A'b
    std::vector<std::pair<std::vector<double>, double>> constraints_;
};

// Solves the square system M y = r in place (partial pivoting); false when M is singular.
bool SolveLinearSystem(std::vector<std::vector<double>>& m, std::vector<double>& r);

}  // namespace rv5::chartgen
