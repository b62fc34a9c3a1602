/*
 * Measures how far two chart tables differ and words the result: CompareTables counts unmatched
 * rows in both directions and samples the shared ones, and DescribeChange formats the TableChange
 * it returns.
 */
#include "tools/chartgen/TableChange.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace rv5::chartgen {

TableChange CompareTables(const charts::ChartTable& before, const charts::ChartTable& after) {
    TableChange change;
    const std::size_t slotCount = charts::SlotWeights(after.slotSet).size();
    std::vector<double> old(slotCount), now(slotCount);
    for (const charts::ChartRow& row : after.rows) {
        if (charts::FindRow(before, row.altitudeFt) == nullptr) ++change.rowsOnlyInOne;
    }
    for (const charts::ChartRow& row : before.rows) {
        if (charts::FindRow(after, row.altitudeFt) == nullptr) {
            ++change.rowsOnlyInOne;
            continue;
        }
        // Both buffers are sized from the after table's slots, so values are compared only when
        // the counts agree.
        if (charts::SlotWeights(before.slotSet).size() != slotCount) continue;
        for (int step = -120; step <= 120; ++step) {
            const double t = step * 0.5;
            charts::FillChartSlots(before, row.altitudeFt, t, old);
            charts::FillChartSlots(after, row.altitudeFt, t, now);
            for (std::size_t k = 0; k < slotCount; ++k) {
                const double difference = std::abs(now[k] - old[k]);
                if (difference > change.largest) {
                    // Replaces the whole record, so the row count so far must be carried over; k =
                    // 2 is reported as slot 3.
                    change = {difference, row.altitudeFt, static_cast<int>(k) + 1, t, change.rowsOnlyInOne};
                }
            }
        }
    }
    return change;
}

std::string DescribeChange(const TableChange& change) {
    std::ostringstream out;
    if (change.largest == 0) {
        out << "unchanged";
    } else {
        out << "largest change " << change.largest << " at row " << change.rowFt << " slot " << change.slot << ", "
            << change.temperatureC << " C";
    }
    // Added after either wording: no difference and two unmatched rows give "unchanged; 2 rows
    // held by one of the two only".
    if (change.rowsOnlyInOne > 0) out << "; " << change.rowsOnlyInOne << " rows held by one of the two only";
    return out.str();
}

}  // namespace rv5::chartgen
