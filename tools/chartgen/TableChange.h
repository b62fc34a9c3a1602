#pragma once

// How far a regenerated table moves from the one the program holds: the largest difference
// of any slot value over the rows both hold, so that a generator change shows what it does
// to every chart before the tables are checked in.

#include <optional>
#include <string>

#include "charts/ChartTable.h"

namespace rv5::chartgen {

struct TableChange {
    double largest = 0;  // in the chart's unit; 0 when nothing moved
    double rowFt = 0;
    int slot = 0;
    double temperatureC = 0;
    int rowsOnlyInOne = 0;  // rows held by one of the two tables only
};

// Compares slot by slot on a 0.5 deg C grid from -60 to 60 deg C (wider than any row is used).
TableChange CompareTables(const charts::ChartTable& before, const charts::ChartTable& after);

// "largest change 12.5 at row 8000 slot 3, 25 C", "unchanged", with the rows held by one only.
std::string DescribeChange(const TableChange& change);

}  // namespace rv5::chartgen
