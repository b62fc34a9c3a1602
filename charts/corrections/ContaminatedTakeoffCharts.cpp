// The contaminated-runway takeoff charts, one per flaps setting: per surface and depth the
// curve that maps the dry-runway field length onto the field length on that surface. These
// are the charts' own numbers, not reconstructions.

#include "charts/corrections/ContaminatedChartData.h"

namespace rv5 {
namespace {

using namespace contaminated_data;

// Compact-snow cells given by equations of their own; the curves step by up to 56 ft where
// they begin and end.
constexpr CellEquation kCompactSnowFlaps15From11500{0.000267, -4.76667, 31900};
// Squared, linear and constant terms in the dry field length x, in feet. At x = 8800 the equation
// gives -11073.9 + 31177.2 - 8064.3, about 12039, against the 12050 listed for the cell that uses
// it; at 9500 it gives about 12687, where the next cell lists 12700. The steps of some 11 and 13
// ft belong to the chart, so don't tune the constant to close them. The parabola peaks near x =
// 12388 and falls beyond it, so stretching its cell that far would turn a longer dry runway length
// into a shorter result.
constexpr CellEquation kCompactSnowFlaps0From8800{-0.000143, 3.54286, -8064.3};
// Same term order as the equation above, for the stretch from 11500 to 13000 ft. It gives about
// 14194 at 11500, where the cell lists 14150, and about 15056 at 13000, where the next cell lists
// 15000: steps of 44 and 56 ft. The squared term looks negligible but is multiplied by up to 169
// million, so it takes 5577 ft off at 13000. Shortening -0.000033 to -0.00003 would raise the
// result there by about 507 ft, so keep the digits as they stand.
constexpr CellEquation kCompactSnowFlaps0From11500{-0.000033, 1.38333, 2650};

// The place of a surface in the list is its runway condition number, so the empty first entry has
// to stay: without it water would move to 1 and the later surfaces would shift with it. Depths and
// curves are paired by position too, shallowest first. The deeper curve is not the higher one: at
// 2000 ft dry, water gives 4200, 3800 and 3700 ft for 0.125, 0.2 and 0.25 in., which is no sign of
// swapped curves. Snow lists a single depth and so has no interval to extend; compact snow and wet
// ice take one curve without a depth.
constexpr ContaminatedTakeoffChart kFlaps15{
    .surfaces = {
        .items = {
            ContaminatedSurface{},  // 1 wet: not on the contaminated takeoff charts
            // 2 water covered
            Surface(DepthUse::ExtendLowestInterval, {0.125, 0.2, 0.25},
                    {// 0.125 in.
                     Curve(2.25,
                           {Parabola(2000, 4200, 4700), Parabola(2400, 5250, 5750), Parabola(2800, 6400, 7050),
                            Parabola(3200, 7650, 8300), Parabola(3600, 8850, 9300), Parabola(4000, 9850, 10300),
                            Straight(4400, 10800), Parabola(4800, 11800, 12300), Straight(5200, 12750),
                            Straight(5600, 13350), Straight(6000, 13850), Straight(6800, 15050)},
                           7000),
                     // 0.2 in.
                     Curve(2,
                           {Parabola(2000, 3800, 4200), Parabola(2400, 4650, 5100), Parabola(2800, 5600, 6100),
                            Straight(3200, 6650), Parabola(3600, 7650, 8200), Straight(4000, 8650),
                            Parabola(4400, 9650, 10150), Parabola(4800, 10600, 11100), Parabola(5200, 11550, 12050),
                            Parabola(5600, 12400, 12750), Parabola(6000, 13150, 13450), Straight(6400, 13850),
                            Straight(6800, 14750), Straight(7000, 15225.65)},
                           7200),
                     // 0.25 in.
                     Curve(2,
                           {Parabola(2000, 3700, 4050), Straight(2400, 4450), Straight(2800, 5350),
                            Parabola(3200, 6350, 6800), Parabola(3600, 7300, 7800), Parabola(4000, 8250, 8700),
                            Straight(4400, 9100), Parabola(4800, 10000, 10400), Straight(5200, 10850),
                            Parabola(5600, 11550, 12000), Parabola(6000, 12400, 12800), Parabola(6400, 13250, 13600),
                            Straight(6800, 14050), Straight(7200, 14850)},
                           7400)}),
            // 3 slush covered
            Surface(DepthUse::AnchorAtZeroDepth, {0.125, 0.2, 0.3},
                    {// 0.125 in.
                     Curve(2,
                           {Parabola(2000, 4200, 4650), Parabola(2400, 5050, 5650), Parabola(2800, 6150, 6750),
                            Straight(3200, 7300), Parabola(3600, 8400, 8800), Parabola(4000, 9250, 9750),
                            Parabola(4400, 10150, 10650), Parabola(4800, 11100, 11950), Parabola(5600, 12600, 12850),
                            Straight(6000, 13150), Straight(6200, 13350), Straight(7200, 14600), Straight(7600, 15000),
                            Straight(7800, 15170.55)},
                           8000),
                     // 0.2 in.
                     Curve(1.75,
                           {Straight(2000, 3950), Parabola(2400, 4750, 5150), Straight(2800, 5650),
                            Parabola(3200, 6650, 7150), Parabola(3600, 7600, 8050), Straight(4000, 8450),
                            Parabola(4400, 9350, 9750), Straight(4800, 10100), Straight(5200, 10800),
                            Parabola(5600, 11200, 11450), Straight(6000, 11650), Parabola(6800, 12450, 12650),
                            Straight(7200, 12800), Straight(9500, 15100)},
                           10000),
                     // 0.3 in.
                     Curve(1.75,
                           {Straight(2000, 3750), Straight(2400, 4450), Parabola(2800, 5250, 5700),
                            Parabola(3200, 6100, 6550), Parabola(3600, 6950, 7300), Parabola(4000, 7700, 8100),
                            Parabola(4400, 8450, 8800), Parabola(4800, 9200, 9550), Straight(5200, 9950),
                            Parabola(5600, 10650, 11050), Straight(6000, 11500), Straight(6200, 11850),
                            Parabola(6800, 13050, 13450), Parabola(7200, 13800, 14200), Parabola(7600, 14500, 14900),
                            Straight(8000, 15250)},
                           8200)}),
            // 4 snow
            Surface(
                DepthUse::AnchorAtZeroDepth, {1.0},
                {// 1.0 in.
                 Curve(1.75,
                       {Parabola(2000, 4000, 4400), Straight(2400, 4750), Parabola(2800, 5450, 5850),
                        Straight(3200, 6150), Parabola(3600, 6750, 7050), Parabola(4000, 7400, 7700),
                        Straight(4400, 8050), Straight(5000, 8950), Straight(5200, 9300), Parabola(5600, 9900, 10250),
                        Straight(6000, 10550), Parabola(6400, 11150, 11500), Straight(6800, 11750),
                        Straight(7200, 12450), Parabola(7600, 13050, 13350), Straight(8000, 13700),
                        Parabola(8400, 14300, 14650), Straight(8800, 14950), Straight(9000, 15287.64)},
                       9200)}),
            // 5 compact snow
            Surface(Curve(2.25,
                          {Parabola(2000, 3400, 3700),
                           Parabola(2400, 4050, 4350),
                           Straight(2800, 4700),
                           Straight(3200, 5400),
                           Straight(3600, 6000),
                           Straight(4000, 6400),
                           Parabola(4800, 7400, 7650),
                           Straight(5200, 7950),
                           Parabola(5600, 8350, 8500),
                           Straight(6000, 8700),
                           Parabola(6800, 9300, 9400),
                           Parabola(7200, 9450, 9550),
                           Straight(7600, 9600),
                           Parabola(8000, 9800, 9850),
                           Parabola(8400, 9950, 10000),
                           Parabola(8800, 10100, 10213.75),
                           Parabola(9500, 10450, 10800),
                           Parabola(10500, 11200, 11700),
                           OwnEquation(11500, 12350, kCompactSnowFlaps15From11500),
                           Straight(13000, 15000)},
                          13200)),
            // 6 wet ice
            Surface(Curve(5.5,
                          {Parabola(2000, 9250, 10250), Parabola(2400, 11200, 12100), Parabola(2800, 13250, 14450),
                           Straight(3200, 15250)},
                          3400)),
        }}};

// Same layout as the flaps 15 chart, but cell starts, curve ends and own equations differ, so an
// edit to one chart can't be copied to the other by position. Water at 0.125 in. goes from a cell
// at 2800 straight to one at 3600 here, while flaps 15 also has one at 3200. Compact snow uses two
// own equations, from 8800 to 9500 and from 11500 to 13000, with ordinary cells between them;
// flaps 15 uses one. Cells run in rising order of dry length, and a Straight entry holds just its
// start and value, no slope.
constexpr ContaminatedTakeoffChart kFlaps0{
    .surfaces = {
        .items = {
            ContaminatedSurface{},  // 1 wet: not on the contaminated takeoff charts
            // 2 water covered
            Surface(DepthUse::ExtendLowestInterval, {0.125, 0.2, 0.25},
                    {// 0.125 in.
                     Curve(2.25,
                           {Straight(2000, 4350), Parabola(2400, 5550, 6100), Straight(2800, 6750),
                            Parabola(3600, 9350, 9850), Parabola(4000, 10450, 10950), Straight(4400, 11500),
                            Parabola(5200, 13500, 13950), Parabola(5600, 14300, 14750), Straight(6000, 15100)},
                           6200),
                     // 0.2 in.
                     Curve(2.25,
                           {Parabola(2000, 4050, 4550), Parabola(2400, 5000, 5550), Parabola(2800, 6000, 6600),
                            Parabola(3200, 7150, 7800), Parabola(3600, 8350, 8850), Parabola(4000, 9400, 9900),
                            Parabola(4400, 10450, 10950), Parabola(4800, 11550, 12000), Straight(5200, 12500),
                            Parabola(5600, 13300, 13700), Straight(6000, 14150), Straight(6400, 14850),
                            Straight(6600, 15278.35)},
                           6800),
                     // 0.25 in.
                     Curve(2,
                           {Straight(2000, 3850), Parabola(2400, 4750, 5200), Parabola(2800, 5700, 6200),
                            Parabola(3200, 6750, 7250), Parabola(3600, 7850, 8350), Parabola(4000, 8900, 9450),
                            Parabola(4400, 9950, 10400), Parabola(4800, 10900, 11350), Straight(5200, 11750),
                            Parabola(5600, 12550, 12950), Straight(6000, 13300), Straight(6800, 14900),
                            Straight(7000, 15275.65)},
                           7200)}),
            // 3 slush covered
            Surface(DepthUse::AnchorAtZeroDepth, {0.125, 0.2, 0.3},
                    {// 0.125 in.
                     Curve(2.25,
                           {Parabola(2000, 4350, 5300), Straight(2800, 6450), Parabola(3200, 7650, 8200),
                            Parabola(3600, 8800, 9250), Parabola(4000, 9800, 10250), Straight(4400, 10750),
                            Parabola(4800, 11650, 12150), Parabola(5200, 12600, 13100), Parabola(5600, 13500, 13650),
                            Parabola(6000, 14250, 14650), Straight(6400, 15100)},
                           6600),
                     // 0.2 in.
                     Curve(2,
                           {Straight(2000, 4050), Straight(2400, 4850), Parabola(2800, 5850, 6400),
                            Parabola(3200, 6850, 7350), Straight(3600, 7900), Straight(4000, 8800),
                            Parabola(4400, 9800, 10250), Parabola(4800, 10650, 11200), Parabola(5200, 11650, 12100),
                            Straight(5600, 12500), Parabola(6000, 13300, 13700), Parabola(6400, 14050, 14500),
                            Straight(6800, 15000), Straight(7000, 15525.65)},
                           7200),
                     // 0.3 in.
                     Curve(1.5,
                           {Parabola(2000, 3750, 4150), Parabola(2400, 4500, 4900), Straight(2800, 5350),
                            Parabola(3200, 6150, 6650), Parabola(3600, 7000, 7500), Parabola(4000, 7950, 8400),
                            Parabola(4400, 8900, 9250), Straight(4800, 9650), Parabola(5200, 10550, 10900),
                            Parabola(5600, 11350, 11800), Parabola(6000, 12200, 12650), Parabola(6400, 13050, 13500),
                            Parabola(6800, 13900, 14350), Straight(7200, 14750), Straight(7400, 15200)},
                           7600)}),
            // 4 snow
            Surface(DepthUse::AnchorAtZeroDepth, {1.0},
                    {// 1.0 in.
                     Curve(2,
                           {Straight(2000, 4150), Parabola(2400, 4850, 5200), Straight(2800, 5500),
                            Parabola(3200, 6100, 6450), Parabola(3600, 6750, 7100), Parabola(4000, 7400, 7700),
                            Parabola(4400, 8050, 8350), Straight(4800, 8700), Parabola(5200, 9300, 9650),
                            Parabola(5600, 9950, 10250), Parabola(6000, 10600, 10900), Straight(6400, 11250),
                            Parabola(6800, 11850, 12200), Parabola(7200, 12500, 12800), Parabola(7600, 13150, 13450),
                            Straight(8000, 13800), Parabola(8400, 14400, 14750), Straight(8800, 15050)},
                           9000)}),
            // 5 compact snow
            Surface(Curve(1.75,
                          {Parabola(2000, 3400, 3700),
                           Straight(2400, 4050),
                           Straight(3200, 5450),
                           Straight(3600, 6050),
                           Parabola(4000, 6550, 6800),
                           Parabola(4400, 7100, 7300),
                           Straight(4800, 7550),
                           Parabola(5600, 8550, 8850),
                           Straight(6000, 9100),
                           Straight(6200, 9350),
                           Straight(6400, 9550),
                           Straight(6800, 10050),
                           Parabola(7200, 10450, 10650),
                           Straight(7600, 10900),
                           Parabola(8400, 11700, 11850),
                           OwnEquation(8800, 12050, kCompactSnowFlaps0From8800),
                           Parabola(9500, 12700, 13100),
                           Straight(10500, 13450),
                           OwnEquation(11500, 14150, kCompactSnowFlaps0From11500),
                           Straight(13000, 15000)},
                          13200)),
            // 6 wet ice
            Surface(Curve(5.5,
                          {Parabola(2000, 9900, 10900), Parabola(2400, 12000, 12900), Straight(2800, 14100),
                           Straight(3000, 15245.5)},
                          3200)),
        }}};

}  // namespace

// Returns a reference to the one table, not a copy. The table is a constexpr object at namespace
// scope, so it is built before any run-time initialisation and lives until the program ends:
// callers may keep the reference, and may call this from the initialiser of another global. The
// table itself has internal linkage, which makes this function the way in from other source files.
// Being const, it can be shared by callers without one changing what another reads.
const ContaminatedTakeoffChart& ContaminatedTakeoffChartFlaps15() { return kFlaps15; }
// Has the same return type as the flaps 15 accessor, so the compiler won't notice if the two are
// mixed up. Choose check values with care: on compact snow both charts list 3400 ft at 2000 ft dry
// and 15000 ft at 13000, so a swap stays hidden there. Wet ice at 2000 ft tells them apart, with
// 9900 ft here against 9250 ft for flaps 15, and so does water at 0.125 in., with 4350 against
// 4200. The lifetime of the returned reference is the same as for flaps 15.
const ContaminatedTakeoffChart& ContaminatedTakeoffChartFlaps0() { return kFlaps0; }

}  // namespace rv5
