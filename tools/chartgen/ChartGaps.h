#pragma once

// A gap stated between two charts of one quantity in different configurations: every slot of
// this chart lies at least MIN below the same row and slot of the other chart's tables over a
// span of temperatures (the approach climb gradient with engine anti-ice on against anti-ice
// off). Written `gap-below MIN from T to T TABLE...`; the other chart is generated before this
// one, as for shape-from, and the generator holds each curve to the gap as far as the weight
// order of its row and its stated ranges let it.

#include <string>
#include <vector>

#include "charts/ChartTable.h"

namespace rv5::chartgen {

struct Reference;

struct ChartGap {
    double minGap = 0;
    double fromC = -45, toC = 10;
    std::vector<std::string> tables;  // the other chart's tables (its halves)
    int line = 0;
};

// Every slot of the tables against the other chart over the stated span on a 0.5 C grid; one
// message per row and slot, naming table, row, slot, the temperature where the gap is least,
// and both values.
std::vector<std::string> CheckChartGaps(const Reference& ref, const std::vector<const charts::ChartTable*>& tables);

}  // namespace rv5::chartgen
