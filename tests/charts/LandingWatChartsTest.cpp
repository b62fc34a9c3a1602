// The landing WAT charts of configuration AM from 11000 ft take over from the slope charts at
// 11000 ft, so both must hold that row piece for piece: otherwise the limit would jump there.

#include <gtest/gtest.h>

#include <string>

#include "charts/ChartRegistry.h"

namespace rv5::charts {
namespace {

TEST(LandingWatCharts, TheAMChartsHoldTheSlopeChartsRowAt11000Ft) {
    for (const char* slope : {"Down2", "0", "Up1", "Up2"}) {
        SCOPED_TRACE(slope);
        const ChartTable* all = FindChartTable(std::string("ChartLandingWatSlope") + slope);
        const ChartTable* am = FindChartTable(std::string("ChartLandingWatAMHighSlope") + slope);
        ASSERT_NE(all, nullptr);
        ASSERT_NE(am, nullptr);
        const ChartRow* rowAll = FindRow(*all, 11000);
        const ChartRow* rowAm = FindRow(*am, 11000);
        ASSERT_NE(rowAll, nullptr);
        ASSERT_NE(rowAm, nullptr);
        for (std::size_t k = 0; k < 5; ++k) {
            const SlotCurve& a = all->curves[rowAll->firstCurve + k];
            const SlotCurve& b = am->curves[rowAm->firstCurve + k];
            ASSERT_EQ(a.pieceCount, b.pieceCount) << "slot " << k + 1;
            for (std::uint32_t i = 0; i < a.pieceCount; ++i) {
                const CurvePiece& pa = all->pieces[a.firstPiece + i];
                const CurvePiece& pb = am->pieces[b.firstPiece + i];
                EXPECT_TRUE(pa.startC == pb.startC && pa.c == pb.c) << "slot " << k + 1 << " piece " << i;
            }
        }
        EXPECT_EQ(FindRow(*am, 10000), nullptr) << "the AM charts begin at 11000 ft";
    }
}

}  // namespace
}  // namespace rv5::charts
