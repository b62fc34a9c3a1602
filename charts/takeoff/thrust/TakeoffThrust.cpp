// The takeoff / go-around thrust setting: a cold table below the cold limit temperature, a
// hot table above the hot limit temperature, the 103 % ceiling between them, and with
// engine anti-ice on a separate anti-ice line that may set a lower value.

#include "charts/takeoff/thrust/TakeoffThrust.h"

#include <cstddef>

#include "charts/TablePieces.h"

namespace rv5 {

namespace {

using ThrustRow = RisingRow<5>;

// Rows at 0, 2000, 4000, 6000, 8000, 10000 and 14000 ft (no 12000-ft row).
constexpr std::array<ThrustRow, 7> kColdRows{{
    {5,
     {{{kFromBelow, {0, 0.189183359013867, 98.864}},
       {-41.0847, {0, 0.189929963075493, 98.901}},
       {-16.2897, {0, 0.190509259781327, 98.905}},
       {7.3405, {0, 0.18845312198828, 98.921}},
       {16.1602, {0, 0.194391453643678, 98.825}}}}},
    {5,
     {{{kFromBelow, {0, 0.193800390605426, 100.685}},
       {-47.9076, {0, 0.1935074966841, 100.67}},
       {-21.4484, {0, 0.194076110597425, 100.689}},
       {-2.6441, {0, 0.191471367207497, 100.677}},
       {6.3421, {0, 0.199164425113027, 100.628}}}}},
    {5,
     {{{kFromBelow, {0, 0.192109243871546, 102.548}},
       {-49.0724, {0, 0.198482248947956, 102.857}},
       {-30.6841, {0, 0.196316804405208, 102.795}},
       {-13.7935, {0, 0.196253983687135, 102.794}},
       {-6.3883, {0, 0.194990882466706, 102.786}}}}},
    {4,
     {{{kFromBelow, {0, 0.202778712561918, 105.103}},
       {-49.6549, {0, 0.201643881989741, 105.052}},
       {-31.1002, {0, 0.199726053643896, 104.99}},
       {-15.5408, {0, 0.204171844126193, 105.056}}}}},
    {3,
     {{{kFromBelow, {0, 0.200754094497512, 107.316}},
       {-49.5716, {0, 0.204075909116232, 107.486}},
       {-26.6071, {0, 0.202694894492396, 107.443}}}}},
    {2, {{{kFromBelow, {0, 0.208848558177052, 109.465}}, {-41.584, {0, 0.209747708663104, 109.502}}}}},
    {2, {{{kFromBelow, {0, 0.216610791321433, 111.479}}, {-46.077, {0, 0.207850234715242, 111.076}}}}},
}};

// Rows at 0, 5000, 10000 and 14000 ft.
constexpr std::array<ThrustRow, 4> kHotRows{{
    {4,
     {{{kFromBelow, {0, -0.256277809031844, 110.209}},
       {31.9692, {0, -0.256068129684092, 110.202}},
       {45.8644, {0, -0.26100623116319, 110.429}},
       {51.2727, {0, -0.252386511915525, 109.987}}}}},
    {4,
     {{{kFromBelow, {0, -0.25179768185613, 109.459}},
       {30.5547, {0, -0.253970103330531, 109.532}},
       {47.9445, {0, -0.24877857609403, 109.275}},
       {51.772, {0, -0.240901879717537, 108.867}}}}},
    {4,
     {{{kFromBelow, {0, -0.255964184844622, 108.944}},
       {26.4777, {0, -0.250966816214493, 108.813}},
       {42.1202, {0, -0.253302241353877, 108.908}},
       {51.5223, {0, -0.254528285689402, 108.974}}}}},
    {4,
     {{{kFromBelow, {0, -0.245614483710979, 107.948}},
       {23.9815, {0, -0.251801656653993, 108.101}},
       {40.9553, {0, -0.247689225321294, 107.921}},
       {51.1895, {0, -0.255270929194104, 108.318}}}}},
}};

// The anti-ice line's rows at 8000 and 10000 ft.
constexpr ThrustRow kAntiIce8000{4,
                                 {{{kFromBelow, {0, -0.243782192788817, 100.572}},
                                   {-5.8891, {0.00157340540213667, -0.242167858041266, 100.527}},
                                   {3.8459, {0, -0.251040156189966, 100.581}},
                                   {12.832, {0, -0.240192291184013, 100.446}}}}};
// The leading 4 is the number of pieces in use and has to match the list, since the row type has
// room for five. The pieces meet closely but not exactly: at -18.2034 deg C the first gives about
// 102.092 and the second about 102.090.
constexpr ThrustRow kAntiIce10000{4,
                                  {{{kFromBelow, {0, -0.23955203496316, 97.731}},
                                    {-18.2034, {0, -0.247587808183155, 97.583}},
                                    {-6.9707, {0, -0.245526593362787, 97.604}},
                                    {6.0925, {0, -0.242592685328933, 97.581}}}}};

// N is deduced from the table passed in, so the cold table yields seven values and the hot table
// four. Value k belongs to row k, which ties the order of each table to the altitude list of the
// same length in the header.
template <std::size_t N>
std::array<double, N> RowsAt(const std::array<ThrustRow, N>& rows, double temperatureC) {
    std::array<double, N> values{};
    for (std::size_t k = 0; k < N; ++k) values[k] = rows[k](temperatureC);
    return values;
}

// Below the cold limit temperature the setting rises with temperature towards the ceiling.
}  // namespace

// Four pieces that join without a step: 11.8 deg C at 2000 ft, -10 at 6000 ft and -31 at 10000 ft
// from either side. Changing one coefficient alone would open a jump in the limit there. Below 0
// ft the first line simply continues.
double ThrustColdLimitTempC(double p) {
    if (p < 2000) return -0.0048 * p + 21.4;
    if (p < 6000) return -0.00545 * p + 22.7;
    // The only curved piece. At 6000 ft it gives 13.5 - 67.5 + 44 = -10, and at 10000 ft 37.5 -
    // 112.5 + 44 = -31.
    if (p < 10000) return 3.74999999999942e-07 * (p * p) - 0.0112499999999991 * p + 44;
    return -0.002 * p - 11;
}

// Above the hot limit temperature the setting falls with temperature.
double ThrustHotLimitTempC(double p) {
    // Both lines give 23 deg C at 10000 ft, so it does not matter which side owns that altitude.
    if (p < 10000) return -0.0005 * p + 28;
    return -0.00075 * p + 30.5;
}

// Neither table is capped or checked against its limit temperature here. At 30 deg C the 0-ft cold
// row still answers, with about 104.66 %, so the limits and the ceiling have to be applied by
// whoever uses the rows.
ThrustColdRows ThrustColdRowsAt(double temperatureC) { return RowsAt(kColdRows, temperatureC); }
ThrustHotRows ThrustHotRowsAt(double temperatureC) { return RowsAt(kHotRows, temperatureC); }
// Only temperature enters the two anti-ice functions. Each gives the value of its own row, and any
// weighting between 8000 and 10000 ft is left to the caller.
double ThrustAntiIce8000At(double temperatureC) { return kAntiIce8000(temperatureC); }
double ThrustAntiIce10000At(double temperatureC) { return kAntiIce10000(temperatureC); }

}  // namespace rv5
