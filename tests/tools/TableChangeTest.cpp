// What tools/regenerate-charts prints for each table: the largest change a regenerated table
// makes against the table the program holds, and where it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/TableChange.h"

namespace rv5::chartgen {
namespace {

using charts::ChartRow;
using charts::CurvePiece;
using charts::kFirstPieceStart;
using charts::SlotCurve;

// Two rows of the 8-slot set, each slot a line 1000 + 10 T in the held table.
struct SmallTable {
    std::vector<CurvePiece> pieces;
    std::vector<SlotCurve> curves;
    std::vector<ChartRow> rows;

    explicit SmallTable(std::vector<double> rowsFt) {
        for (std::size_t r = 0; r < rowsFt.size(); ++r) {
            rows.push_back({rowsFt[r], static_cast<std::uint32_t>(curves.size())});
            for (int s = 0; s < 8; ++s) {
                curves.push_back({static_cast<std::uint32_t>(pieces.size()), 2});
                pieces.push_back({kFirstPieceStart, {1000, 10, 0, 0, 0}});
                pieces.push_back({20, {1000, 10, 0, 0, 0}});
            }
        }
    }
    CurvePiece& Piece(std::size_t row, int slot, int piece) { return pieces[(row * 8 + (slot - 1)) * 2 + piece]; }
    charts::ChartTable View() const {
        return {"Small", "test, ft", charts::WeightSlotSet::Takeoff8, rows, curves, pieces};
    }
};

TEST(TableChange, FindsTheLargestChangeAndWhereItIs) {
    struct Case {
        const char* what;
        double rowFt;
        int slot, piece;
        double newC0;
        double largest;
        double atC;  // where it is largest (the grid's end for a change that grows with T)
    };
    const Case cases[] = {
        {"nothing moved", 0, 1, 0, 1000, 0, 0},
        {"a hot-end piece moved up: largest on that piece, first grid point", 1000, 3, 1, 1012.5, 12.5, 20},
        {"a first piece moved down: found on the cold side", 0, 8, 0, 993, 7, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SmallTable before({0, 1000});
        SmallTable after({0, 1000});
        after.Piece(c.rowFt == 0 ? 0 : 1, c.slot, c.piece).c[0] = c.newC0;
        const TableChange change = CompareTables(before.View(), after.View());
        EXPECT_DOUBLE_EQ(change.largest, c.largest);
        if (c.largest == 0) {
            EXPECT_EQ(DescribeChange(change), "unchanged");
            continue;
        }
        EXPECT_EQ(change.rowFt, c.rowFt);
        EXPECT_EQ(change.slot, c.slot);
        EXPECT_EQ(change.temperatureC, c.atC);
    }
}

TEST(TableChange, CountsRowsHeldByOneTableOnly) {
    const SmallTable before({0, 1000});
    const SmallTable after({0, 2000});
    const TableChange change = CompareTables(before.View(), after.View());
    EXPECT_EQ(change.rowsOnlyInOne, 2);
    EXPECT_NE(DescribeChange(change).find("2 rows held by one of the two only"), std::string::npos)
        << DescribeChange(change);
}

}  // namespace
}  // namespace rv5::chartgen
