// The contaminated-runway landing charts, one per approach speed: per surface and depth the
// curve that maps the corrected dry-runway landing distance onto the landing distance on
// that surface. These are the charts' own numbers, not reconstructions.

#include "charts/corrections/ContaminatedChartData.h"

namespace rv5 {
namespace {

using namespace contaminated_data;

// Cells given by straight lines of their own, 8.3 ft off the listed points at both ends, so
// the curves step there.
constexpr CellEquation kWetVrefFrom8000{0, 1.45, 108.3};
// The slope of 1.75 equals that of the line joining the listed points, (15650 - 13900) / 1000, so
// this cell runs parallel to it, 8.3 ft higher. At 8000 ft it gives 14000 - 91.7 = 13908.3 against
// the listed 13900. Just below 9000 ft it approaches 15658.3, and at 9000 the next cell starts at
// 15650, so the curve drops slightly there as the entry distance grows. The listed values still
// matter: 13900 is where the parabola before this cell ends.
constexpr CellEquation kSlush04VrefFrom8000{0, 1.75, -91.7};
// Here the offset is downward, unlike in the two equations above. At 9000 ft the line gives 13050
// + 441.7 = 13491.7 where the cell before climbs towards 13500, so the curve steps down by 8.3 ft.
// Near 10000 ft it approaches 14941.7, and the next cell then starts 8.3 ft higher at 14950. The
// numbers belong to the cell from 9000 to 10000 ft of the Vref10 compact snow curve; moving either
// of those points changes the size of the steps.
constexpr CellEquation kCompactSnowVref10From9000{0, 1.45, 441.7};

// The 2.0-in. snow curve at Vref ends at 114200 ft at 12000 ft (not 14200): from 11000 ft its
// distances leave every runway behind, the cautious side of the two.
constexpr ContaminatedLandingChart kVref{
    .surfaces = {
        .items = {
            // 1 wet
            Surface(Curve(
                1.75,
                {Parabola(2000, 2900, 3250), Straight(2400, 3550), Straight(2800, 4050), Parabola(3200, 4650, 4900),
                 Straight(3600, 5200), Parabola(4000, 5800, 6100), Straight(4400, 6350), Straight(6200, 9050),
                 Straight(6400, 9300), OwnEquation(8000, 11700, kWetVrefFrom8000), Straight(9000, 13150),
                 Straight(10000, 14650), Straight(11000, 16150)},
                12000)),
            // 2 water covered
            Surface(DepthUse::ExtendLowestInterval, {0.125, 0.2, 0.3, 0.4, 0.5},
                    {// 0.125 in.
                     Curve(2.75,
                           {Parabola(2000, 4250, 4850), Straight(2400, 5300), Parabola(2800, 5900, 6250),
                            Parabola(3200, 6650, 7050), Straight(3600, 7500), Parabola(4000, 8400, 8850),
                            Parabola(4400, 9250, 9750), Parabola(4800, 10150, 10650), Straight(5200, 11050),
                            Straight(6800, 14650), Straight(7000, 15050)},
                           7200),
                     // 0.2 in.
                     Curve(2.75,
                           {Parabola(2000, 4050, 4550), Straight(2400, 4950), Parabola(2800, 5550, 5950),
                            Parabola(3200, 6300, 6650), Parabola(3600, 7100, 7500), Straight(4000, 7950),
                            Straight(4400, 8750), Parabola(4800, 9650, 10100), Straight(5200, 10500),
                            Parabola(5600, 11400, 11800), Straight(6000, 12250), Straight(6200, 12650),
                            Parabola(6400, 13100, 13550), Parabola(6800, 13950, 14400), Straight(7200, 14800),
                            Straight(7400, 15200)},
                           7600),
                     // 0.3 in.
                     Curve(2.5,
                           {Parabola(2000, 3800, 4250), Straight(2400, 4600), Parabola(2800, 5200, 5500),
                            Parabola(3200, 5900, 6250), Parabola(3600, 6650, 7000), Parabola(4000, 7450, 7850),
                            Parabola(4400, 8200, 8650), Parabola(4800, 9050, 9450), Straight(5200, 9900),
                            Parabola(5600, 10700, 11150), Straight(6000, 11550), Straight(6200, 11950),
                            Parabola(6400, 12400, 12800), Straight(6800, 13250), Parabola(7200, 14050, 14500),
                            Straight(7600, 14900), Straight(7800, 15300)},
                           8000),
                     // 0.4 in.
                     Curve(2,
                           {Parabola(2000, 3550, 4000), Straight(2400, 4300), Parabola(2800, 4900, 5250),
                            Straight(3200, 5550), Parabola(3600, 6250, 6600), Parabola(4000, 7000, 7400),
                            Straight(4400, 7750), Parabola(4800, 8550, 8950), Straight(5200, 9400),
                            Parabola(6400, 11800, 12200), Parabola(6800, 12550, 13000), Straight(7200, 13400),
                            Straight(8000, 15000)},
                           8200),
                     // 0.5 in.
                     Curve(1.75,
                           {Parabola(2000, 3350, 3750), Straight(2400, 4050), Straight(3200, 5250),
                            Parabola(4000, 6650, 7050), Parabola(4400, 7400, 7750), Straight(4800, 8150),
                            Parabola(5200, 8950, 9350), Straight(5600, 9700), Parabola(6400, 11300, 11650),
                            Straight(6800, 12050), Parabola(7600, 13650, 14000), Straight(8000, 14400),
                            Straight(8500, 15400)},
                           9000)}),
            // 3 slush covered
            Surface(DepthUse::AnchorAtZeroDepth, {0.125, 0.2, 0.3, 0.4, 0.5},
                    {// 0.125 in.
                     Curve(7.25,
                           {Parabola(2000, 6650, 6950), Parabola(2400, 7150, 7250), Parabola(2800, 7300, 7450),
                            Parabola(3200, 7500, 7650), Parabola(3600, 7850, 8100), Straight(4000, 8500),
                            Parabola(4400, 9300, 9700), Straight(4800, 10050), Parabola(5200, 10850, 11250),
                            Parabola(5600, 11700, 12050), Straight(6000, 12450), Straight(6200, 12850),
                            Parabola(6400, 13200, 13500), Parabola(6800, 13900, 14250), Straight(7200, 14650),
                            Straight(7400, 15050)},
                           7600),
                     // 0.2 in.
                     Curve(6.25,
                           {Parabola(2000, 6200, 6500), Parabola(2400, 6650, 6750), Straight(2800, 6800),
                            Parabola(3200, 7000, 7100), Straight(3600, 7350), Straight(4000, 8050),
                            Parabola(4400, 8850, 9150), Parabola(4800, 9550, 9900), Parabola(5200, 10200, 10550),
                            Parabola(5600, 11000, 11400), Straight(6000, 11750), Straight(6200, 12150),
                            Parabola(6800, 13200, 13600), Parabola(7200, 13950, 14300), Straight(7600, 14700),
                            Straight(7800, 15050)},
                           8000),
                     // 0.3 in.
                     Curve(5.25,
                           {Parabola(2000, 5700, 6100), Parabola(2400, 6200, 6300), Straight(2800, 6350),
                            Parabola(3200, 6550, 6750), Parabola(3600, 7000, 7200), Parabola(4000, 7500, 7850),
                            Parabola(4400, 8250, 8600), Straight(4800, 8900), Parabola(5600, 10300, 10700),
                            Straight(6000, 11050), Parabola(6800, 12450, 12800), Straight(7200, 13200),
                            Straight(8000, 14600), Straight(8500, 15500)},
                           9000),
                     // 0.4 in.
                     Curve(5,
                           {Parabola(2000, 5400, 5700), Straight(2400, 5900), Parabola(2800, 6100, 6200),
                            Parabola(3200, 6350, 6500), Straight(3600, 6700), Parabola(4000, 7100, 7400),
                            Parabola(4400, 7750, 8050), Parabola(4800, 8400, 8750), Straight(5200, 9050),
                            Parabola(7600, 13250, 13550), OwnEquation(8000, 13900, kSlush04VrefFrom8000),
                            Straight(9000, 15650)},
                           9500),
                     // 0.5 in.
                     Curve(4,
                           {Parabola(2000, 4950, 5500), Parabola(2400, 5700, 5900), Parabola(2800, 6050, 6150),
                            Parabola(3200, 6300, 6400), Straight(3600, 6550), Parabola(4000, 6850, 7050),
                            Parabola(4400, 7350, 7700), Parabola(4800, 8000, 8300), Parabola(5200, 8650, 9000),
                            Straight(5600, 9300), Straight(6000, 10000), Straight(6200, 10300),
                            Parabola(6400, 10650, 11000), Straight(6800, 11300), Parabola(7200, 12000, 12300),
                            Parabola(7600, 12650, 13000), Straight(8000, 13300), Straight(9000, 15000),
                            Straight(9500, 15800)},
                           10000)}),
            // 4 snow
            Surface(DepthUse::AnchorAtZeroDepth, {1.0, 2.0},
                    {// 1.0 in.
                     Curve(6.25,
                           {Parabola(2000, 6300, 6800), Parabola(2400, 7000, 7100), Parabola(2800, 7250, 7300),
                            Straight(3200, 7400), Parabola(3600, 7600, 7750), Parabola(4000, 7850, 8000),
                            Parabola(4400, 8200, 8450), Parabola(4800, 8650, 8850), Parabola(5200, 9100, 9300),
                            Parabola(5600, 9550, 9750), Straight(6000, 10000), Parabola(6400, 10400, 10600),
                            Parabola(6800, 10850, 11050), Straight(7200, 11300), Parabola(7600, 11700, 11950),
                            Straight(8000, 12150), Parabola(9000, 13250, 13850), Straight(10000, 14400),
                            Straight(11000, 15500)},
                           12000),
                     // 2.0 in.
                     Curve(5.25, {Parabola(2000, 5550, 6000), Straight(2400, 6200),       Parabola(2800, 6400, 6500),
                                  Parabola(3200, 6550, 6650), Parabola(3600, 6700, 6850), Parabola(4000, 6950, 7150),
                                  Parabola(4400, 7300, 7500), Straight(4800, 7650),       Straight(5200, 7950),
                                  Parabola(5600, 8350, 8500), Straight(6000, 8700),       Straight(6200, 8900),
                                  Straight(6400, 9050),       Parabola(6800, 9450, 9600), Parabola(7200, 9800, 10000),
                                  Straight(7600, 10150),      Straight(8000, 10550),      Straight(10000, 12350),
                                  Straight(11000, 13300),     Straight(12000, 114200)},
                           13000)}),
            // 5 compact snow
            Surface(Curve(
                1.5,
                {Straight(2000, 2800), Parabola(3200, 4300, 4550), Straight(3600, 4850), Parabola(4000, 5350, 5600),
                 Parabola(4400, 5900, 6200), Parabola(4800, 6400, 6650), Straight(5200, 6950),
                 Parabola(6800, 8950, 9200), Straight(7200, 9500), Parabola(8000, 10500, 11150), Straight(9000, 11750),
                 Parabola(10000, 13050, 14300), Straight(12000, 15800)},
                13000)),
            // 6 wet ice
            Surface(Curve(6, {Parabola(2000, 8750, 10350), Parabola(2400, 12250, 14550), Straight(2800, 15300)}, 3000)),
        }}};

// Surfaces are found by position, as are the curves of a depth list, so reordering entries changes
// the result without a compile error. Wet at 2900 ft shows a parabola: t = 0.25 between 4700 and
// 5350 with middle 5000 gives 4700 + 137.5 + 6.25 = 4843.75. Slush at 4400 ft and 0.0625 in. lies
// halfway from the entry distance to 10400, hence 7400. Thresholds differ by depth: at 7000 ft the
// 0.125-in. slush curve is off the chart while the 0.2-in. one gives 14950, so 0.1625 in. yields
// 507474.5, still far beyond the charted distances.
constexpr ContaminatedLandingChart kVref10{
    .surfaces = {
        .items = {
            // 1 wet
            Surface(Curve(
                1.75,
                {Parabola(2000, 3350, 3750), Parabola(2400, 4050, 4400), Parabola(2800, 4700, 5000),
                 Parabola(3200, 5350, 5700), Straight(3600, 6000), Parabola(4000, 6600, 6950), Straight(4400, 7250),
                 Straight(4800, 7850), Parabola(5200, 8550, 8850), Parabola(5600, 9200, 9500), Straight(6000, 9850),
                 Parabola(6400, 10450, 10800), Parabola(6800, 11100, 11450), Parabola(7200, 11750, 12100),
                 Straight(7600, 12350), Straight(8000, 13050), Straight(9000, 14650), Straight(9500, 15450)},
                9600)),
            // 2 water covered
            Surface(DepthUse::ExtendLowestInterval, {0.125, 0.2, 0.3, 0.4, 0.5},
                    {// 0.125 in.
                     Curve(3,
                           {Parabola(2000, 4750, 5400), Parabola(2400, 5900, 6200), Parabola(2800, 6550, 6950),
                            Parabola(3200, 7450, 7900), Parabola(3600, 8400, 8850), Parabola(4000, 9400, 9900),
                            Parabola(4400, 10350, 10900), Straight(4800, 11250), Straight(5000, 11750),
                            Parabola(5200, 12200, 12650), Straight(5600, 13150), Straight(6400, 14950),
                            Straight(6600, 15450)},
                           6800),
                     // 0.2 in.
                     Curve(2.75,
                           {Parabola(2000, 4500, 5050), Straight(2400, 5500), Parabola(2800, 6200, 6600),
                            Parabola(3200, 7050, 7450), Parabola(3600, 7950, 8400), Parabola(4000, 8900, 9400),
                            Parabola(4400, 9850, 10350), Straight(4800, 10700), Parabola(5600, 12500, 12900),
                            Straight(6000, 13350), Parabola(6400, 14250, 14700), Straight(6800, 15100)},
                           7000),
                     // 0.3 in.
                     Curve(2.5,
                           {Parabola(2000, 4200, 4700), Parabola(2400, 5050, 5400), Parabola(2800, 5800, 6150),
                            Parabola(3200, 6600, 7000), Parabola(3600, 7450, 7900), Straight(4000, 8400),
                            Parabola(4400, 9300, 9750), Straight(4800, 10100), Straight(5000, 10500),
                            Parabola(5200, 10950, 11350), Straight(5600, 11800), Parabola(6000, 12600, 13000),
                            Straight(6400, 13450), Parabola(6800, 14250, 14700), Straight(7200, 15050)},
                           7400),
                     // 0.4 in.
                     Curve(2.25,
                           {Parabola(2000, 3950, 4350), Parabola(2400, 4700, 5100), Straight(2800, 5450),
                            Parabola(3200, 6250, 6650), Parabola(3600, 7100, 7500), Parabola(4000, 7950, 8400),
                            Parabola(4400, 8800, 9250), Straight(4800, 9550), Straight(5000, 10000),
                            Parabola(6400, 12800, 13150), Straight(6800, 13550), Straight(7600, 15150)},
                           7800),
                     // 0.5 in.
                     Curve(2,
                           {Parabola(2000, 3750, 4150), Straight(2400, 4450), Straight(2800, 5150),
                            Parabola(3200, 5950, 6300), Parabola(3600, 6750, 7100), Straight(4000, 7600),
                            Parabola(4400, 8400, 8850), Straight(4800, 9150), Parabola(5200, 9950, 10300),
                            Parabola(5600, 10700, 11050), Parabola(6000, 11450, 11850), Parabola(6400, 12200, 12600),
                            Straight(6800, 12950), Parabola(7200, 13750, 14100), Parabola(7600, 14500, 14850),
                            Straight(8000, 15250)},
                           8200)}),
            // 3 slush covered
            Surface(DepthUse::AnchorAtZeroDepth, {0.125, 0.2, 0.3, 0.4, 0.5},
                    {// 0.125 in.
                     Curve(6.75,
                           {Parabola(2000, 7000, 7450), Straight(2400, 7550), Parabola(2800, 7650, 7700),
                            Parabola(3200, 7800, 8050), Straight(3600, 8500), Straight(4000, 9400),
                            Parabola(4400, 10400, 10850), Straight(4800, 11150), Straight(5000, 11550),
                            Straight(5200, 12000), Parabola(6000, 13600, 14000), Straight(6400, 14450),
                            Straight(6800, 15250)},
                           7000),
                     // 0.2 in.
                     Curve(6.5,
                           {Parabola(2000, 6650, 7050), Straight(2400, 7200), Straight(2800, 7300),
                            Parabola(3200, 7500, 7700), Parabola(3600, 8050, 8500), Parabola(4000, 8900, 9400),
                            Parabola(4400, 9850, 10250), Straight(4800, 10550), Straight(5000, 11000),
                            Parabola(6400, 13800, 14150), Straight(6800, 14550), Straight(7200, 15350)},
                           7400),
                     // 0.3 in.
                     Curve(5.75,
                           {Parabola(2000, 6200, 6500), Straight(2400, 6600), Parabola(2800, 6700, 6900),
                            Parabola(3600, 7500, 7900), Straight(4000, 8350), Parabola(4400, 9250, 9650),
                            Straight(4800, 9950), Parabola(5600, 11550, 11900), Parabola(6000, 12300, 12700),
                            Straight(6400, 13050), Parabola(6800, 13850, 14200), Straight(7200, 14600),
                            Straight(7600, 15400)},
                           7800),
                     // 0.4 in.
                     Curve(5.25,
                           {Parabola(2000, 5800, 6050), Straight(2400, 6150), Parabola(2800, 6250, 6300),
                            Straight(3200, 6450), Parabola(3600, 7150, 7500), Parabola(4000, 7900, 8300),
                            Parabola(4400, 8750, 9150), Straight(4800, 9450), Straight(5000, 9850),
                            Parabola(5200, 10200, 10600), Straight(5600, 10950), Straight(6000, 11650),
                            Parabola(6400, 12450, 12800), Parabola(6800, 13200, 13550), Parabola(7200, 13950, 14300),
                            Straight(7600, 14700), Straight(7800, 15050)},
                           8000),
                     // 0.5 in.
                     Curve(5,
                           {Parabola(2000, 5500, 5700), Straight(2400, 5750), Parabola(2800, 5850, 5950),
                            Parabola(3200, 6100, 6400), Parabola(3600, 6750, 7150), Straight(4000, 7500),
                            Parabola(4400, 8300, 8700), Straight(4800, 9000), Straight(5000, 9400),
                            Parabola(5200, 9750, 10100), Straight(5600, 10500), Parabola(6000, 11200, 11550),
                            Parabola(6400, 11950, 12250), Parabola(6800, 12650, 13050), Straight(7200, 13400),
                            Parabola(7600, 14100, 14500), Straight(8000, 14850), Straight(8500, 15750)},
                           9000)}),
            // 4 snow
            Surface(
                DepthUse::AnchorAtZeroDepth, {1.0, 2.0},
                {// 1.0 in.
                 Curve(4.75,
                       {Parabola(2000, 6450, 7150), Straight(2400, 7150), Parabola(3200, 7350, 7450),
                        Straight(3600, 7700), Straight(4000, 8300), Parabola(4400, 9000, 9250), Straight(4800, 9600),
                        Straight(5000, 9900), Parabola(5200, 10250, 10500), Parabola(5600, 10850, 11250),
                        Parabola(6000, 11550, 11900), Parabola(6400, 12300, 12700), Parabola(6800, 13050, 13450),
                        Straight(7200, 13900), Straight(7600, 14800), Straight(7800, 15300)},
                       8000),
                 // 2.0 in.
                 Curve(4,
                       {Parabola(2000, 5750, 6500), Constant(2400, 6550), Parabola(2800, 6550, 6600),
                        Straight(3200, 6600), Straight(3600, 6800), Straight(4000, 7300), Parabola(4400, 7900, 8100),
                        Straight(4800, 8400), Parabola(5600, 9600, 10000), Parabola(6000, 10250, 10600),
                        Parabola(6400, 10900, 11200), Straight(6800, 11550), Parabola(7200, 12250, 12550),
                        Straight(7600, 12900), Parabola(8000, 13500, 14450), Straight(9000, 15300)},
                       9500)}),
            // 5 compact snow
            Surface(Curve(
                2,
                {Parabola(2000, 3250, 3550), Straight(2400, 3800), Parabola(2800, 4400, 4750),
                 Parabola(3200, 5050, 5300), Parabola(3600, 5600, 5850), Parabola(4000, 6150, 6450),
                 Parabola(4400, 6700, 7050), Straight(4800, 7300), Straight(6000, 9100), Straight(6200, 9350),
                 Parabola(7600, 11450, 11700), Straight(8000, 12000),
                 OwnEquation(9000, 13500, kCompactSnowVref10From9000), Straight(10000, 14950), Straight(11000, 16400)},
                12000)),
            // 6 wet ice
            Surface(Curve(6, {Parabola(2000, 9350, 11000), Straight(2400, 12900), Straight(2600, 15150)}, 2800)),
        }}};

}  // namespace

// Returns a reference to a compile-time constant, so nothing is built on the first call, the
// reference stays valid for the whole run, and callers can share it without copying the large
// table. MapOntoContaminatedSurface takes the chart together with the runway condition, the depth
// and the corrected dry landing distance.
const ContaminatedLandingChart& ContaminatedLandingChartVref() { return kVref; }
// Has the same return type as the Vref accessor, and the takeoff charts share that type too, so
// the compiler cannot notice a mix-up; the caller must choose by approach speed. The difference is
// considerable: a wet runway at an entry distance of 4400 ft gives 7250 ft here and 6350 ft from
// the Vref chart.
const ContaminatedLandingChart& ContaminatedLandingChartVref10() { return kVref10; }

}  // namespace rv5
