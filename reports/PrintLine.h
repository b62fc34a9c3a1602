#pragma once

// Lines laid out in print zones of 14 columns: each item after the first starts at the next
// column that is a multiple of 14 and beyond the current one; an empty item only moves on a
// zone. Numbers take their print form (a leading space unless negative, a trailing space).

#include <string>
#include <variant>
#include <vector>

namespace rv5 {

using PrintItem = std::variant<std::string, double>;

constexpr int kPrintZoneWidth = 14;

// The columns a text takes: its characters after its last line break.
int PrintColumns(const std::string& text);

// " 5000 ", "-1.5 ".
std::string PrintForm(double value);

// The items of one line, laid out, followed by CR LF.
std::string PrintLine(const std::vector<PrintItem>& items);

}  // namespace rv5
