#include "charts/ChartRegistry.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace rv5::charts::data {
#define RV5_CHART_TABLE(name) extern const ChartTable name;
#include "charts/ChartList.inc"
#undef RV5_CHART_TABLE
}  // namespace rv5::charts::data

namespace rv5::charts {
namespace {

constexpr const ChartTable* kTables[] = {
#define RV5_CHART_TABLE(name) &data::name,
#include "charts/ChartList.inc"
#undef RV5_CHART_TABLE
    nullptr,  // keeps the array well-formed while the list is empty
};

constexpr std::size_t kTableCount = std::size(kTables) - 1;

}  // namespace

std::span<const ChartTable* const> AllChartTables() { return {kTables, kTableCount}; }

}  // namespace rv5::charts

namespace rv5 {

const ChartTable* FindChartTable(std::string_view name) {
    // Runs look charts up by name on every row they read, so the names are hashed once, on
    // first use, into an index that never changes afterwards. Where two tables shared a name
    // the first in the list would answer, as a walk through the list does.
    static const std::unordered_map<std::string_view, const ChartTable*> index = [] {
        std::unordered_map<std::string_view, const ChartTable*> byName;
        for (const ChartTable* table : charts::AllChartTables()) byName.emplace(table->name, table);
        return byName;
    }();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

double EvaluateChartTable(const ChartTable& table, double row, double temperatureC, double weightLb) {
    std::array<double, 15> slots{};
    if (!charts::FillChartSlots(table, row, temperatureC, slots)) return 0;
    const std::size_t slotCount = charts::SlotWeights(table.slotSet).size();
    return charts::InterpolateSlotSet(table.slotSet, std::span<const double>(slots.data(), slotCount), weightLb);
}

}  // namespace rv5
