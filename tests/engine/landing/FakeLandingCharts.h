#pragma once

// Stand-in charts for the landing frameworks' tests: each chart is a function of the state
// and the altitude row, registered by name, and every call is logged. Each test holds its
// own set and passes its Caller() where the program passes CallChart. A chart holds the rows
// 0 to 14000 ft unless its function says otherwise (it returns no value for a row it lacks).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ChartCall.h"
#include "engine/ProgramState.h"

namespace rv5::testing {

using FakeChart = std::function<std::optional<double>(ProgramState&, double rowFt)>;

struct FakeCharts {
    std::map<std::string, FakeChart, std::less<>> charts;
    std::vector<std::pair<std::string, double>> calls;

    // The chart caller the frameworks take: ChartResult 0 first, then the chart's value for
    // a row it holds.
    ChartCaller Caller() {
        return [this](ProgramState& state, std::string_view name, double rowFt) { Call(state, name, rowFt); };
    }

    void Call(ProgramState& state, std::string_view name, double rowFt) {
        calls.emplace_back(std::string(name), rowFt);
        state.chartWorkspace.ChartResult = 0;
        const auto it = charts.find(name);
        if (it == charts.end()) return;
        if (const auto value = it->second(state, rowFt)) state.chartWorkspace.ChartResult = *value;
    }

    static bool HeldRow(double rowFt) { return rowFt >= 0 && rowFt <= 14000; }

    // A chart with one value at every row it holds.
    void Constant(const std::string& name, double value) {
        charts[name] = [value](ProgramState&, double row) -> std::optional<double> {
            if (!HeldRow(row)) return std::nullopt;
            return value;
        };
    }

    // A chart whose value rises by perThousandFt with each 1000-ft row.
    void Sloped(const std::string& name, double atZero, double perThousandFt) {
        charts[name] = [=](ProgramState&, double row) -> std::optional<double> {
            if (!HeldRow(row)) return std::nullopt;
            return atZero + perThousandFt * row / 1000;
        };
    }

    std::vector<std::pair<std::string, double>> CallsOf(std::string_view name) const {
        std::vector<std::pair<std::string, double>> found;
        for (const auto& call : calls) {
            if (call.first == name) found.push_back(call);
        }
        return found;
    }
};

}  // namespace rv5::testing
