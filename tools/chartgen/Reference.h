#pragma once

// What a chart's reference file holds: everything the aircraft data give about one chart
// (rows, slots, breakpoints, degrees, pieces written out, reference values and stated
// features). The format is described in charts/README.md; ParseReference reads it.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/WeightSlots.h"
#include "tools/chartgen/ChartGaps.h"
#include "tools/chartgen/ChartSlotCopies.h"

namespace rv5::chartgen {

// c0 + c1*T + c2*T^2 + c3*T^3 + c4*T^4
using Coefficients = std::array<double, 5>;

// Highest power with a coefficient other than 0 (0 for a constant, also for 0 itself).
int DegreeOf(const Coefficients& c);

// A temperature as the reference files write it: a number, or one of the row's own
// temperatures (standard atmosphere, hot limit, hot limit of the row 1000 ft below).
struct Temperature {
    enum class Kind { Number, Isa, Hot, HotBelow };
    Kind kind = Kind::Number;
    double valueC = 0;
    double Resolve(double rowFt) const;
    std::string Text() const;
};

double IsaTemperature(double rowFt);      // 15 - 0.00198 * row
double HotLimit(double rowFt);            // 55.3 - 0.00214285714285714 * row
double HotLimitOfRowBelow(double rowFt);  // the hot limit of row - 1000, at most 55

// One value the chart must give: at a slot (or at a working weight, through the weight
// interpolation), at T or just below T, to the precision the data print it.
struct ReferenceValue {
    double rowFt = 0;
    int slot = 0;  // 1-based; 0 when weightLb is used
    double weightLb = 0;
    Temperature temperature;
    bool justBelow = false;  // the limit from below: the piece that ends at T
    double value = 0;
    double tolerance = 0;      // half a unit of the printed precision, or the stated one
    bool approximate = false;  // an "about" value: fitted as closely as possible, checked within tolerance
    // A whole knot (or other value) the reconstruction is made to pass, not given by the data
    // (`node`): held and checked like a value, but it tells nothing of where a curve is known.
    bool shaping = false;
    int line = 0;
};

// A piece written out by the data. startC is -infinity for a curve's first piece.
struct GivenPiece {
    double startC = 0;
    Coefficients c{};
    int line = 0;
};

// Which pieces of a curve a degree rule speaks of.
struct PieceSelector {
    enum class Kind { All, First, Last, Inner, StartingIn };
    Kind kind = Kind::All;
    double fromC = 0, toC = 0;  // StartingIn: pieces starting at fromC <= start < toC
};

struct DegreeRule {
    std::vector<double> rows;
    std::vector<int> slots;
    PieceSelector pieces;
    int degree = 2;
    int line = 0;
};

struct SlopeRule {
    std::vector<double> rows;
    std::vector<int> slots;
    bool last = false;  // false: the first piece
    double minSlope = 0, maxSlope = 0;
    int line = 0;
};

// A stated step at a breakpoint: value of the piece that begins there minus the value the
// piece below reaches there.
struct StatedStep {
    double rowFt = 0;
    int slot = 0;
    double atC = 0;
    double size = 0;
    double tolerance = 0;
    int line = 0;
};

// A stated fall inside a curve: the value at toC (or just below it) is size less than the
// value at fromC.
struct StatedFall {
    double rowFt = 0;
    int slot = 0;
    double fromC = 0, toC = 0;
    bool toJustBelow = false;
    double size = 0;
    double tolerance = 0;
    int line = 0;
};

// rising ROWS SLOTS from T to T: the curve never falls as the temperature rises over the span
// (a V-speed that the data say keeps rising or level there). falling ROWS SLOTS from T to T:
// the curve never rises there (a light slot whose distance the data say falls as the
// temperature rises over the span); sense is -1 for it.
struct RiseRule {
    std::vector<double> rows;
    std::vector<int> slots;
    double fromC = 0, toC = 0;
    int sense = 1;
    int line = 0;
};

// max-rise ROWS SLOTS RATE from T to T: the curve rises no faster than RATE per degree over the
// span ("no slot rises faster than 300 ft per degree between -35 and +10 C"); a stated step at a
// join is no rise.
struct MaxRiseRule {
    std::vector<double> rows;
    std::vector<int> slots;
    double perDegree = 0;
    double fromC = 0, toC = 0;
    int line = 0;
};

struct OrderRule {
    std::vector<double> rows;
    int direction = 0;  // +1: a heavier slot gives at least as much; -1: at most as much; 0: none
    double margin = 0;
    Temperature from{Temperature::Kind::Number, -35};
    Temperature to{Temperature::Kind::Hot, 0};
    // Only neighbouring slots are compared: data that state the order pair by pair of
    // neighbours say nothing of two slots further apart.
    bool neighboursOnly = false;
    // "within TOL": curves are built to the margin, but a pair the fit cannot quite part
    // passes the check while it falls short by no more than this (a reconstruction whose
    // neighbouring slots run nearly level).
    double tolerance = 0;
};

// order-margin ROWS SLOTS MARGIN: the pairs of neighbouring slots whose heavier slot is one of
// SLOTS take this margin instead of the order's (heavy slots strictly in order, light slots that
// the data leave in a shallow bowl).
struct OrderMarginRule {
    std::vector<double> rows;
    std::vector<int> slots;
    double margin = 0;
};

// A stated exception to the order: in these rows the pair may be out of order over [from, to].
// A stated order of the rows: over [from, to] (resolved at the lower row) each slot of the
// next row gives at least margin more (higher-greater) or less (higher-less) than the same
// slot of the lower row.
struct RowOrderRule {
    std::vector<double> rows;  // the lower rows of the pairs
    int direction = 1;         // +1: the higher row gives more; -1: less (climb gradients)
    double margin = 0;
    Temperature from{Temperature::Kind::Number, -35};
    Temperature to{Temperature::Kind::Hot, 0};
    std::vector<int> slots;    // the slots it holds for; empty: every slot
    int line = 0;
};

struct OrderException {
    std::vector<double> rows;
    int heavierSlot = 0, lighterSlot = 0;
    double fromC = 0, toC = 1e9;
    int line = 0;
};

// Slots that hold one and the same piece list as another slot of their row (the data name
// such slots; the generator builds the source and copies it).
struct SameRule {
    std::vector<double> rows;
    std::vector<int> slots;
    int sourceSlot = 0;
    int line = 0;
};

// A stated range of values: over [from, to] (to = each slot's last breakpoint when toLast)
// every slot of these rows lies within [minValue, maxValue], to the printed precision. When
// `reached`, each row's lowest and highest value over the span (any slot) are the stated ones,
// each to its own printed precision (minTolerance, maxTolerance).
struct RangeRule {
    std::vector<double> rows;
    double minValue = 0, maxValue = 0;
    double minTolerance = 0, maxTolerance = 0;
    bool reached = false;
    Temperature from{Temperature::Kind::Number, -35};
    Temperature to{Temperature::Kind::Hot, 0};
    bool toLast = false;
    // The bound every value keeps: the finer of the two printed precisions does not narrow it.
    double Tolerance() const { return std::max(minTolerance, maxTolerance); }
    int line = 0;
};

// A stated crossing: in this row the two slots meet at atC (and the heavier one gives less
// from there on, as far as the order check is concerned).
struct StatedCrossing {
    double rowFt = 0;
    int heavierSlot = 0, lighterSlot = 0;
    double atC = 0;
    int line = 0;
};

// A stated stretch out of weight order: in this row the heavier slot lies on the other side of
// the next lighter one (below it where heavier gives more) from fromC to toC (the data give
// the ends to the nearest 0.5), by `depth` at the most, reached at atC when the data name the
// place. An open end (the row's hot end) stays out of order up to it.
struct StatedReversal {
    double rowFt = 0;
    int heavierSlot = 0, lighterSlot = 0;
    double fromC = -35, toC = 55;
    bool openEnd = false;
    double depth = 1, tolerance = 0.05;
    std::optional<double> atC;
    int line = 0;
    // How far out of order the pair is drawn at T: from level at a stated end (or the full
    // depth at the cold end and at an open hot end) to the depth at the stated place, or over
    // the middle of the stretch where none is named. A shape for the fit, not data.
    double DrawnDepthAt(double t) const;
    // Where the pair must be out of order: the stretch less a degree at each stated end (the
    // data give the ends to a tenth or half a degree; a reconstruction crosses within a degree
    // of them), all of it from the cold end and up to an open hot end.
    double InsideFrom() const { return fromC <= -35 + 1e-9 ? fromC : fromC + kReversalEndSlackC; }
    double InsideTo() const { return openEnd ? toC : toC - kReversalEndSlackC; }
    // The most it may lie out of order: the depth, and where the data name its place (the
    // depth is met there) a little more off it, as the curves between whole knots turn.
    double MostAllowed() const { return depth + (atC ? std::max(tolerance, kReversalPeakSlack) : tolerance); }
    // The other slot of the pair, and the side this slot lies on of it in the order's direction
    // (+1: above): the heavier one against the usual order, the lighter one with it reversed.
    int PartnerOf(int slot) const { return slot == heavierSlot ? lighterSlot : heavierSlot; }
    double SideOf(int slot, double orderDirection) const {
        return slot == heavierSlot ? -orderDirection : orderDirection;
    }
    static constexpr double kReversalEndSlackC = 1;
    static constexpr double kReversalPeakSlack = 0.15;
};

// A stated "the same polynomial on both sides of a breakpoint": the piece that starts at
// atC is the piece below it continued.
struct SamePolynomial {
    double rowFt = 0;
    int slot = 0;
    double atC = 0;
    int line = 0;
};

// The family a chart belongs to: the wind bands of one quantity and configuration, each at
// its headwind component (a tailwind negative).
struct FamilyMembership {
    std::string name;  // empty: the chart belongs to no family
    double headwindKt = 0;
    int direction = 0;  // -1: more headwind gives less (distances); +1: more (gradients)
    // `bands-only` (speeds, the TCI columns): no altitude order, and the weight order each file
    // states; only the order of the wind bands is a family rule.
    bool bandsOnly = false;
    // `tailwind-same-side` (a tailwind band): it lies on the side of the calm band that the
    // headwind bands take, so that the calm band is the lowest (or highest) of the family, as
    // a decision speed's bands are.
    bool tailwindSameSide = false;
    // `read FROM to TO|hot`: the temperatures the program reads the family at, and so where its
    // order is checked: from -35 C (the takeoff engine raises a colder case to it) to each row's
    // hot end, unless the family states otherwise (the landing run reads from -45 C; with anti-ice
    // on both forms refuse a case above +10 C).
    double readFromC = -35;
    std::optional<double> readToC;  // none: the row's hot end
    int line = 0;
};

// A stated exception to the order of the bands: against the band of its family with the next
// lower headwind, these rows and slots may be out of order over [from, to].
struct BandException {
    std::vector<double> rows;
    std::vector<int> slots;
    double fromC = -1e9, toC = 1e9;
    int line = 0;
    // gap-unordered ... against TABLE...: frees only the gaps stated against one of these
    // tables (none named: every stated gap).
    std::vector<std::string> againstTables;
};

// A built band of its family a chart is held against (the next band on either side): its
// headwind and its tables (the halves of one chart). The chart keeps the family's order against
// it wherever the data let it.
struct BandNeighbour {
    double headwindKt = 0;
    std::vector<std::string> tables;
    bool shape = false;  // open curves also take their shape from it
    int line = 0;
};

// One output table: the rows it holds and where its generated file goes (below charts/).
struct OutputTable {
    std::string name;
    double firstRowFt = 0, lastRowFt = 0;
    std::string directory;
};

struct Reference {
    std::string path;  // as given to the parser, for messages and the generated header
    std::string chartName;
    std::string quantity;
    std::string slotSetName;
    charts::WeightSlotSet slotSet = charts::WeightSlotSet::Takeoff12;
    int slotCount = 0;
    std::vector<double> rows;
    std::vector<OutputTable> tables;

    // Per row and slot (slot 1-based).
    std::map<std::pair<double, int>, std::vector<double>> breakpoints;
    std::map<std::pair<double, int>, std::vector<GivenPiece>> givenPieces;

    std::vector<DegreeRule> degreeRules;  // later rules override earlier ones
    std::vector<SlopeRule> slopeRules;
    std::vector<StatedStep> steps;
    std::vector<StatedFall> falls;
    std::vector<RiseRule> riseRules;
    std::vector<MaxRiseRule> maxRiseRules;
    std::vector<RowOrderRule> rowOrderRules;
    std::vector<ReferenceValue> values;
    std::vector<OrderRule> orderRules;  // later rules override earlier ones for their rows
    std::vector<OrderMarginRule> orderMarginRules;  // later rules override earlier ones
    std::vector<OrderException> orderExceptions;
    std::vector<StatedCrossing> crossings;
    std::vector<StatedReversal> reversals;
    std::vector<SamePolynomial> samePolynomials;
    // Rows whose every curve is that of another row (row -> the row it repeats).
    std::map<double, double> rowCopies;
    // Curves that fall and then rise (or the reverse) as a rule: a shape carried over from
    // other rows keeps its reversals instead of being made monotonic.
    bool keepReversals = false;
    // shapes on-chord: where a shape turns between two known values of a curve, the target is
    // the straight line between the values plus the shape's bend off its own chord.
    bool chordWhereTurning = false;
    // shapes last-line: a value on a curve's fitted last line (a line beyond its last
    // breakpoint) moves that line alone; up to the breakpoint the curve keeps the shape carried
    // through its values before it.
    bool lastLineAlone = false;
    // shapes falling: a fitted curve that rises with the temperature anywhere (a gradient where a
    // written-out value or a bound leaves a steeper piece below a flatter shape) is held level
    // there instead.
    bool curvesFall = false;
    // read-to T: the chart is never read above T (anti-ice on refuses a warmer day), so its
    // curves are fitted up to T rather than to each row's hot limit.
    double readToC = 1e300;
    // band-hold H: a curve held to its side of a band or stated gap is drawn H inside it (0: a
    // small fraction of the chart's largest value), so that the slots placed after it by the
    // weight order still find room on that side.
    double bandHold = 0;
    // A last piece pinned to the end of its slope range starts where the shape is at its
    // breakpoint (hot-end lines that turn steep), instead of following the shape beyond it.
    bool anchorPinnedLast = false;
    // The values do not scale with the slot weights (an altitude increment that the lightest
    // and heaviest weights share at the cold end): no curve is shaped from another weight's
    // curve in proportion while a better shape can still be built.
    bool notProportional = false;
    // weight-values fitted: a value at a working weight between or beyond the slot weights is
    // an exact condition on the slots the weight interpolation reads there, met by the last of
    // them to be built (the others as built); without it such a value is only checked.
    bool fitWeightValues = false;
    // weight-values fitted shifting: such a value also guides the curves of its row built
    // before the last one it completes: at its temperature each takes its own shape moved by
    // what the value asks of the row there (the nearest such value in weight); and in a
    // blended shape-from it shows the proportion to the other chart like a slot's own value.
    bool shiftByWeightValues = false;
    // weight-values fitted pairs: as shifting, but a value guides only the two slots whose
    // weights it lies between, so that the pair shares it rather than the last one built taking
    // all of what the first one misses.
    bool shiftPairsOnly = false;
    // fit monotone [whole-knots]: fitted curves rebuilt shape-preserving between their
    // breakpoints (tools/chartgen/ShapePreserving.h), with whole-knots on whole values there.
    bool fitMonotone = false;
    bool fitWholeKnots = false;
    // fit monotone ... every-piece: curves whose inner pieces are constants or lines are rebuilt
    // too (a constant holds its node's value to the next node, a line joins its two nodes), and
    // with whole-knots an outer line reaches a whole knot at the next multiple of 5 C beyond
    // its breakpoint.
    bool fitEveryPiece = false;
    // merge-pieces TOLERANCE: neighbouring fitted pieces that one polynomial reproduces to
    // within TOLERANCE are held as one piece (tools/chartgen/PieceMerge.h); 0: not asked.
    double mergeTolerance = 0;
    // merge-pieces ... between-knots LOOSE: the polynomial holds the curve to TOLERANCE at its
    // breakpoints and multiples of 5 C only, elsewhere to LOOSE, turning no more often.
    double mergeBetweenKnots = 0;
    // lowest ROWS SLOT VALUE: the curve's lowest value over -35 to 55 C (a stated dip).
    struct StatedLowest {
        std::vector<double> rows;
        int slot = 0;
        double value = 0;
        double tolerance = 0;
        int line = 0;
    };
    std::vector<StatedLowest> lowests;
    // highest ROWS SLOTS at T: at T the row's highest value (any slot) lies in these slots,
    // all of them on it (a tie), every other slot below it.
    struct StatedHighest {
        std::vector<double> rows;
        std::vector<int> slots;
        Temperature at{Temperature::Kind::Number, -35};
        int line = 0;
        // Listed slots meet within this, every other slot lies below the lowest of them by more.
        static constexpr double kTieKt = 0.05;
    };
    std::vector<StatedHighest> highests;
    // shortest ROWS SLOT [never | within MAX] from T to T: over the span the slot is the row's
    // shortest value (any slot; a tie within kTieFt counts), is never it (some other slot lies
    // below it by more than kTieFt), or lies at most MAX above it ("the 8500-lb distance exceeds
    // its row's shortest by at most about 100 ft"). Checked on a 0.1-degree grid; the fit does
    // not aim at it.
    struct StatedShortest {
        enum class Kind { Is, Never, Within };
        std::vector<double> rows;
        int slot = 0;
        Kind kind = Kind::Is;
        double within = 0;
        double fromC = 0, toC = 0;
        int line = 0;
        static constexpr double kTieFt = 0.05;
    };
    std::vector<StatedShortest> shortests;
    // row-order rebuild: a curve that leaves the stated order by altitude against a row built
    // after it is built again between the two.
    bool rebuildForRowOrder = false;
    // row-order rebuild after bands: a band or gap rebuild may lift a curve over the same slot
    // of the row above (built before it); the order by altitude is then repaired again, held to
    // the bands, until neither repair moves a curve.
    bool rebuildForRowOrderAfterBands = false;
    // row-order rebuild ... upward: a curve is held to the stated order against the row below
    // it, never moved for the row above (unless that row's curve is written out whole), so
    // that a lower row the data fix carries the rows above it along; downward: the other way
    // round, against the row above it only.
    bool rowOrderUpward = false;
    bool rowOrderDownward = false;
    bool RowOrderOneWay() const { return rowOrderUpward || rowOrderDownward; }
    // off-chart ROWS SLOTS: curves written out whole that encode "off the chart" as very large
    // distances; they are held as written, and no other curve takes its shape, proportion or
    // place in the weight order from them.
    std::set<std::pair<double, int>> offChart;
    bool IsOffChart(double rowFt, int slot) const { return offChart.count({rowFt, slot}) != 0; }
    // Whether a reference value reads an off-chart cell: one stated on such a cell, or one at a
    // working weight whose interpolation reads one (half of 9999999 ft is no field length).
    bool ReadsOffChart(const ReferenceValue& v) const;
    // shape-from TABLE...: the curves the data leave open take the shape of the same row and slot
    // of that (already generated) chart table, in the proportion a row written out whole shows.
    std::vector<std::string> shapeTables;
    // shape-from TABLE... blended: the proportion to that table is not the lowest whole row's
    // alone but blended linearly in altitude between the rows that show one: rows written out
    // whole for the slot (at their standard-atmosphere temperature), else the rows holding
    // reference values (the geometric mean of their values' proportions).
    bool shapeBlended = false;
    // shape-from TABLE... blended by-slot: a row shows a slot's proportion through that slot's
    // own reference values only, not through the other slots' values of the row (a row whose
    // only value is at the lightest weight says nothing of the heaviest); a slot with no value
    // of its own in any row takes the row's values as with blended alone.
    bool shapeBlendedBySlot = false;
    // shape-from ... between-slots: the proportion of the lowest row written out whole for the
    // slot, averaged over the temperatures the chart is read at; a slot written out in no row
    // takes it between the nearest slots that have one.
    bool shapeBetweenSlots = false;
    std::vector<RangeRule> ranges;
    std::vector<SameRule> sameRules;
    std::vector<ChartSlotCopy> chartSlotCopies;  // same-as-chart
    std::vector<ChartGap> chartGaps;             // gap-below, gap-above
    // gap-through-order: in the fit, a slot is held to its side of a stated gap also where its
    // neighbour by weight is held (through the stated weight order and its margin), so that a
    // heavier slot makes room for a lighter one held above the other chart.
    bool gapThroughOrder = false;
    // gap-unordered: where the data themselves put this chart on the wrong side of a gap.
    std::vector<BandException> gapExceptions;
    // row-unordered ROWS SLOTS from T [to T]: against the row above each of these rows, these
    // slots may be out of the stated order by altitude over those temperatures.
    std::vector<BandException> rowExceptions;
    FamilyMembership family;
    std::vector<BandException> bandExceptions;
    std::vector<BandNeighbour> bandNeighbours;
    // +1: this chart gives at least what that band gives; -1: at most; 0: no order between them.
    int BandSide(const BandNeighbour& band) const;
    std::map<std::string, int> pieceCounts;  // by table name: how many pieces the data say it holds
    std::vector<std::pair<std::vector<double>, double>> continuityRules;  // later rules override
    // A row written out whole whose slots show how the slots of every row share the spread
    // between the heaviest and the lightest (by default a row of values at every slot, else
    // the slot weights).
    std::optional<double> proportionRowFt;

    // How far neighbouring pieces of a row may differ at a breakpoint without a stated step.
    double ContinuityTolerance(double rowFt) const;

    const std::vector<double>& Breakpoints(double rowFt, int slot) const;
    // The given piece starting at startC (-infinity for the first), if any.
    const GivenPiece* FindGivenPiece(double rowFt, int slot, double startC) const;
    int DegreeFor(double rowFt, int slot, std::size_t pieceIndex) const;
    std::optional<std::pair<double, double>> SlopeRangeFor(double rowFt, int slot, bool last) const;
    const OrderRule* OrderFor(double rowFt) const;
    // The weight-order margin between a slot and the next lighter one (the order's, or the
    // stated order-margin for that pair); 0 without an order.
    double OrderMargin(double rowFt, int heavierSlot) const;
    // The stated row order for the pair of lowerRowFt and the chart row above it, if any.
    // The last row-order rule for this row and slot (whatever its temperatures), or, with a
    // temperature, the last one whose span holds it: rules for the same row and slot over
    // different temperatures each hold over their own span, a later one overriding where they
    // overlap. RowOrderSpan: the temperatures any of them covers.
    const RowOrderRule* RowOrderFor(double lowerRowFt, int slot) const;
    const RowOrderRule* RowOrderFor(double lowerRowFt, int slot, double temperatureC) const;
    std::optional<std::pair<double, double>> RowOrderSpan(double lowerRowFt, int slot) const;
    // The chart row after rowFt, if any.
    std::optional<double> NextRow(double rowFt) const;
    const StatedStep* FindStep(double rowFt, int slot, double atC) const;
    bool OrderExempt(double rowFt, int heavierSlot, int lighterSlot, double temperatureC) const;
    // The slot whose piece list this slot repeats, or 0.
    int SameAs(double rowFt, int slot) const;
    const OutputTable* TableNamed(std::string_view name) const;
    bool SamePolynomialAt(double rowFt, int slot, double atC) const;
    // Whether a stated exception frees this row and slot from the order of the bands at T.
    bool BandExempt(double rowFt, int slot, double temperatureC) const;
    // gapTables: the tables of the stated gap in question (an exception that names tables
    // frees only the gaps against one of them).
    bool GapExempt(double rowFt, int slot, double temperatureC, const std::vector<std::string>& gapTables) const;
    bool RowOrderExempt(double lowerRowFt, int slot, double temperatureC) const;
};

struct ParseResult {
    std::optional<Reference> reference;
    std::string error;  // "path:line: message" when the file cannot be read
};

ParseResult ParseReference(std::string_view text, const std::string& path);
ParseResult ReadReferenceFile(const std::string& path, const std::string& displayPath);

// Reads a polynomial as the charts write it: "0.2*T^2 + 17*T + 3580", "12·T + 3770",
// "111 - 0.2 T", "T^2", "4980". Returns nullopt on anything else.
std::optional<Coefficients> ParsePolynomial(std::string_view text);

}  // namespace rv5::chartgen
