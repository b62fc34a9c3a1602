#pragma once

// A gap stated between two charts of one quantity in different configurations: every slot of
// this chart lies at least MIN below (or above) the other chart at the same row and weight over
// a span of temperatures (the approach climb gradient with engine anti-ice on below anti-ice
// off; a wet-runway field length above the dry one). Written `gap-below MIN from T to T
// TABLE...` or `gap-above ...`; the other chart is generated before this one, as for
// shape-from, and the generator holds each curve to the gap as far as the weight order of its
// row and its stated ranges let it.

#include <optional>
#include <string>
#include <vector>

#include "charts/ChartTable.h"

namespace rv5::chartgen {

struct Reference;

struct ChartGap {
    int side = -1;  // -1: this chart below the other (gap-below); +1: above (gap-above)
    double minGap = 0;
    double fromC = -45, toC = 10;
    std::vector<std::string> tables;  // the other chart's tables (its halves)
    int line = 0;
};

// The other chart (its tables, the halves of one chart) at a row, a weight and a temperature:
// its slot of that weight, or the interpolation over its weight slots between the two around
// it; a row it does not hold, linearly between the rows it holds on either side. Nothing where
// it reaches neither side of the row.
std::optional<double> OtherChartValue(const std::vector<const charts::ChartTable*>& tables, double rowFt,
                                      double weightLb, double t);

// Every slot of the tables against the other chart over the stated span on a 0.5 C grid; one
// message per row and slot, naming table, row, slot, the temperature where the gap is least,
// and both values.
std::vector<std::string> CheckChartGaps(const Reference& ref, const std::vector<const charts::ChartTable*>& tables);

}  // namespace rv5::chartgen
