/*
 * Builds one printed line by padding each item with spaces up to its zone, counting UTF-8
 * characters rather than bytes so that accented letters do not shift the columns.
 */
#include "reports/PrintLine.h"

#include "engine/Numbers.h"

namespace rv5 {

// Columns count characters, not bytes, and restart after a line break inside an item.
int PrintColumns(const std::string& line) {
    int column = 0;
    for (const char ch : line) {
        if (ch == '\n' || ch == '\r') {
            column = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return column;
}

std::string PrintForm(double value) { return (value < 0 ? "" : " ") + FormatGeneral(value) + " "; }

std::string PrintLine(const std::vector<PrintItem>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            const int column = PrintColumns(line);
            // The boundary is strictly past the column, so items never touch: column 5 moves to
            // 14, and column 14 moves on to 28.
            const int nextZone = (column / kPrintZoneWidth + 1) * kPrintZoneWidth;
            line.append(static_cast<std::size_t>(nextZone - column), ' ');
        }
        if (const auto* text = std::get_if<std::string>(&items[i])) {
            line += *text;
        } else {
            line += PrintForm(std::get<double>(items[i]));
        }
    }
    return line + "\r\n";
}

}  // namespace rv5
