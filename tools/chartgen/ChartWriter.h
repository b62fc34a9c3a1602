#pragma once

// Writes a built table as a .chart.cpp file: constant data in the chart-table form,
// coefficients in their shortest exact form, compiled into the program.

#include <string>

#include "tools/chartgen/Generator.h"

namespace rv5::chartgen {

// referencePath is the reference file as named in the header comment (relative to the
// repository root).
std::string WriteChartSource(const BuiltTable& table, const std::string& referencePath);

// The shortest text that reads back as exactly this double (std::to_chars).
std::string ExactNumber(double value);

}  // namespace rv5::chartgen
